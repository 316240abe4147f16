#include "app/qt/termination_signals.h"

#include <gtest/gtest.h>

#include "wait_until.h"

#include <signal.h>
#include <unistd.h>

#include <vector>

namespace tessarine::game {
namespace {

// Real signals sent to this process reach the window thread through the event loop; the
// handlers found before are back at the end.
TEST(TerminationSignalsTest, EachSignalArrivesThroughTheEventLoopAndTheOldHandlersComeBack) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    std::vector<struct sigaction> before(TerminationSignals::kSignals.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        sigaction(TerminationSignals::kSignals[i], &ignore, &before[i]);
    }
    {
        std::vector<int> received;
        const TerminationSignals signalsHere(
            [&received](int number) { received.push_back(number); });
        ASSERT_TRUE(signalsHere.installed());
        for (const int number : TerminationSignals::kSignals) {
            received.clear();
            ASSERT_EQ(::kill(::getpid(), number), 0);
            // Nothing is called inside the handler: only the event loop delivers it.
            EXPECT_TRUE(received.empty());
            WAIT_UNTIL(!received.empty());
            EXPECT_EQ(received, std::vector<int>{number});
        }
    }
    for (std::size_t i = 0; i < before.size(); ++i) {
        struct sigaction now {};
        sigaction(TerminationSignals::kSignals[i], &before[i], &now);
        EXPECT_EQ(now.sa_handler, SIG_IGN) << TerminationSignals::kSignals[i];
    }
}

}  // namespace
}  // namespace tessarine::game
