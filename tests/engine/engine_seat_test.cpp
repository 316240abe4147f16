#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine_seat.h"
#include "engine/engine_sides.h"
#include "fake_channel.h"
#include "game/session_fixture.h"

namespace tessarine::engine {
namespace {

using board::CellValue;
using board::Move;
using board::Side;
using game::PlayerKind;

// A real session with O played by a scripted engine on a 20 by 20 board: engine cell (9, 9)
// is our (0, 0), and an engine x one more is our x one more.
class EngineSeatTest : public game::testing::SessionFixture {
protected:
    testing::FakeChannel channel;
    EngineLog log;
    std::vector<std::string> messages;
    std::unique_ptr<EngineSeat> seat;

    void SetUp() override {
        open(PlayerKind::Human, PlayerKind::Computer);
        seat = std::make_unique<EngineSeat>(
            *session, Side::O, channel, EngineTimes{1000, 0}, log,
            EngineSeat::Hooks{[this](const game::ComputerAnswer& answer) {
                                  session->placeComputerMove(answer.ticket, answer.cell);
                              },
                              [this](Side, const std::string& m) { messages.push_back(m); }});
    }
    void reply(const std::string& line) { seat->lineArrived({line, false}, now); }

    // X plays at the mouse; the woken computer side asks its engine, which starts.
    void humanPlays(Move cell) {
        session->clickCell(cell);
        ASSERT_EQ(view.wakes, 1);
        view.wakes = 0;
        seat->wake(now);
    }
};

TEST_F(EngineSeatTest, TheEnginesAnswerIsPlacedForItsSide) {
    humanPlays({0, 0});
    reply("OK");
    reply(R"(name="Scripted")");
    reply("MESSAGE hello");
    EXPECT_EQ(channel.written.back(), "TURN 9,9");
    reply("10,9");
    EXPECT_EQ(board.cellAt(1, 0), CellValue::O);
    EXPECT_EQ(session->sideToMove(), Side::X);
    EXPECT_EQ(log.lines().back(), "O: MESSAGE hello");
    EXPECT_TRUE(messages.empty());
}

TEST_F(EngineSeatTest, AnAnswerForAPositionTheGameLeftIsDropped) {
    humanPlays({0, 0});
    reply("OK");
    reply("UNKNOWN ABOUT");
    EXPECT_EQ(channel.written.back(), "TURN 9,9");
    // O becomes a person and back while the engine thinks: the position's ticket changed.
    session->setPlayerKind(Side::O, PlayerKind::Human);
    session->setPlayerKind(Side::O, PlayerKind::Computer);
    reply("10,9");
    EXPECT_EQ(board.cellAt(1, 0), CellValue::Empty);
    EXPECT_TRUE(messages.empty());
}

TEST_F(EngineSeatTest, AGivenUpEngineHandsItsSideToThePersonAndKeepsTheBoard) {
    humanPlays({0, 0});
    reply("OK");
    reply(R"(name="Scripted")");
    reply("9,9");  // X's cell
    EXPECT_EQ(session->playerKind(Side::O), PlayerKind::Human);
    EXPECT_EQ(board.cellAt(0, 0), CellValue::X);
    EXPECT_EQ(top(), 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              "The engine \"Scripted\" playing O was stopped: it answered 9,9, a cell already "
              "taken. O is now played by a person; the game goes on.");
    EXPECT_EQ(log.lines().back(), "O: " + messages[0]);
    EXPECT_TRUE(channel.stopped);
    // The person plays on for O.
    session->clickCell({5, 5});
    EXPECT_EQ(board.cellAt(5, 5), CellValue::O);
}

// The engine takes only a computer's side, and a side given to it that a person plays becomes
// the computer's.
TEST_F(EngineSeatTest, TheEngineTakesTheSidesChosenForItThatTheComputerPlays) {
    settings::EngineSettings chosen;
    chosen.playsX = true;
    chosen.playsO = true;
    EXPECT_FALSE(enginePlaysSide(chosen, *session, Side::X)) << "a person plays X";
    EXPECT_TRUE(enginePlaysSide(chosen, *session, Side::O));
    EXPECT_EQ(commandsForEngineChoice(chosen, *session),
              std::vector<game::Command>{game::Command::XComputer});
    chosen.playsO = false;
    EXPECT_FALSE(enginePlaysSide(chosen, *session, Side::O));
}

}  // namespace
}  // namespace tessarine::engine
