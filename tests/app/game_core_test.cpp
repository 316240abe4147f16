#include "app/game_core.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/computer_player.h"
#include "app/window_thread.h"
#include "ui/field_view.h"
#include "ui/recording_host.h"
#include "ui/tiny_skin.h"

namespace tessarine::app {
namespace {

using board::CellValue;
using board::Move;
using board::Side;

// The window thread's queue, run by the test.
struct QueuedThread : WindowThread {
    void post(std::function<void()> work) override { queue.push_back(std::move(work)); }
    std::deque<std::function<void()>> queue;
};

// A computer player that notes what it is asked and answers when the test says so.
struct ScriptedPlayer : ComputerPlayer {
    bool playsSide(Side side) const override { return !only || *only == side; }
    void think(const game::ComputerRequest& request, Answer answer) override {
        asked.push_back(request);
        pending = std::move(answer);
    }
    void answer(Move cell) { pending({asked.back().ticket, cell}); }

    std::optional<Side> only;  // the one side it plays, or every side
    std::vector<game::ComputerRequest> asked;
    Answer pending;
};

// The game's core on the tiny skin with every window recorded: X is a person, O the computer,
// and the computer's own player is a scripted one.
struct CoreFixture {
    explicit CoreFixture(bool askQuit = false) {
        game::SessionSetup setup;
        setup.playerKinds = {game::PlayerKind::Human, game::PlayerKind::Computer};
        setup.options.animationSpeed = 0;
        setup.options.askQuit = askQuit;
        auto player = std::make_unique<ScriptedPlayer>();
        builtIn = player.get();
        core = std::make_unique<GameCore>(
            skin, board, GameCore::Windows{host, host, host, host, host, host, thread}, setup,
            std::move(player));
        core->start();
        settle();
    }

    // Runs the window thread's queue and the frame timer until both are quiet.
    void settle() {
        while (!thread.queue.empty() || host.timer) {
            if (!thread.queue.empty()) {
                const std::function<void()> work = std::move(thread.queue.front());
                thread.queue.pop_front();
                work();
            } else {
                host.timer.reset();
                core->presenter().advance();
            }
        }
    }

    void click(Move cell) {
        const skin::Point p = ui::PointerToCell(core->view(), ui::testing::kCell, cell);
        core->input().leftDown(p);
        core->input().leftUp(p);
        settle();
    }

    skin::LoadedSkin skin = ui::testing::tinySkin();
    board::Board board;
    ui::testing::RecordingHost host;
    QueuedThread thread;
    ScriptedPlayer* builtIn = nullptr;
    std::unique_ptr<GameCore> core;
};

TEST(GameCore, TheInjectedPlayerAnswersTheComputersTurnByTheSessionsRule) {
    CoreFixture f;
    f.click({0, 0});
    ASSERT_EQ(f.builtIn->asked.size(), 1U);
    const game::ComputerRequest& request = f.builtIn->asked.back();
    EXPECT_EQ(request.side, Side::O);
    EXPECT_EQ(request.board.cellAt(0, 0), CellValue::X);

    f.builtIn->answer({1, 1});
    f.settle();
    EXPECT_EQ(f.board.cellAt(1, 1), CellValue::O);
    EXPECT_TRUE(f.core->session().isLocalTurn());

    // A second answer for a position the game has left is dropped.
    f.builtIn->answer({2, 2});
    f.settle();
    EXPECT_EQ(f.board.cellAt(2, 2), CellValue::Empty);
}

TEST(GameCore, AnEngineTakesTheComputersTurnOnlyForTheSideItPlays) {
    struct Case {
        Side enginePlays;
        bool engineAsked;
    };
    for (const Case c : {Case{Side::O, true}, Case{Side::X, false}}) {
        CoreFixture f;
        ScriptedPlayer engine;
        engine.only = c.enginePlays;
        f.core->setEngine(&engine);
        f.click({0, 0});
        EXPECT_EQ(engine.asked.size(), c.engineAsked ? 1U : 0U);
        EXPECT_EQ(f.builtIn->asked.size(), c.engineAsked ? 0U : 1U);
        f.core->setEngine(nullptr);
    }
}

TEST(GameCore, WorkLeftForTheWindowThreadIsDroppedOnceTheGameIsGone) {
    CoreFixture f;
    f.core->postCommand(game::Command::NewGame);
    f.core->postNewGameReset();
    ASSERT_EQ(f.thread.queue.size(), 2U);
    f.core.reset();
    for (const auto& work : f.thread.queue) {
        work();
    }
    EXPECT_EQ(f.board.cellAt(0, 0), CellValue::Empty);
}

// A question the game asks holds the computer's move: it is placed once the question is
// answered, never while the player reads it.
TEST(GameCore, AnOpenQuestionHoldsTheComputersMove) {
    CoreFixture f(true);
    f.click({0, 0});
    bool placedDuringQuestion = true;
    f.host.answer = false;
    f.host.onAsk = [&] {
        f.builtIn->answer({1, 1});
        placedDuringQuestion = f.board.cellAt(1, 1) != CellValue::Empty;
    };
    f.core->runCommand(game::Command::Quit);
    ASSERT_TRUE(f.host.logged("ask " + std::to_string(static_cast<int>(game::Question::Quit))));
    EXPECT_FALSE(placedDuringQuestion);
    f.settle();
    EXPECT_EQ(f.board.cellAt(1, 1), CellValue::O);
}

}  // namespace
}  // namespace tessarine::app
