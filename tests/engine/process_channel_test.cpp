// An engine's process group ends with its channel: the helpers a forking engine starts are gone
// however the engine behaves at the end, and none of them lands in the game's own group.

#include "engine/qt/process_channel.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "helper_processes.h"
#include "wait_until.h"

namespace tessarine::engine {
namespace {

// Long past the second the channel gives an engine after END and the half second after SIGTERM;
// reached only when something is left running.
constexpr int kGoneAllowanceMs = 30000;

TEST(ProcessChannel, NothingAForkingEngineStartedOutlivesTheChannel) {
    struct Case {
        const char* mode;
        bool tellEnd;
        const char* ending;
    };
    const Case cases[] = {
        {"forkexit", false, "the engine exits at once, leaving its helper behind"},
        {"fork", true, "the engine obeys END"},
        {"fork", false, "the engine ends at the end of its input"},
        {"forkstubborn", true, "the engine and its helper ignore END and SIGTERM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + ": " + c.ending);
        const HelperProcesses helpers;
        bool ended = false;
        std::vector<std::string> lines;
        auto channel = std::make_unique<ProcessChannel>(
            QString::fromStdString(std::string(FAKE_ENGINE_DIR) + "/fake_engine-" + c.mode),
            [&](const EngineLine& line) { lines.push_back(line.text); }, [&] { ended = true; });
        WAIT_UNTIL(helpers.started().size() == 1);
        const pid_t helper = helpers.started()[0];
        const pid_t group = ::getpgid(helper);
        ASSERT_NE(group, ::getpgrp()) << "the helper is in the game's own process group";
        ASSERT_FALSE(processGone(helper));

        if (std::string(c.mode) == "forkexit") {
            // The engine's end is told, and its helper goes while the channel still stands.
            WAIT_UNTIL(ended);
            WAIT_UNTIL_WITHIN(processGone(helper), kGoneAllowanceMs);
        } else if (std::string(c.mode) == "fork") {
            channel->writeLine("START 20");
            WAIT_UNTIL(!lines.empty());
            EXPECT_EQ(lines[0], "OK");
        }
        if (c.tellEnd) {
            channel->writeLine("END");
        }
        channel.reset();
        WAIT_UNTIL_WITHIN(processGone(helper), kGoneAllowanceMs);
        // The engine led its group.
        WAIT_UNTIL_WITHIN(processGone(group), kGoneAllowanceMs);
    }
}

}  // namespace
}  // namespace tessarine::engine
