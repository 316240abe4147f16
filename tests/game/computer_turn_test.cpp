#include "game/computer_turn.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <utility>

#include "game/recording_view.h"
#include "test_time.h"

namespace tessarine::game {
namespace {

using board::CellValue;
using board::Move;
using namespace std::chrono_literals;

// Answers arrive on the computer's thread; the test thread plays the window thread and takes
// them from here, as the front end's queued call would.
class AnswerQueue {
public:
    void push(const ComputerAnswer& answer) {
        {
            std::lock_guard lock(m_mutex);
            m_answers.push_back(answer);
        }
        m_arrived.notify_one();
    }

    std::optional<ComputerAnswer> pop(std::chrono::milliseconds timeout = 10s) {
        std::unique_lock lock(m_mutex);
        if (!m_arrived.wait_for(lock, test_time::scaled(timeout),
                                [this] { return !m_answers.empty(); })) {
            return std::nullopt;
        }
        ComputerAnswer answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::deque<ComputerAnswer> m_answers;
};

class ComputerTurnTest : public ::testing::Test {
protected:
    board::Board board;
    testing::RecordingView view;
    testing::ScriptedPrompter prompter;
    ai::LcgRandom random{2026};
    AnswerQueue answers;
    std::unique_ptr<GameSession> session;
    ComputerTurn computer{[this](const ComputerAnswer& a) { answers.push(a); }, random};

    void open(PlayerKind x, PlayerKind o, ai::SkillLevel skill = ai::SkillLevel::Easy) {
        SessionSetup setup;
        setup.playerKinds = {x, o};
        setup.skill = skill;
        session = std::make_unique<GameSession>(board, view, prompter, setup);
        session->start();
    }

    // Delivers what the session posted and passes each wake-up on to the computer's thread.
    void pump() {
        while (!view.posted.empty()) {
            auto item = view.posted.front();
            view.posted.pop_front();
            if (std::holds_alternative<testing::RecordingView::NewGameReset>(item)) {
                session->resetForNewGame();
            } else if (std::get<Command>(item) == Command::NewGame) {
                session->newGame();
            }
        }
        while (view.wakes > 0) {
            --view.wakes;
            computer.wake(makeComputerRequest(*session));
        }
    }
};

TEST_F(ComputerTurnTest, AnswersOnItsOwnThreadForTheTicketItWasGiven) {
    open(PlayerKind::Human, PlayerKind::Computer);
    pump();
    session->clickCell({0, 0});
    const ComputerTicket ticket = session->computerTicket();
    pump();
    const auto answer = answers.pop();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->ticket.serial, ticket.serial);
    EXPECT_EQ(board.cellAt(answer->cell.x, answer->cell.y), CellValue::Empty);
    EXPECT_LE(std::abs(answer->cell.x), 2);
    EXPECT_LE(std::abs(answer->cell.y), 2);
    EXPECT_TRUE(session->placeComputerMove(answer->ticket, answer->cell));
    EXPECT_TRUE(session->isLocalTurn());
    EXPECT_FALSE(answers.pop(200ms).has_value()) << "one wake-up, one answer";
}

// At Good a game between two computers ends with a win well within a few hundred moves (Easy
// against Easy defends forever).
TEST_F(ComputerTurnTest, TwoComputersPlayAGameOutByThemselves) {
    open(PlayerKind::Computer, PlayerKind::Computer, ai::SkillLevel::Good);
    session->newGame();
    pump();
    std::set<std::pair<int, int>> played;
    int moves = 0;
    while (session->state() == GameState::Playing && moves < 2000) {
        const auto answer = answers.pop();
        ASSERT_TRUE(answer.has_value()) << "the computer stopped answering";
        ASSERT_TRUE(session->placeComputerMove(answer->ticket, answer->cell));
        EXPECT_TRUE(played.insert({answer->cell.x, answer->cell.y}).second);
        ++moves;
        pump();
    }
    EXPECT_NE(session->state(), GameState::Playing);
    EXPECT_TRUE(session->victory().hasWinner());
}

TEST_F(ComputerTurnTest, EscStopsTwoComputersAndTheAnswerInFlightIsDropped) {
    open(PlayerKind::Computer, PlayerKind::Computer);
    session->newGame();
    pump();
    for (int i = 0; i < 3; ++i) {
        const auto answer = answers.pop();
        ASSERT_TRUE(answer.has_value());
        ASSERT_TRUE(session->placeComputerMove(answer->ticket, answer->cell));
        pump();
    }
    session->stopComputers();
    const auto late = answers.pop();
    ASSERT_TRUE(late.has_value());
    EXPECT_FALSE(session->placeComputerMove(late->ticket, late->cell));
    pump();
    EXPECT_FALSE(answers.pop(200ms).has_value()) << "nothing more is computed";
    EXPECT_EQ(session->moves().top(), 3);
}

// The Master searches for its whole time; a withdrawn turn or a newer request ends the search
// under way at once (its answer is refused as stale when the game moved on), and the session
// withdraws the computer's turn whenever the position it was asked about is gone.
TEST_F(ComputerTurnTest, AMasterSearchTheGameNoLongerWantsEndsAtOnce) {
    open(PlayerKind::Human, PlayerKind::Computer, ai::SkillLevel::Master);
    pump();
    session->clickCell({0, 0});
    ASSERT_EQ(view.wakes, 1);
    view.wakes = 0;
    ComputerRequest request = makeComputerRequest(*session);
    EXPECT_EQ(request.skill, ai::SkillLevel::Master);
    EXPECT_EQ(request.masterTime, std::chrono::milliseconds(session->options().masterMoveMs));

    // Whether the thread took the long search before the withdrawal or not, an answer comes
    // within a minute only if a search under way is given up.
    request.masterTime = std::chrono::hours(1);
    computer.wake(request);
    computer.withdraw();
    request.masterTime = std::chrono::milliseconds(200);
    computer.wake(request);
    const auto answer = answers.pop(60s);
    ASSERT_TRUE(answer.has_value()) << "the search under way was not given up";
    EXPECT_TRUE(session->placeComputerMove(answer->ticket, answer->cell));

    const int withdrawalsBefore = view.withdrawals;
    session->undoMove();
    EXPECT_GT(view.withdrawals, withdrawalsBefore);
}

// After its answer the Master thinks on the player's time for up to five minutes; the next
// request is still answered at once.
TEST_F(ComputerTurnTest, TheMastersThinkingOnThePlayersTimeGivesWayToTheNextRequest) {
    ComputerRequest request;
    for (int x = 0; x < 4; ++x) {
        request.board.setCell(x, 0, CellValue::X);
    }
    request.board.setCell(-1, 0, CellValue::O);
    request.board.setCell(1, 1, CellValue::O);
    request.board.setCell(2, 2, CellValue::O);
    request.side = board::Side::O;
    request.skill = ai::SkillLevel::Master;
    request.progress.movesMade = 7;
    // The block of the four needs no search, however long the Master may take; what follows
    // it, X to move in a quiet position, keeps the Master thinking.
    request.masterTime = std::chrono::hours(1);
    computer.wake(request);
    const auto block = answers.pop(60s);
    ASSERT_TRUE(block.has_value());
    ASSERT_EQ(block->cell, (Move{4, 0}));

    request.board.setCell(4, 0, CellValue::O);
    request.board.setCell(1, -1, CellValue::X);
    request.progress.movesMade = 9;
    request.masterTime = std::chrono::milliseconds(200);
    request.ticket.serial = 2;
    computer.wake(request);
    const auto next = answers.pop(60s);
    ASSERT_TRUE(next.has_value()) << "the thinking on the player's time held up the request";
    EXPECT_EQ(next->ticket.serial, 2u);
    EXPECT_EQ(request.board.cellAt(next->cell.x, next->cell.y), CellValue::Empty);
}

// Abandoned before or during its search, the Master answers at once with a cell it may play.
TEST(ComputerChooser, AnAbandonedMasterSearchAnswersAtOnce) {
    ai::LcgRandom random{7};
    ComputerChooser chooser(random);
    ComputerPosition position;
    position.skill = ai::SkillLevel::Master;
    position.side = board::Side::O;
    position.board.setCell(0, 0, CellValue::X);
    position.progress.movesMade = 1;
    position.masterTime = std::chrono::hours(1);
    const std::atomic<bool> abandon{true};
    const Move cell = chooser.choose(position, &abandon);
    EXPECT_EQ(position.board.cellAt(cell.x, cell.y), CellValue::Empty);
}

}  // namespace
}  // namespace tessarine::game
