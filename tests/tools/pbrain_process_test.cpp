// End-to-end tests of pbrain-tessarine: the real program, started as a manager starts it and
// spoken to through its standard input and output.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "pbrain/brain_session.h"
#include "tools/engine_process.h"
#include "tools/referee_grid.h"

namespace tessarine::pbrain {
namespace {

// Generous, for sanitizer builds on a busy machine; a move takes milliseconds.
constexpr std::chrono::seconds kReplyTimeout{30};

std::unique_ptr<EngineProcess> startEngine() {
    auto engine = std::make_unique<EngineProcess>(PBRAIN_TESSARINE_PATH);
    EXPECT_TRUE(engine->started()) << PBRAIN_TESSARINE_PATH;
    return engine;
}

// Sends one line and returns the one reply line, or "(no reply)".
std::string ask(EngineProcess& engine, const std::string& line, const char* ending = "\n") {
    EXPECT_TRUE(engine.send(line, ending)) << line;
    return engine.readLine(kReplyTimeout).value_or("(no reply)");
}

// One side of a test game. A player answers the opponent's last move (nothing when it opens)
// with its own, in the engine's reply format.
class Player {
public:
    virtual ~Player() = default;
    virtual std::string move(const RefereeGrid& grid, std::optional<Coordinate> last) = 0;
};

// The engine as a manager usually drives it: BEGIN, then TURN with each opposing move.
class TurnEnginePlayer final : public Player {
public:
    TurnEnginePlayer(const std::string& start, int level, std::uint32_t seed)
        : m_engine(startEngine()) {
        EXPECT_EQ(ask(*m_engine, start), "OK");
        m_engine->send("INFO tessarine_level " + std::to_string(level));
        m_engine->send("INFO tessarine_seed " + std::to_string(seed));
    }
    std::string move(const RefereeGrid&, std::optional<Coordinate> last) override {
        return last ? ask(*m_engine, cellLine("TURN", *last)) : ask(*m_engine, "BEGIN");
    }

private:
    std::unique_ptr<EngineProcess> m_engine;
};

// The engine as some managers drive it: the whole position with BOARD before every move, with
// CR LF line endings.
class BoardEnginePlayer final : public Player {
public:
    BoardEnginePlayer(const std::string& start, int ownNumber)
        : m_engine(startEngine()), m_ownNumber(ownNumber) {
        EXPECT_EQ(ask(*m_engine, start, "\r\n"), "OK");
    }
    std::string move(const RefereeGrid& grid, std::optional<Coordinate>) override {
        EXPECT_TRUE(m_engine->send("BOARD", "\r\n"));
        for (const Coordinate& cell : grid.stones()) {
            const int field = grid.at(cell) == m_ownNumber ? 1 : 2;
            EXPECT_TRUE(m_engine->send(
                std::to_string(cell.x) + "," + std::to_string(cell.y) + "," + std::to_string(field),
                "\r\n"));
        }
        return ask(*m_engine, "DONE", "\r\n");
    }

private:
    std::unique_ptr<EngineProcess> m_engine;
    int m_ownNumber;
};

// Plays any free cell of the board.
class RandomPlayer final : public Player {
public:
    explicit RandomPlayer(std::uint32_t seed) : m_random(seed) {}
    std::string move(const RefereeGrid& grid, std::optional<Coordinate>) override {
        const std::vector<Coordinate> free = grid.emptyCells();
        std::uniform_int_distribution<std::size_t> pick(0, free.size() - 1);
        const Coordinate cell = free[pick(m_random)];
        return std::to_string(cell.x) + "," + std::to_string(cell.y);
    }

private:
    std::mt19937 m_random;
};

struct GameOutcome {
    int winner = 0;  // the player number, 1 for the opener; 0 for a full board
    int plies = 0;
};

// Plays until five in a row or a full board. Every answer must be a free cell of the board.
void playGame(RefereeGrid& grid, Player& opener, Player& other, GameOutcome& outcome) {
    Player* players[2] = {&opener, &other};
    std::optional<Coordinate> last;
    for (int ply = 0;; ++ply) {
        const int number = ply % 2 + 1;
        const std::string reply = players[ply % 2]->move(grid, last);
        SCOPED_TRACE(testing::Message() << "ply " << ply << ", player " << number);
        const std::optional<Coordinate> cell = parseMoveReply(reply);
        ASSERT_TRUE(cell) << "not a move: " << reply;
        ASSERT_TRUE(grid.contains(*cell)) << "off the board: " << reply;
        ASSERT_TRUE(grid.isEmpty(*cell)) << "on a stone: " << reply;
        grid.place(*cell, number);
        outcome.plies = ply + 1;
        if (grid.makesFive(*cell)) {
            outcome.winner = number;
            return;
        }
        if (grid.isFull()) {
            return;
        }
        last = cell;
    }
}

TEST(PbrainProcess, BeatsARandomMoverOn15x15AtEveryLevel) {
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        const int level = static_cast<int>(seed % 3);
        const bool engineOpens = seed % 2 == 1;
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", level " << level
                                        << (engineOpens ? ", engine opens" : ", engine answers"));
        TurnEnginePlayer engine("START 15", level, seed);
        RandomPlayer random(seed);
        RefereeGrid grid(15, 15);
        GameOutcome outcome;
        if (engineOpens) {
            playGame(grid, engine, random, outcome);
        } else {
            playGame(grid, random, engine, outcome);
        }
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(outcome.winner, engineOpens ? 1 : 2);
    }
}

TEST(PbrainProcess, TwoEnginesPlayWholeGamesOn20x20) {
    struct Case {
        int openerLevel;
        int otherLevel;
    };
    const Case cases[] = {{2, 2}, {0, 2}, {2, 1}, {1, 0}};
    std::uint32_t seed = 100;
    for (const Case& c : cases) {
        ++seed;
        SCOPED_TRACE(testing::Message() << "levels " << c.openerLevel << " and " << c.otherLevel);
        TurnEnginePlayer opener("START 20", c.openerLevel, seed);
        TurnEnginePlayer other("START 20", c.otherLevel, seed * 31);
        RefereeGrid grid(20, 20);
        GameOutcome outcome;
        playGame(grid, opener, other, outcome);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_GE(outcome.plies, 9);  // five of the winner's need at least nine plies
    }
}

TEST(PbrainProcess, PlaysFromWholeBoardPositionsWithCrLfLines) {
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        RandomPlayer random(seed + 50);
        BoardEnginePlayer engine("RECTSTART 20,20", 2);
        RefereeGrid grid(20, 20);
        GameOutcome outcome;
        playGame(grid, random, engine, outcome);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(outcome.winner, 2);
    }
}

// Garbage never stops the program: each bad line gets its one-line answer, and the session
// goes on to a normal END.
TEST(PbrainProcess, SurvivesGarbageAndExitsCleanlyOnEnd) {
    auto engine = startEngine();
    EXPECT_EQ(ask(*engine, "ABOUT"), aboutLine());
    EXPECT_EQ(ask(*engine, "TURN 1,1"), "ERROR no board yet: send START or RECTSTART first");
    EXPECT_EQ(ask(*engine, "START 15", "\r\n"), "OK");
    const std::string garbage[] = {
        "TURN 99,99",
        "TURN -5,3",
        "TURN ,",
        "START 999999999999",
        "RECTSTART 3",
        std::string(5000, 'x'),
        std::string("TU\0RN 1,1", 9),
        "INFO tessarine_level 9",
    };
    for (const std::string& line : garbage) {
        SCOPED_TRACE(line.substr(0, 20));
        const std::string reply = ask(*engine, line);
        EXPECT_TRUE(reply.rfind("ERROR ", 0) == 0 || reply.rfind("UNKNOWN ", 0) == 0) << reply;
    }
    EXPECT_EQ(ask(*engine, "BEGIN", "\r\n"), "7,7");
    EXPECT_TRUE(engine->send("END", "\r\n"));
    EXPECT_EQ(engine->waitForExit(kReplyTimeout), 0);
    EXPECT_FALSE(engine->readLine(std::chrono::seconds(1)));  // nothing after END
}

TEST(PbrainProcess, ExitsCleanlyWhenTheManagerGoesAway) {
    auto engine = startEngine();
    EXPECT_EQ(ask(*engine, "START 20"), "OK");
    EXPECT_TRUE(engine->send("BOARD"));
    EXPECT_TRUE(engine->send("10,10,2"));
    engine->closeInput();
    EXPECT_EQ(engine->waitForExit(kReplyTimeout), 0);
}

}  // namespace
}  // namespace tessarine::pbrain
