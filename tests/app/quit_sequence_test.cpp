#include "app/quit_sequence.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tessarine::app {
namespace {

// The program's parts as the sequence steps through them: each step is logged, a stopped
// tournament shows its hi-scores when the test says it has them, and the goodbye's pause lasts
// until the test ends it.
struct RecordedSteps : QuitSequence::Steps {
    void stopTournament() override {
        log.push_back("stop tournament");
        hiScores = tournamentHasHiScores && sequence->showsHiScores();
    }
    bool peerConnected() override { return peer; }
    void sayGoodbye() override { log.push_back("goodbye"); }
    void afterGoodbye(std::function<void()> then) override {
        log.push_back("pause");
        afterPause = std::move(then);
    }
    bool hiScoresOpen() const override { return hiScores; }
    void closeWindows() override { log.push_back("close"); }

    void endPause() { std::exchange(afterPause, {})(); }
    // Returns whether the sequence closed the windows for a quit.
    bool closeHiScores() {
        hiScores = false;
        log.push_back("hi-scores closed");
        return sequence->hiScoresClosed();
    }

    QuitSequence* sequence = nullptr;
    bool peer = false;
    bool tournamentHasHiScores = false;
    bool hiScores = false;
    std::function<void()> afterPause;
    std::vector<std::string> log;
};

struct QuitFixture {
    QuitFixture(bool peer, bool hiScores) {
        steps.peer = peer;
        steps.tournamentHasHiScores = hiScores;
        steps.sequence = &sequence;
    }
    RecordedSteps steps;
    QuitSequence sequence{steps};
};

using Log = std::vector<std::string>;

// The windows close last, once the peer's goodbye has had time to leave and the hi-scores of
// the stopped tournament have been closed, whichever comes last.
TEST(QuitSequence, TheWindowsCloseAfterTheTournamentThePeerAndTheHiScores) {
    {
        QuitFixture f(false, false);
        f.sequence.quit();
        EXPECT_EQ(f.steps.log, (Log{"stop tournament", "close"}));
    }
    {
        QuitFixture f(true, false);
        f.sequence.quit();
        EXPECT_EQ(f.steps.log, (Log{"stop tournament", "goodbye", "pause"}));
        f.steps.endPause();
        EXPECT_EQ(f.steps.log.back(), "close");
    }
    {
        QuitFixture f(false, true);
        f.sequence.quit();
        EXPECT_EQ(f.steps.log, (Log{"stop tournament"}));
        EXPECT_TRUE(f.steps.closeHiScores());
        EXPECT_EQ(f.steps.log, (Log{"stop tournament", "hi-scores closed", "close"}));
    }
    {
        // The pause ends while the hi-scores are read: they close the windows.
        QuitFixture f(true, true);
        f.sequence.quit();
        f.steps.endPause();
        EXPECT_EQ(f.steps.log, (Log{"stop tournament", "goodbye", "pause"}));
        EXPECT_TRUE(f.steps.closeHiScores());
        EXPECT_EQ(f.steps.log.back(), "close");
    }
}

TEST(QuitSequence, ASecondQuitDoesNothing) {
    QuitFixture f(true, false);
    f.sequence.quit();
    f.sequence.quit();
    EXPECT_EQ(f.steps.log, (Log{"stop tournament", "goodbye", "pause"}));
}

// Hi-scores that close while no quit runs leave the windows open (a tournament restarts).
TEST(QuitSequence, HiScoresClosedWithoutAQuitKeepTheWindows) {
    QuitFixture f(false, true);
    f.steps.stopTournament();
    EXPECT_FALSE(f.steps.closeHiScores());
    EXPECT_EQ(f.steps.log, (Log{"stop tournament", "hi-scores closed"}));
}

TEST(QuitSequence, EndingWithoutQuestionsStoresTheTournamentWithoutItsHiScores) {
    for (const bool peer : {false, true}) {
        QuitFixture f(peer, true);
        int ended = 0;
        f.sequence.endWithoutQuestions([&ended] { ++ended; });
        EXPECT_FALSE(f.steps.hiScores);
        EXPECT_EQ(ended, peer ? 0 : 1);
        if (peer) {
            EXPECT_EQ(f.steps.log, (Log{"stop tournament", "goodbye", "pause"}));
            // Asked again while the goodbye leaves: it ends at once.
            f.sequence.endWithoutQuestions([&ended] { ++ended; });
            EXPECT_EQ(ended, 1);
            f.steps.endPause();
            EXPECT_EQ(ended, 2);
        }
        // A quit asked afterwards has nothing left to do.
        f.sequence.quit();
        EXPECT_EQ(f.steps.log.back(), peer ? "pause" : "stop tournament");
    }
}

TEST(QuitSequence, WindowsThatGoStopTheTournamentWithoutItsHiScores) {
    QuitFixture f(false, true);
    f.sequence.windowsGoing();
    EXPECT_EQ(f.steps.log, (Log{"stop tournament"}));
    EXPECT_FALSE(f.steps.hiScores);
}

}  // namespace
}  // namespace tessarine::app
