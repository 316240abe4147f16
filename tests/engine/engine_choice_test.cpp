#include "engine/engine_choice.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tessarine::engine {
namespace {

// A machine where the given bundled engines lie beside the game.
BundledProgramAt installed(std::map<std::string, std::string> found) {
    return [found = std::move(found)](std::string_view program) {
        const auto it = found.find(std::string(program));
        return it == found.end() ? std::string() : it->second;
    };
}

const std::string kMaster = "/opt/game/pbrain-tessarine-master";
const std::string kGood = "/opt/game/pbrain-tessarine";

// Bundled engines are stored so that they are found again wherever the game is installed: the
// default one as no path, the other by its bare name; any other program by its path.
TEST(EngineChoice, TheChosenProgramIsStoredByWhereItComesFrom) {
    const BundledProgramAt both =
        installed({{"pbrain-tessarine-master", kMaster}, {"pbrain-tessarine", kGood}});
    const BundledProgramAt goodOnly = installed({{"pbrain-tessarine", kGood}});
    struct Case {
        std::string program;
        const BundledProgramAt* machine;
        std::string stored;
    };
    const Case cases[] = {
        {kMaster, &both, ""},                // the default: the first bundled one found
        {kGood, &both, "pbrain-tessarine"},  // another bundled one: its bare name
        {kGood, &goodOnly, ""},              // the only one found is the default
        {"/usr/bin/other", &both, "/usr/bin/other"},
    };
    for (const Case& c : cases) {
        const settings::EngineSettings s = storedEngineChoice({c.program}, *c.machine);
        EXPECT_EQ(s.path, c.stored) << c.program;
        // What is stored leads back to the program chosen.
        EXPECT_EQ(engineProgramFor(s.path, *c.machine), c.program) << c.program;
    }
}

TEST(EngineChoice, AStoredBundledEngineIsLookedForBesideTheGame) {
    const BundledProgramAt none = installed({});
    EXPECT_EQ(engineProgramFor("", none), "");
    EXPECT_EQ(engineProgramFor("pbrain-tessarine", none), "");
    EXPECT_EQ(defaultEngineProgram(installed({{"pbrain-tessarine", kGood}})), kGood);
}

TEST(EngineChoice, TheSidesAndTimesAreStoredAsChosenAndABadGameTimeIsNoLimit) {
    const BundledProgramAt none = installed({});
    struct Case {
        std::uint32_t matchSeconds;
        std::uint32_t storedMs;
    };
    for (const Case c : {Case{0, 0}, Case{settings::kMinMatchMs / 1000, settings::kMinMatchMs},
                         Case{settings::kMaxMatchMs / 1000, settings::kMaxMatchMs},
                         Case{settings::kMaxMatchMs / 1000 + 1, 0}}) {
        const settings::EngineSettings s =
            storedEngineChoice({"/usr/bin/other", true, false, 1500, c.matchSeconds}, none);
        EXPECT_TRUE(s.playsX);
        EXPECT_FALSE(s.playsO);
        EXPECT_EQ(s.turnMs, 1500U);
        EXPECT_EQ(s.matchMs, c.storedMs) << c.matchSeconds;
    }
}

}  // namespace
}  // namespace tessarine::engine
