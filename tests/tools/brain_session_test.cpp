#include "pbrain/brain_session.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "search/engine.h"
#include "tools/referee_grid.h"

namespace tessarine::pbrain {
namespace {

using Lines = std::vector<std::string>;

// What the session asked of the computer player on one call.
struct ChooserCall {
    board::Side side;
    ai::SkillLevel skill;
    ai::GameProgress progress;
    board::Board board;
    board::WinRule rule;
};

// A stand-in computer player: records the call and answers the first empty cell of the stored
// rectangle, scanning columns from the left, each from the bottom.
MoveChooser recordingChooser(std::vector<ChooserCall>& calls) {
    return [&calls](const board::Board& board, board::Side side, ai::SkillLevel skill,
                    const ai::GameProgress& progress, ai::RandomSource&, board::WinRule rule) {
        calls.push_back({side, skill, progress, board, rule});
        for (std::int32_t x = board.minX(); x <= board.maxX(); ++x) {
            for (std::int32_t y = board.minY(); y <= board.maxY(); ++y) {
                if (board.cellAt(x, y) == board::CellValue::Empty) {
                    return board::Move{x, y};
                }
            }
        }
        return board::Move{};
    };
}

// One line in, the expected reply lines out.
struct Exchange {
    std::string line;
    Lines reply;
};

void playScript(BrainSession& session, const std::vector<Exchange>& script) {
    for (const Exchange& step : script) {
        SCOPED_TRACE(step.line);
        const SessionReply reply = session.handleLine(step.line);
        EXPECT_EQ(reply.lines, step.reply);
        EXPECT_FALSE(reply.endSession);
    }
}

bool isError(const SessionReply& reply) {
    return reply.lines.size() == 1 && reply.lines[0].rfind("ERROR ", 0) == 0;
}

TEST(BrainSession, CommandsThatNeedABoardAreRefusedBeforeStart) {
    BrainSession session(1);
    for (const char* line : {"BEGIN", "TURN 7,7", "BOARD", "TAKEBACK 7,7", "RESTART"}) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(isError(session.handleLine(line)));
        EXPECT_FALSE(session.inBoardBlock());
    }
    // These need no board.
    playScript(session, {{"INFO timeout_turn 1000", {}},
                         {"ABOUT", {aboutLine()}},
                         {"HELLO there", {"UNKNOWN HELLO there"}},
                         {"", {}}});
    EXPECT_FALSE(session.board());
}

TEST(BrainSession, StartAcceptsPlayableSizesAndABadSizeKeepsTheBoard) {
    struct Case {
        std::string line;
        bool accepted;
        BoardSize size;
    };
    const Case cases[] = {
        {"START 15", true, {15, 15}},    {"START 4", false, {}},
        {"START 101", false, {}},        {"START 0", false, {}},
        {"START -20", false, {}},        {"START 5", true, {5, 5}},
        {"START 100", true, {100, 100}}, {"RECTSTART 30,20", true, {30, 20}},
        {"RECTSTART 1,5", true, {1, 5}}, {"RECTSTART 4,4", false, {}},
        {"RECTSTART 0,10", false, {}},   {"RECTSTART 100,101", false, {}},
        {"START twenty", false, {}},     {"RECTSTART 20", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        BrainSession session(1);
        ASSERT_EQ(session.handleLine("START 20").lines, Lines{"OK"});
        session.handleLine("TURN 3,3");
        const SessionReply reply = session.handleLine(c.line);
        if (c.accepted) {
            EXPECT_EQ(reply.lines, Lines{"OK"});
            EXPECT_EQ(session.board()->size(), c.size);
            EXPECT_TRUE(session.board()->placementOrder().empty());
        } else {
            EXPECT_TRUE(isError(reply));
            EXPECT_EQ(session.board()->size(), (BoardSize{20, 20}));
            EXPECT_EQ(session.board()->placementOrder().size(), 2u);
        }
    }
}

TEST(BrainSession, TheOpeningMoveIsTheManagersCentre) {
    struct Case {
        std::string start;
        std::string move;
    };
    const Case cases[] = {
        {"START 15", "7,7"},      {"START 20", "10,10"},    {"START 5", "2,2"},
        {"RECTSTART 6,9", "3,4"}, {"RECTSTART 1,5", "0,2"}, {"RECTSTART 100,7", "50,3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        BrainSession session(7);
        playScript(session, {{c.start, {"OK"}}, {"BEGIN", {c.move}}});
    }
}

// Whatever is wrong with a move of the manager, the answer is one ERROR line, the computer is
// not asked and the board stays as it was.
TEST(BrainSession, BadMovesAreRefusedAndChangeNothing) {
    const char* badLines[] = {
        "TURN 15,0",    "TURN 0,15",         "TURN -1,0",     "TURN 0,-1",    "TURN 7,7",
        "TURN 0,0",     "TURN 2147483647,0", "TURN 1;2",      "TURN",         "TURN 1,2,3",
        "TAKEBACK 1,1", "TAKEBACK 15,15",    "TAKEBACK -1,0", "TAKEBACK x,y",
    };
    std::vector<ChooserCall> calls;
    BrainSession session(1, recordingChooser(calls));
    playScript(session, {{"START 15", {"OK"}}, {"TURN 6,6", {"0,0"}}, {"TURN 7,7", {"0,1"}}});
    const std::vector<Coordinate> position{{6, 6}, {0, 0}, {7, 7}, {0, 1}};
    ASSERT_EQ(session.board()->placementOrder(), position);

    for (const char* line : badLines) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(isError(session.handleLine(line)));
        EXPECT_EQ(session.board()->placementOrder(), position);
    }
    EXPECT_EQ(calls.size(), 2u);
}

TEST(BrainSession, TakebackRemovesOneStoneOfEitherSideAndRestartClearsAll) {
    std::vector<ChooserCall> calls;
    BrainSession session(1, recordingChooser(calls));
    playScript(session, {{"START 15", {"OK"}},
                         {"TURN 7,7", {"0,0"}},
                         {"TURN 8,8", {"0,1"}},
                         {"TAKEBACK 0,1", {"OK"}},
                         {"TAKEBACK 8,8", {"OK"}},
                         {"TAKEBACK 8,8", {"ERROR no stone at 8,8"}},
                         // Both cells are free again: the opponent may play ours, we replay.
                         {"TURN 0,1", {"0,2"}}});
    EXPECT_EQ(session.board()->placementOrder(),
              (std::vector<Coordinate>{{7, 7}, {0, 0}, {0, 1}, {0, 2}}));
    // The stones taken back no longer count: three stones when asked, the first still 7,7.
    EXPECT_EQ(calls.back().progress.movesMade, 3);
    EXPECT_EQ(calls.back().progress.firstMove, (board::Move{0, 0}));

    playScript(session, {{"RESTART", {"OK"}}, {"BEGIN", {"0,0"}}});
    EXPECT_EQ(calls.back().progress.movesMade, 0);
    EXPECT_EQ(session.board()->size(), (BoardSize{15, 15}));
}

// The session tells the computer who it plays, how far the game is and where it began, on a
// board whose rectangle is the manager's board and whose marks are those of the manager.
TEST(BrainSession, TheComputerSeesTheManagersPositionFromItsOwnSide) {
    std::vector<ChooserCall> calls;
    BrainSession session(1, recordingChooser(calls));
    playScript(session, {{"START 15", {"OK"}}, {"BEGIN", {"0,0"}}, {"TURN 5,9", {"0,1"}}});
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].side, board::Side::X);
    EXPECT_EQ(calls[0].progress.movesMade, 0);
    EXPECT_EQ(calls[1].side, board::Side::X);
    EXPECT_EQ(calls[1].progress.movesMade, 2);
    EXPECT_EQ(calls[1].progress.firstMove, (board::Move{-7, -7}));
    const board::Board& seen = calls[1].board;
    EXPECT_EQ(seen.cellAt(-7, -7), board::CellValue::X);  // ours, manager 0,0
    EXPECT_EQ(seen.cellAt(-2, 2), board::CellValue::O);   // theirs, manager 5,9
    EXPECT_EQ(seen.minX(), -7);
    EXPECT_EQ(seen.maxY(), 7);
    EXPECT_EQ(seen.cellAt(-8, 0), board::CellValue::Wall);

    // Answering the opponent's opening, we play O.
    playScript(session, {{"RESTART", {"OK"}}, {"TURN 7,7", {"0,0"}}});
    EXPECT_EQ(calls.back().side, board::Side::O);
    EXPECT_EQ(calls.back().progress.movesMade, 1);
    EXPECT_EQ(calls.back().progress.firstMove, (board::Move{0, 0}));
    EXPECT_EQ(calls.back().board.cellAt(0, 0), board::CellValue::X);
}

TEST(BrainSession, BoardReplacesThePositionAndAnswersAtDone) {
    std::vector<ChooserCall> calls;
    BrainSession session(1, recordingChooser(calls));
    playScript(session, {{"START 20", {"OK"}},
                         {"TURN 19,19", {"0,0"}},
                         {"BOARD", {}},
                         {"10,10,2", {}},
                         {"11,10,1\r", {}},
                         {"12,12,2", {}},
                         {"3,3,4", {}},  // no field of the protocol: left out
                         {"", {}},
                         {"12,12,1", {"ERROR cell 12,12 is already taken"}},
                         {"20,0,1", {"ERROR cell 20,0 is off the 20x20 board"}},
                         {"TURN 1,1", {"ERROR expected x,y,field or DONE, got 'TURN 1,1'"}},
                         {"DONE", {"0,0"}}});
    EXPECT_FALSE(session.inBoardBlock());
    ASSERT_EQ(calls.size(), 2u);
    const ChooserCall& call = calls.back();
    // Two of theirs against one of ours: we are O, and the first stone is the first line's.
    EXPECT_EQ(call.side, board::Side::O);
    EXPECT_EQ(call.progress.movesMade, 3);
    EXPECT_EQ(call.progress.firstMove, (board::Move{0, 0}));
    EXPECT_EQ(call.board.cellAt(0, 0), board::CellValue::X);
    EXPECT_EQ(call.board.cellAt(1, 0), board::CellValue::O);
    EXPECT_EQ(call.board.cellAt(2, 2), board::CellValue::X);
    EXPECT_EQ(call.board.cellAt(-7, -7), board::CellValue::Empty);
    EXPECT_EQ(call.board.cellAt(9, 9), board::CellValue::Empty);  // the stones before BOARD
    EXPECT_EQ(session.board()->placementOrder().size(), 4u);      // with our answer

    // Equal counts: we are X.
    playScript(session, {{"BOARD", {}}, {"5,5,1", {}}, {"6,6,2", {}}, {"done", {"0,0"}}});
    EXPECT_EQ(calls.back().side, board::Side::X);
}

TEST(BrainSession, EndStopsTheSessionAnywhere) {
    BrainSession session(1);
    EXPECT_TRUE(session.handleLine("END").endSession);
    EXPECT_TRUE(session.handleLine("end\r").endSession);
    session.handleLine("START 15");
    session.handleLine("BOARD");
    const SessionReply reply = session.handleLine("END");
    EXPECT_TRUE(reply.endSession);
    EXPECT_TRUE(reply.lines.empty());
}

// INFO is never answered, except by a MESSAGE line for a value that is ignored; keys may be in
// any case. An ignored value leaves the setting as it was.
TEST(BrainSession, InfoChoosesTheSkillAndReportsBadValuesOnAMessageLine) {
    std::vector<ChooserCall> calls;
    BrainSession session(1, recordingChooser(calls));
    EXPECT_EQ(session.skill(), ai::SkillLevel::Good);
    struct Case {
        std::string line;
        Lines reply;
        ai::SkillLevel skill;
    };
    const std::string level = "MESSAGE INFO tessarine_level ";
    const std::string levels =
        "' ignored: the level is 0 (Easy), 1 (Normal), 2 (Good) or 3 (Master)";
    const std::string seed = "' ignored: the seed is a whole number from 0 to 4294967295";
    const std::string notAmount = "' ignored: not a whole number from 0 up";
    const Case cases[] = {
        {"INFO tessarine_level 0", {}, ai::SkillLevel::Easy},
        {"INFO tessarine_level 1\r", {}, ai::SkillLevel::Normal},
        {"INFO Tessarine_Level 2", {}, ai::SkillLevel::Good},
        {"INFO tessarine_level 4", {level + "'4" + levels}, ai::SkillLevel::Good},
        {"INFO tessarine_level -1", {level + "'-1" + levels}, ai::SkillLevel::Good},
        {"INFO tessarine_level", {level + "'" + levels}, ai::SkillLevel::Good},
        {"INFO TESSARINE_LEVEL easy", {level + "'easy" + levels}, ai::SkillLevel::Good},
        {"INFO tessarine_level 0", {}, ai::SkillLevel::Easy},
        {"INFO tessarine_seed 12", {}, ai::SkillLevel::Easy},
        {"INFO tessarine_seed 4294967296",
         {"MESSAGE INFO tessarine_seed '4294967296" + seed},
         ai::SkillLevel::Easy},
        {"INFO tessarine_seed -3",
         {"MESSAGE INFO tessarine_seed '-3" + seed},
         ai::SkillLevel::Easy},
        // The manager's keys change nothing here, but a value that is no limit is reported.
        {"INFO timeout_turn 0", {}, ai::SkillLevel::Easy},
        {"INFO Timeout_Turn 1000", {}, ai::SkillLevel::Easy},
        {"INFO timeout_match 180000", {}, ai::SkillLevel::Easy},
        {"INFO time_left 2147483647", {}, ai::SkillLevel::Easy},
        {"INFO max_memory 83886080", {}, ai::SkillLevel::Easy},
        {"INFO game_type 1", {}, ai::SkillLevel::Easy},
        {"INFO TIMEOUT_TURN soon",
         {"MESSAGE INFO timeout_turn 'soon" + notAmount},
         ai::SkillLevel::Easy},
        {"INFO time_left -5", {"MESSAGE INFO time_left '-5" + notAmount}, ai::SkillLevel::Easy},
        {"INFO max_memory", {"MESSAGE INFO max_memory '" + notAmount}, ai::SkillLevel::Easy},
        {"INFO game_type 7",
         {"MESSAGE INFO game_type '7' ignored: the game type is 0, 1, 2 or 3"},
         ai::SkillLevel::Easy},
        {"INFO evaluate 3,4", {}, ai::SkillLevel::Easy},
        {"INFO folder C:\\brain data", {}, ai::SkillLevel::Easy},
        {"INFO some_new_key whatever", {}, ai::SkillLevel::Easy},
        {"INFO", {"MESSAGE INFO without a key ignored"}, ai::SkillLevel::Easy},
        // What is echoed stays one printable line.
        {"INFO timeout_turn \x1b[2J" + std::string(200, '9'),
         {"MESSAGE INFO timeout_turn '?[2J" + std::string(76, '9') + "..." + notAmount},
         ai::SkillLevel::Easy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(session.handleLine(c.line).lines, c.reply);
        EXPECT_EQ(session.skill(), c.skill);
    }
    session.handleLine("INFO tessarine_level 1");
    session.handleLine("START 15");
    session.handleLine("BEGIN");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].skill, ai::SkillLevel::Normal);
}

// Bit 0 of the rule asks for exactly five, and the computer is told; bit 1 (a continuous game)
// needs nothing of us; any other bit names a rule we do not play, which is reported.
TEST(BrainSession, InfoRuleChoosesExactlyFiveAndReportsRulesWeDoNotPlay) {
    std::vector<ChooserCall> calls;
    BrainSession session(1, recordingChooser(calls));
    EXPECT_EQ(session.winRule(), board::WinRule::FiveOrMore);
    const std::string other =
        " is not played here: only five or more in a row (rule 0) or "
        "exactly five (rule 1); playing ";
    struct Case {
        std::string line;
        Lines reply;
        board::WinRule rule;
    };
    const Case cases[] = {
        {"INFO rule 1", {}, board::WinRule::ExactlyFive},
        {"INFO rule 0", {}, board::WinRule::FiveOrMore},
        {"INFO RULE 3\r", {}, board::WinRule::ExactlyFive},
        {"INFO rule 2", {}, board::WinRule::FiveOrMore},
        {"INFO rule 4", {"MESSAGE rule 4" + other + "five or more"}, board::WinRule::FiveOrMore},
        {"INFO rule 5", {"MESSAGE rule 5" + other + "exactly five"}, board::WinRule::ExactlyFive},
        {"INFO rule 9", {"MESSAGE rule 9" + other + "exactly five"}, board::WinRule::ExactlyFive},
        {"INFO rule -1",
         {"MESSAGE INFO rule '-1' ignored: not a whole number from 0 up"},
         board::WinRule::ExactlyFive},
        {"INFO rule renju",
         {"MESSAGE INFO rule 'renju' ignored: not a whole number from 0 up"},
         board::WinRule::ExactlyFive},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(session.handleLine(c.line).lines, c.reply);
        EXPECT_EQ(session.winRule(), c.rule);
    }
    // The rule outlives new games, like the other settings.
    playScript(session, {{"START 15", {"OK"}},
                         {"BEGIN", {"0,0"}},
                         {"RESTART", {"OK"}},
                         {"INFO rule 0", {}},
                         {"TURN 7,7", {"0,0"}}});
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].rule, board::WinRule::ExactlyFive);
    EXPECT_EQ(calls[1].rule, board::WinRule::FiveOrMore);
}

// Field 3 is a stone of neither side: the computer sees a wall there, taken for both and part
// of nobody's line, and it counts as a stone played.
TEST(BrainSession, BoardField3IsAStoneOfNeitherSide) {
    std::vector<ChooserCall> calls;
    BrainSession session(1, recordingChooser(calls));
    playScript(session, {{"START 15", {"OK"}},
                         {"BOARD", {}},
                         {"7,7,3", {}},
                         {"8,7,3", {}},
                         {"7,7,1", {"ERROR cell 7,7 is already taken"}},
                         {"15,7,3", {"ERROR cell 15,7 is off the 15x15 board"}},
                         {"6,6,1", {}},
                         {"DONE", {"0,0"}}});
    ASSERT_EQ(calls.size(), 1u);
    const ChooserCall& call = calls.back();
    EXPECT_EQ(call.side, board::Side::O);  // one of ours, none of theirs
    EXPECT_EQ(call.progress.movesMade, 3);
    EXPECT_EQ(call.progress.firstMove, (board::Move{0, 0}));
    EXPECT_EQ(call.board.cellAt(0, 0), board::CellValue::Wall);
    EXPECT_EQ(call.board.cellAt(1, 0), board::CellValue::Wall);
    EXPECT_EQ(call.board.cellAt(-1, -1), board::CellValue::O);
    EXPECT_EQ(session.board()->stoneAt({7, 7}), Stone::Blocked);
    // A blocked stone can be taken back like any other.
    playScript(session, {{"TAKEBACK 8,7", {"OK"}}, {"TAKEBACK 8,7", {"ERROR no stone at 8,7"}}});

    // With the real computer and nothing but a blocked centre, the opening answers beside it.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        BrainSession real(seed);
        playScript(real, {{"START 15", {"OK"}}, {"BOARD", {}}, {"7,7,3", {}}});
        const SessionReply reply = real.handleLine("DONE");
        ASSERT_EQ(reply.lines.size(), 1u);
        const std::optional<Coordinate> cell = parseMoveReply(reply.lines[0]);
        ASSERT_TRUE(cell) << reply.lines[0];
        EXPECT_NE(*cell, (Coordinate{7, 7}));
        EXPECT_LE(std::abs(cell->x - 7), 2);
        EXPECT_LE(std::abs(cell->y - 7), 2);
    }
}

// With the real computer. Row 5 (manager coordinates on 20 by 20): an O stone, four of ours, and
// a blocked cell; row 7: O, three of ours, a blocked cell and an empty one; row 9: one of ours,
// three of theirs, a blocked cell and an empty one. Taken for an empty cell, the blocked cell
// would be our win at 9,5; taken for ours, 10,7 would win; taken for theirs, we would block
// 10,9. A wall is none of these, and the one threat left is their open four in column 12.
const std::vector<std::string> kContinuedGame = {
    "4,5,2", "5,5,1", "6,5,1",   "7,5,1",   "8,5,1",   "9,5,3",   "5,7,2",
    "6,7,1", "7,7,1", "8,7,1",   "9,7,3",   "5,9,1",   "6,9,2",   "7,9,2",
    "8,9,2", "9,9,3", "12,10,2", "12,11,2", "12,12,2", "12,13,2",
};

TEST(BrainSession, TheComputerPlaysAroundBlockedStones) {
    for (int level = 0; level <= 2; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        BrainSession session(static_cast<std::uint32_t>(level) + 5);
        session.handleLine("INFO tessarine_level " + std::to_string(level));
        session.handleLine("START 20");
        session.handleLine("BOARD");
        for (const std::string& line : kContinuedGame) {
            ASSERT_TRUE(session.handleLine(line).lines.empty()) << line;
        }
        EXPECT_EQ(session.handleLine("DONE").lines, Lines{"12,9"});
    }
}

// With the real computer on 20 by 20: ours O X X X X _ X on row 5, whose gap makes six, and a
// true four in column 14 ending at 14,4; or the same stones as the opponent's, to block. Free
// style takes the first completing cell, the gap; exactly five the true one.
TEST(BrainSession, ExactlyFiveWinsAndBlocksOnlyTrueFives) {
    const std::vector<Coordinate> pattern = {{5, 5},  {6, 5},  {7, 5},  {8, 5}, {10, 5},
                                             {14, 5}, {14, 6}, {14, 7}, {14, 8}};
    const std::vector<Coordinate> others = {{4, 5},   {0, 0},   {0, 2},  {2, 0}, {19, 19},
                                            {19, 17}, {17, 19}, {0, 19}, {19, 0}};
    struct Case {
        const char* rule;
        int patternField;
        std::string answer;
    };
    const Case cases[] = {
        {"INFO rule 0", 1, "9,5"},
        {"INFO rule 1", 1, "14,4"},
        {"INFO rule 0", 2, "9,5"},
        {"INFO rule 1", 2, "14,4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rule << ", pattern field " << c.patternField);
        BrainSession session(3);
        playScript(session, {{c.rule, {}}, {"START 20", {"OK"}}, {"BOARD", {}}});
        const auto stone = [](Coordinate cell, int field) {
            return std::to_string(cell.x) + "," + std::to_string(cell.y) + "," +
                   std::to_string(field);
        };
        for (const Coordinate& cell : pattern) {
            ASSERT_TRUE(session.handleLine(stone(cell, c.patternField)).lines.empty());
        }
        for (const Coordinate& cell : others) {
            ASSERT_TRUE(session.handleLine(stone(cell, 3 - c.patternField)).lines.empty());
        }
        EXPECT_EQ(session.handleLine("DONE").lines, Lines{c.answer});
    }
}

// A line too long to read is refused once, and changes nothing, even inside a BOARD block.
TEST(BrainSession, AnOverlongLineIsRefusedWithoutChangingTheSession) {
    std::vector<ChooserCall> calls;
    BrainSession session(1, recordingChooser(calls));
    const Lines refusal{"ERROR line too long: more than 4096 bytes, skipped to its end"};
    EXPECT_EQ(session.refuseOverlongLine().lines, refusal);
    playScript(session, {{"START 15", {"OK"}}, {"BOARD", {}}, {"7,7,2", {}}});
    EXPECT_EQ(session.refuseOverlongLine().lines, refusal);
    EXPECT_TRUE(session.inBoardBlock());
    playScript(session, {{"DONE", {"0,0"}}});
    EXPECT_EQ(session.board()->placementOrder(), (std::vector<Coordinate>{{7, 7}, {0, 0}}));
}

// The guard behind the walls: a computer answer off the board or on a stone is reported, never
// played.
TEST(BrainSession, AnAnswerOffTheBoardOrOnAStoneIsAnInternalError) {
    const board::Move answers[] = {{8, 0}, {0, -8}, {-100, 3}, {0, 0}};
    for (const board::Move& answer : answers) {
        SCOPED_TRACE(testing::Message() << answer.x << "," << answer.y);
        BrainSession session(
            1, [answer](const board::Board&, board::Side, ai::SkillLevel, const ai::GameProgress&,
                        ai::RandomSource&, board::WinRule) { return answer; });
        session.handleLine("START 15");
        const SessionReply reply = session.handleLine("TURN 7,7");  // our 0,0 is taken
        ASSERT_EQ(reply.lines.size(), 1u);
        EXPECT_EQ(reply.lines[0].rfind("ERROR internal", 0), 0u) << reply.lines[0];
        EXPECT_EQ(session.board()->placementOrder(), (std::vector<Coordinate>{{7, 7}}));
    }
}

TEST(BrainSession, AFullBoardGetsAnErrorInsteadOfAMove) {
    BrainSession session(1);
    playScript(session, {{"RECTSTART 1,5", {"OK"}},
                         {"BOARD", {}},
                         {"0,0,1", {}},
                         {"0,1,2", {}},
                         {"0,2,1", {}},
                         {"0,3,2", {}},
                         {"0,4,1", {}},
                         {"DONE", {"ERROR no empty cell left on the board"}},
                         {"TAKEBACK 0,4", {"OK"}},
                         {"TURN 0,4", {"ERROR no empty cell left on the board"}},
                         {"BEGIN", {"ERROR no empty cell left on the board"}}});
}

// The same seed and the same lines give the same game; CR LF endings change nothing.
TEST(BrainSession, ASeedReplaysTheGameWhateverTheLineEndings) {
    const auto play = [](const std::string& ending) {
        BrainSession session(99);
        Lines replies;
        for (const char* line : {"START 15", "INFO tessarine_seed 4242", "TURN 7,7", "TURN 2,2",
                                 "TURN 12,3", "TURN 1,13", "TAKEBACK 1,13", "TURN 0,0"}) {
            for (const std::string& out : session.handleLine(line + ending).lines) {
                replies.push_back(out);
            }
        }
        return replies;
    };
    const Lines plain = play("");
    EXPECT_EQ(plain.size(), 7u);
    EXPECT_EQ(play("\r"), plain);
    EXPECT_EQ(play("\r\n"), plain);
}

// Whole games with the real computer on boards narrower than the computer's default 5 by 5
// rectangle and on small square ones, played to five in a row or a full board: every answer is a
// free cell of the board, at every level.
TEST(BrainSession, PlaysLegallyOnNarrowAndSmallBoardsUntilTheEnd) {
    const BoardSize sizes[] = {{1, 5}, {1, 9}, {2, 7}, {3, 12}, {9, 2}, {5, 5}, {6, 6}, {7, 5}};
    for (const BoardSize& size : sizes) {
        for (std::uint32_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(testing::Message()
                         << size.width << "x" << size.height << " seed " << seed);
            // Two sessions play each other, each at its own level.
            BrainSession first(seed);
            BrainSession second(seed * 7919);
            const std::string level = "INFO tessarine_level ";
            first.handleLine(level + std::to_string(seed % 3));
            second.handleLine(level + std::to_string((seed + 1) % 3));
            const std::string start =
                "RECTSTART " + std::to_string(size.width) + "," + std::to_string(size.height);
            ASSERT_EQ(first.handleLine(start).lines, Lines{"OK"});
            ASSERT_EQ(second.handleLine(start).lines, Lines{"OK"});

            RefereeGrid referee(size.width, size.height);
            SessionReply reply = first.handleLine("BEGIN");
            BrainSession* mover = &second;
            int player = 1;
            while (true) {
                ASSERT_EQ(reply.lines.size(), 1u);
                const std::optional<Coordinate> cell = parseMoveReply(reply.lines.back());
                ASSERT_TRUE(cell) << reply.lines.back();
                ASSERT_TRUE(referee.isEmpty(*cell)) << reply.lines.back();
                referee.place(*cell, player);
                if (referee.makesFive(*cell)) {
                    break;
                }
                reply = mover->handleLine(cellLine("TURN", *cell));
                if (referee.isFull()) {
                    EXPECT_TRUE(isError(reply));
                    break;
                }
                mover = mover == &first ? &second : &first;
                player = 3 - player;
            }
        }
    }
}

// The master at a fixed shallow depth, so that the game does not depend on the machine's speed.
MasterChooser shallowMaster() {
    auto engine = std::make_shared<search::Engine>(12);
    return [engine](const board::Board& board, board::Side side, board::WinRule rule, MoveTime) {
        return engine->choose(board, side, rule, {std::chrono::hours(1), 2});
    };
}

// Who wins a game of the master (X) against the built-in Good level (O) on a free 15x15 board;
// the master searches `depth` plies, so that the result does not depend on the machine's speed.
int winnerOfMasterAgainstGood(std::int32_t depth, int seed) {
    auto engine = std::make_shared<search::Engine>(16);
    MasterChooser chooser = [engine, depth](const board::Board& board, board::Side side,
                                            board::WinRule rule, MoveTime) {
        return engine->choose(board, side, rule, {std::chrono::hours(1), depth});
    };
    BrainSession master(3, ai::chooseComputerMove, Program::Master, std::move(chooser));
    BrainSession good(seed);
    for (BrainSession* session : {&master, &good}) {
        EXPECT_EQ(session->handleLine("START 15").lines, Lines{"OK"});
    }
    RefereeGrid referee(15, 15);
    SessionReply reply = master.handleLine("BEGIN");
    BrainSession* mover = &good;
    int player = 1;
    while (!reply.lines.empty()) {
        const std::optional<Coordinate> cell = parseMoveReply(reply.lines.back());
        if (!cell || !referee.isEmpty(*cell)) {
            ADD_FAILURE() << reply.lines.back();
            return 0;
        }
        referee.place(*cell, player);
        if (referee.makesFive(*cell)) {
            return player;
        }
        if (referee.isFull()) {
            return 0;
        }
        reply = mover->handleLine(cellLine("TURN", *cell));
        mover = mover == &master ? &good : &master;
        player = 3 - player;
    }
    ADD_FAILURE() << "no answer";
    return 0;
}

// The master at a fixed depth beats the Good level, whatever the Good level's random choices
// among equal cells. The desktop game's engine test plays the same pair on the board, on a time
// budget; this is the claim without the machine's speed in it.
TEST(BrainSession, TheMasterBeatsTheGoodLevel) {
    for (const int seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        EXPECT_EQ(winnerOfMasterAgainstGood(4, seed), 1);
    }
}

// The master answers a free cell on boards too small for a five in some directions, or for any
// at all, until the game ends; under either rule.
TEST(BrainSession, TheMasterPlaysLegallyOnNarrowAndSmallBoardsUntilTheEnd) {
    const BoardSize sizes[] = {{1, 5}, {1, 9}, {2, 7}, {3, 12}, {9, 2}, {5, 5}, {6, 6}, {7, 5}};
    for (const BoardSize& size : sizes) {
        for (const char* rule : {"INFO rule 0", "INFO rule 1"}) {
            SCOPED_TRACE(testing::Message() << size.width << "x" << size.height << " " << rule);
            BrainSession master(3, ai::chooseComputerMove, Program::Master, shallowMaster());
            BrainSession good(5);
            const std::string start =
                "RECTSTART " + std::to_string(size.width) + "," + std::to_string(size.height);
            for (BrainSession* session : {&master, &good}) {
                ASSERT_EQ(session->handleLine(start).lines, Lines{"OK"});
                session->handleLine(rule);
            }
            RefereeGrid referee(size.width, size.height);
            SessionReply reply = master.handleLine("BEGIN");
            BrainSession* mover = &good;
            int player = 1;
            while (true) {
                // The master tells what its search found before its move; Good only moves.
                ASSERT_EQ(reply.lines.size(), mover == &good ? 2u : 1u);
                if (reply.lines.size() == 2) {
                    EXPECT_EQ(reply.lines[0].rfind("MESSAGE ", 0), 0u) << reply.lines[0];
                }
                const std::optional<Coordinate> cell = parseMoveReply(reply.lines.back());
                ASSERT_TRUE(cell) << reply.lines.back();
                ASSERT_TRUE(referee.isEmpty(*cell)) << reply.lines.back();
                referee.place(*cell, player);
                if (referee.makesFive(*cell)) {
                    break;
                }
                reply = mover->handleLine(cellLine("TURN", *cell));
                if (referee.isFull()) {
                    EXPECT_TRUE(isError(reply));
                    break;
                }
                mover = mover == &master ? &good : &master;
                player = 3 - player;
            }
        }
    }
}

TEST(BrainSession, TheMastersSummaryNamesForcedResults) {
    struct Case {
        std::int32_t depth;
        std::int32_t score;
        const char* expected;
    };
    const Case cases[] = {
        {6, 35, "depth 6, score +35, 1000 nodes in 7 ms"},
        {6, 0, "depth 6, score 0, 1000 nodes in 7 ms"},
        {6, -80, "depth 6, score -80, 1000 nodes in 7 ms"},
        {6, search::kWinScore - 5, "depth 6, a forced win, 1000 nodes in 7 ms"},
        {6, -(search::kWinScore - 2), "depth 6, a forced loss, 1000 nodes in 7 ms"},
        {0, search::kWinScore - 3, "a forced win, 1000 nodes in 7 ms"},
        {0, -(search::kWinScore - 2), "a forced loss, 1000 nodes in 7 ms"},
    };
    for (const Case& c : cases) {
        search::SearchReport report;
        report.depth = c.depth;
        report.score = c.score;
        report.nodes = 1000;
        EXPECT_EQ(searchSummary(report, std::chrono::milliseconds(7)), c.expected);
    }
    EXPECT_EQ(searchSummary(search::SearchReport{}, std::chrono::milliseconds(0)),
              "no search needed, 0 ms");
}

// What the session asked of the master engine on one call.
struct MasterCall {
    board::Side side;
    board::WinRule rule;
    MoveTime time;
};

MasterChooser recordingMaster(std::vector<MasterCall>& calls) {
    return
        [&calls](const board::Board& board, board::Side side, board::WinRule rule, MoveTime time) {
            calls.push_back({side, rule, time});
            search::SearchReport report;
            report.depth = 4;
            report.score = -12;
            report.nodes = 345;
            for (std::int32_t x = board.minX(); x <= board.maxX(); ++x) {
                for (std::int32_t y = board.minY(); y <= board.maxY(); ++y) {
                    if (board.cellAt(x, y) == board::CellValue::Empty) {
                        report.move = {x, y};
                        return report;
                    }
                }
            }
            return report;
        };
}

// Level 3 hands the move to the master with the time the manager allows; any other level
// hands it back to the built-in player, at that level.
TEST(BrainSession, Level3PlaysTheMasterWithinTheManagersTime) {
    std::vector<ChooserCall> calls;
    std::vector<MasterCall> masterCalls;
    BrainSession session(1, recordingChooser(calls), Program::Standard,
                         recordingMaster(masterCalls));
    EXPECT_FALSE(session.playsMaster());
    playScript(session, {{"START 15", {"OK"}},
                         {"INFO timeout_turn 500", {}},
                         {"INFO rule 1", {}},
                         {"INFO tessarine_level 3", {}}});
    EXPECT_TRUE(session.playsMaster());
    const Lines answer = session.handleLine("BEGIN").lines;
    ASSERT_EQ(answer.size(), 2u);
    EXPECT_EQ(answer[0].rfind("MESSAGE depth 4, score -12, 345 nodes in ", 0), 0u) << answer[0];
    EXPECT_EQ(answer[1], "0,0");
    ASSERT_EQ(masterCalls.size(), 1u);
    EXPECT_EQ(masterCalls[0].side, board::Side::X);
    EXPECT_EQ(masterCalls[0].rule, board::WinRule::ExactlyFive);
    EXPECT_EQ(masterCalls[0].time.limit, std::chrono::milliseconds(450));
    EXPECT_EQ(masterCalls[0].time.aim, std::chrono::milliseconds(450));
    EXPECT_TRUE(calls.empty());

    session.handleLine("INFO tessarine_level 1");
    EXPECT_FALSE(session.playsMaster());
    EXPECT_EQ(session.handleLine("TURN 7,7").lines.size(), 1u);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].skill, ai::SkillLevel::Normal);
    EXPECT_EQ(masterCalls.size(), 1u);
}

// pbrain-tessarine-master starts as the master, names itself so, and can still be switched to a
// built-in level.
TEST(BrainSession, TheMasterProgramStartsAtLevel3UnderItsOwnName) {
    std::vector<ChooserCall> calls;
    std::vector<MasterCall> masterCalls;
    BrainSession session(1, recordingChooser(calls), Program::Master, recordingMaster(masterCalls));
    EXPECT_TRUE(session.playsMaster());
    EXPECT_EQ(session.handleLine("ABOUT").lines, Lines{aboutLine(Program::Master)});
    EXPECT_NE(aboutLine(Program::Master).find("name=\"Tessarine Master\""), std::string::npos);
    EXPECT_NE(aboutLine(Program::Master), aboutLine(Program::Standard));
    playScript(session, {{"START 20", {"OK"}}});
    EXPECT_EQ(session.handleLine("BEGIN").lines.size(), 2u);
    ASSERT_EQ(masterCalls.size(), 1u);
    EXPECT_EQ(masterCalls[0].time.limit, std::chrono::milliseconds(1000));  // no limit was sent
    session.handleLine("INFO tessarine_level 2");
    session.handleLine("TURN 10,10");
    EXPECT_EQ(calls.size(), 1u);
}

// The master's table is made while no clock runs: at START, when level 3 is chosen, and when a
// memory limit asks for another size; the standard program makes none until it plays level 3.
TEST(BrainSession, TheMastersTableIsReadyBeforeAnyClockRuns) {
    BrainSession master(1, ai::chooseComputerMove, Program::Master);
    ASSERT_NE(master.masterSearch(), nullptr);
    EXPECT_FALSE(master.masterSearch()->ready());
    playScript(master, {{"START 15", {"OK"}}});
    EXPECT_TRUE(master.masterSearch()->ready());
    EXPECT_EQ(master.masterSearch()->tableBits(), 20);
    master.handleLine("INFO max_memory 4000000");
    EXPECT_EQ(master.masterSearch()->tableBits(), tableBitsFor(4000000));
    EXPECT_LT(master.masterSearch()->tableBits(), 20);
    EXPECT_EQ(master.handleLine("BEGIN").lines.size(), 2u);

    BrainSession standard(1);
    playScript(standard, {{"START 15", {"OK"}}});
    EXPECT_FALSE(standard.masterSearch()->ready());
    standard.handleLine("INFO tessarine_level 3");
    EXPECT_TRUE(standard.masterSearch()->ready());
}

TEST(MasterSearch, TheTableTakesAtMostHalfTheMemoryLimit) {
    const struct {
        std::uint64_t maxMemory;
        int bits;
    } cases[] = {
        {0, 20},  // no limit
        {std::uint64_t{1} << 40, 20},
        {2 * sizeof(search::TableEntry) << 20, 20},
        {(2 * sizeof(search::TableEntry) << 20) - 1, 19},
        {2 * sizeof(search::TableEntry) << 12, 12},
        {1, 10},  // far too little: the smallest table
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tableBitsFor(c.maxMemory), c.bits) << c.maxMemory;
    }
}

}  // namespace
}  // namespace tessarine::pbrain
