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
#include "test_time.h"
#include "tools/engine_process.h"
#include "tools/referee_grid.h"

namespace tessarine::pbrain {
namespace {

// Generous, for sanitizer builds on a busy machine; a move takes milliseconds.
const std::chrono::milliseconds kReplyTimeout = test_time::scaled(std::chrono::seconds(30));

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

// The master, as its own program and as level 3 of pbrain-tessarine, at turn limits far below
// a real tournament's (0 asks for an answer at once): every answer is a free cell, and it still
// beats a random mover.
TEST(PbrainProcess, TheMasterPlaysWholeGamesAtSmallTurnLimits) {
    struct Case {
        const char* program;
        const char* setup;
        bool engineOpens;
    };
    const Case cases[] = {
        {PBRAIN_TESSARINE_MASTER_PATH, "INFO timeout_turn 60", true},
        {PBRAIN_TESSARINE_MASTER_PATH, "INFO timeout_turn 0", false},
        {PBRAIN_TESSARINE_PATH, "INFO tessarine_level 3", false},
    };
    std::uint32_t seed = 40;
    for (const Case& c : cases) {
        ++seed;
        SCOPED_TRACE(testing::Message() << c.program << ", " << c.setup);
        class MasterPlayer final : public Player {
        public:
            MasterPlayer(const char* program, const char* setup)
                : m_engine(std::make_unique<EngineProcess>(program)) {
                EXPECT_TRUE(m_engine->started()) << program;
                EXPECT_EQ(ask(*m_engine, "START 15"), "OK");
                m_engine->send("INFO timeout_turn 60");
                m_engine->send(setup);
            }
            std::string move(const RefereeGrid&, std::optional<Coordinate> last) override {
                // The master tells what its search found on a MESSAGE line before its move.
                const std::string said =
                    last ? ask(*m_engine, cellLine("TURN", *last)) : ask(*m_engine, "BEGIN");
                EXPECT_EQ(said.rfind("MESSAGE ", 0), 0u) << said;
                return m_engine->readLine(kReplyTimeout).value_or("(no reply)");
            }

        private:
            std::unique_ptr<EngineProcess> m_engine;
        };
        MasterPlayer master(c.program, c.setup);
        RandomPlayer random(seed);
        RefereeGrid grid(15, 15);
        GameOutcome outcome;
        if (c.engineOpens) {
            playGame(grid, master, random, outcome);
        } else {
            playGame(grid, random, master, outcome);
        }
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(outcome.winner, c.engineOpens ? 1 : 2);
    }
    EngineProcess named(PBRAIN_TESSARINE_MASTER_PATH);
    EXPECT_EQ(ask(named, "ABOUT"), aboutLine(Program::Master));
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

// One line to the program and every line it must answer, in order. Where it must say nothing,
// the next answer read shows that it did not.
struct Exchange {
    std::string line;
    std::vector<std::string> reply;
};

void converse(EngineProcess& engine, const std::vector<Exchange>& script) {
    for (const Exchange& step : script) {
        SCOPED_TRACE(step.line.substr(0, 40));
        ASSERT_TRUE(engine.send(step.line, "\r\n"));
        for (const std::string& expected : step.reply) {
            EXPECT_EQ(engine.readLine(kReplyTimeout).value_or("(no reply)"), expected);
        }
    }
    // Nothing else was written: the next line is the answer to ABOUT.
    EXPECT_EQ(ask(engine, "ABOUT"), aboutLine());
}

// INFO is never answered but for a MESSAGE line on a value that is ignored, whatever the case
// of its key, and never with ERROR.
TEST(PbrainProcess, InfoAnswersNothingButAMessageForABadValue) {
    auto engine = startEngine();
    const std::string notAmount = "' ignored: not a whole number from 0 up";
    converse(*engine,
             {{"INFO timeout_turn 1000", {}},
              {"INFO Timeout_Turn 1000", {}},
              {"INFO TIMEOUT_MATCH 0", {}},
              {"INFO max_memory 83886080", {}},
              {"INFO folder /tmp/brain data", {}},
              {"INFO evaluate 3,4", {}},
              {"INFO rule 1", {}},
              {"INFO rule 2", {}},
              {"INFO timeout_turn soon", {"MESSAGE INFO timeout_turn 'soon" + notAmount}},
              {"INFO Time_Left -1", {"MESSAGE INFO time_left '-1" + notAmount}},
              {"INFO rule 4",
               {"MESSAGE rule 4 is not played here: only five or more in a row (rule 0) or "
                "exactly five (rule 1); playing five or more"}},
              {"INFO tessarine_level 9",
               {"MESSAGE INFO tessarine_level '9' ignored: the level is 0 (Easy), 1 (Normal), "
                "2 (Good) or 3 (Master)"}},
              {"INFO", {"MESSAGE INFO without a key ignored"}},
              {"START 15", {"OK"}},
              {"BEGIN", {"7,7"}}});
}

// A continued game on 20 by 20 whose won lines come as field 3: taken for both sides, nobody's
// line. Row 5: theirs, four of ours, a blocked cell; row 7: theirs, three of ours, a blocked
// cell; row 9: ours, three of theirs, a blocked cell. Their open four in column 12 is the one
// threat, to be blocked at 12,9. (Read as empty, 9,5 would be our win; as ours, 10,7; as theirs,
// 10,9 would be blocked.)
TEST(PbrainProcess, BoardField3IsTakenAndBelongsToNobody) {
    auto engine = startEngine();
    std::vector<Exchange> script = {{"START 20", {"OK"}}, {"BOARD", {}}};
    for (const char* stone : {"4,5,2", "5,5,1", "6,5,1",   "7,5,1",   "8,5,1",   "9,5,3",  "5,7,2",
                              "6,7,1", "7,7,1", "8,7,1",   "9,7,3",   "5,9,1",   "6,9,2",  "7,9,2",
                              "8,9,2", "9,9,3", "12,10,2", "12,11,2", "12,12,2", "12,13,2"}) {
        script.push_back({stone, {}});
    }
    script.push_back({"DONE", {"12,9"}});
    converse(*engine, script);
    // Our answer to the manager's next move is a free cell, never a blocked one.
    const std::optional<Coordinate> answer = parseMoveReply(ask(*engine, "TURN 0,0"));
    ASSERT_TRUE(answer);
    for (const Coordinate blocked : {Coordinate{9, 5}, Coordinate{9, 7}, Coordinate{9, 9}}) {
        EXPECT_NE(*answer, blocked);
    }
}

// Ours (or theirs): O X X X X _ X on row 5, whose gap makes six, and a true four in column 14
// ending at 14,4. Five or more takes the first completing cell, the gap, to win or to block;
// exactly five takes the true one.
TEST(PbrainProcess, InfoRule1PlaysExactlyFiveForWinsAndThreats) {
    struct Case {
        const char* rule;
        char patternField;
        const char* answer;
    };
    const Case cases[] = {
        {"INFO rule 0", '1', "9,5"},
        {"INFO rule 1", '1', "14,4"},
        {"INFO rule 0", '2', "9,5"},
        {"INFO rule 1", '2', "14,4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rule << ", pattern field " << c.patternField);
        const char otherField = c.patternField == '1' ? '2' : '1';
        std::vector<Exchange> script = {{c.rule, {}}, {"START 20", {"OK"}}, {"BOARD", {}}};
        for (const char* cell :
             {"5,5", "6,5", "7,5", "8,5", "10,5", "14,5", "14,6", "14,7", "14,8"}) {
            script.push_back({std::string(cell) + "," + c.patternField, {}});
        }
        for (const char* cell :
             {"4,5", "0,0", "0,2", "2,0", "19,19", "19,17", "17,19", "0,19", "19,0"}) {
            script.push_back({std::string(cell) + "," + otherField, {}});
        }
        script.push_back({"DONE", {c.answer}});
        auto engine = startEngine();
        converse(*engine, script);
    }
}

// Lines up to 4096 bytes (the CR included) are read; a longer one gets one ERROR and is skipped
// to its end, wherever it comes, and the session goes on.
TEST(PbrainProcess, OverlongLinesAreRefusedOnceAndSkipped) {
    const std::string refusal = "ERROR line too long: more than 4096 bytes, skipped to its end";
    const std::string info = "INFO folder ";
    const std::string atLimit = info + std::string(4095 - info.size(), 'f');  // and its CR
    auto engine = startEngine();
    converse(*engine, {{atLimit, {}},
                       {atLimit + "f", {refusal}},
                       {"START 20", {"OK"}},
                       {std::string(1'000'000, 'x'), {refusal}}});
    // Inside a BOARD block too; the block goes on to DONE.
    EXPECT_TRUE(engine->send("BOARD", "\r\n"));
    EXPECT_TRUE(engine->send("10,10,2", "\r\n"));
    EXPECT_EQ(ask(*engine, "TURN " + std::string(5000, '1') + ",1", "\r\n"), refusal);
    EXPECT_TRUE(engine->send("11,10,1", "\r\n"));
    const std::optional<Coordinate> answer = parseMoveReply(ask(*engine, "DONE", "\r\n"));
    ASSERT_TRUE(answer);
    EXPECT_NE(*answer, (Coordinate{10, 10}));
    EXPECT_NE(*answer, (Coordinate{11, 10}));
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
