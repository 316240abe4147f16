#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ai/move_choice.h"
#include "ai/random_source.h"
#include "board/board.h"
#include "board/cell_value.h"
#include "board/move.h"
#include "board/win_rule.h"
#include "pbrain/brain_command.h"
#include "pbrain/manager_board.h"
#include "pbrain/master_search.h"
#include "pbrain/move_budget.h"
#include "search/master_move.h"
#include "vocabulary/skill_level.h"

namespace tessarine::pbrain {

// What the program writes back for one line of input, in order, and whether it must then exit.
struct SessionReply {
    std::vector<std::string> lines;
    bool endSession = false;
};

// The computer player as the session calls it; tests may put a stand-in here.
using MoveChooser =
    std::function<board::Move(const board::Board&, board::Side, ai::SkillLevel,
                              const ai::GameProgress&, ai::RandomSource&, board::WinRule)>;

// The master engine as the session calls it, with the time it may take for the move; it
// reports the move with what the search found.
using MasterChooser =
    std::function<search::SearchReport(const board::Board&, board::Side, board::WinRule, MoveTime)>;

// Which program the session answers for: pbrain-tessarine starts at level Good and can be
// switched to the master; pbrain-tessarine-master starts as the master and names itself so.
enum class Program : std::uint8_t { Standard, Master };

// One line on what the master's search found for its move, such as "depth 7, score +35, 81234
// nodes in 96 ms"; a forced result is named as such.
std::string searchSummary(const search::SearchReport& report, std::chrono::milliseconds spent);

// The engine side of the manager protocol, one line in, the reply lines out. It owns the
// manager's board and the computer's settings and does no I/O of its own, so the whole protocol
// is tested without a process.
//
// Every line gets its answer or, where the protocol has none (INFO, lines inside a BOARD block),
// nothing; a line that cannot be obeyed gets one `ERROR ...` line and changes nothing. INFO is
// never answered with ERROR, which a manager would take for our answer to something: a value we
// cannot use is ignored and reported on a `MESSAGE ...` line, which managers only log.
class BrainSession {
public:
    // Without `master`, the master is the searching engine, made ready when a game starts
    // (MasterSearch).
    explicit BrainSession(std::uint32_t seed, MoveChooser chooser = ai::chooseComputerMove,
                          Program program = Program::Standard, MasterChooser master = {});

    SessionReply handleLine(std::string_view line);
    // The answer to a line that was too long to read; the line changes nothing.
    SessionReply refuseOverlongLine() const;

    // The board being played, once START or RECTSTART has set one.
    const std::optional<ManagerBoard>& board() const { return m_board; }
    // The built-in level, used while the master is not playing.
    ai::SkillLevel skill() const { return m_skill; }
    // Whether level 3, the master, plays.
    bool playsMaster() const { return m_playsMaster; }
    // The searching master's engine; null when a stand-in was given for it.
    const MasterSearch* masterSearch() const { return m_search.get(); }
    const TurnLimits& turnLimits() const { return m_limits; }
    board::WinRule winRule() const { return m_rule; }
    bool inBoardBlock() const { return m_pending.has_value(); }

private:
    SessionReply handleCommand(const BrainCommand& command);
    SessionReply handleBoardLine(std::string_view line);
    SessionReply start(BoardSize size);
    SessionReply turn(Coordinate cell);
    SessionReply takeback(Coordinate cell);
    SessionReply info(const std::string& key, const std::string& value);
    SessionReply setRule(const std::string& value);
    // Chooses, places and reports our stone on the current board.
    SessionReply answerMove();
    // Makes the searching master ready while no clock runs, when it is the one that plays.
    void prepareMaster();

    MoveChooser m_chooser;
    MasterChooser m_master;
    std::shared_ptr<MasterSearch> m_search;
    // The manager's memory limit in bytes; 0: none.
    std::uint64_t m_maxMemory = 0;
    Program m_program;
    bool m_playsMaster;
    TurnLimits m_limits;
    ai::LcgRandom m_random;
    ai::SkillLevel m_skill = ai::SkillLevel::Good;
    board::WinRule m_rule = board::WinRule::FiveOrMore;
    std::optional<ManagerBoard> m_board;
    std::optional<ManagerBoard> m_pending;  // the position a BOARD block is building
};

// The single line ABOUT answers, for each program.
std::string aboutLine(Program program = Program::Standard);

}  // namespace tessarine::pbrain
