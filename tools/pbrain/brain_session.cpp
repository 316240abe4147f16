#include "pbrain/brain_session.h"

#include <charconv>
#include <cstdint>
#include <utility>

#include "board/victory.h"
#include "pbrain/input_lines.h"
#include "search/engine.h"

namespace tessarine::pbrain {
namespace {

SessionReply reply(std::string line) {
    SessionReply result;
    result.lines.push_back(std::move(line));
    return result;
}

SessionReply error(const std::string& reason) {
    return reply("ERROR " + reason);
}

// Managers show or log a MESSAGE and never take it for an answer.
SessionReply message(const std::string& text) {
    return reply("MESSAGE " + text);
}

// The report on an INFO value we cannot use and therefore ignore.
SessionReply ignoredInfo(const std::string& key, const std::string& value,
                         const std::string& reason) {
    return message("INFO " + printableExcerpt(key) + " '" + printableExcerpt(value) +
                   "' ignored: " + reason);
}

SessionReply noBoard() {
    return error("no board yet: send START or RECTSTART first");
}

std::string cellText(Coordinate cell) {
    return std::to_string(cell.x) + "," + std::to_string(cell.y);
}

std::string sizeText(BoardSize size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

std::string offBoard(const ManagerBoard& board, Coordinate cell) {
    return "cell " + cellText(cell) + " is off the " + sizeText(board.size()) + " board";
}

// Why a cell cannot take a new stone, or nothing when it can.
std::optional<std::string> placementProblem(const ManagerBoard& board, Coordinate cell) {
    if (!board.contains(cell)) {
        return offBoard(board, cell);
    }
    if (board.stoneAt(cell) != Stone::None) {
        return "cell " + cellText(cell) + " is already taken";
    }
    return std::nullopt;
}

template <typename Number>
std::optional<Number> parseWhole(const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [next, problem] = std::from_chars(text.data(), end, value);
    if (text.empty() || problem != std::errc{} || next != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string aboutLine(Program program) {
    if (program == Program::Master) {
        return "name=\"Tessarine Master\", version=\"" TESSARINE_VERSION
               "\", author=\"Tessarine team\", country=\"-\"";
    }
    return "name=\"tessarine\", version=\"" TESSARINE_VERSION
           "\", author=\"Tessarine team\", country=\"-\"";
}

std::string searchSummary(const search::SearchReport& report, std::chrono::milliseconds spent) {
    if (report.depth == 0 && report.nodes == 0 && report.score < search::kWinThreshold &&
        report.score > -search::kWinThreshold) {
        // The opening move, or the one cell that blocks a four: nothing to search.
        return "no search needed, " + std::to_string(spent.count()) + " ms";
    }
    // A forced result found before the first full depth (a five to make or to stop, or a win
    // by fours at the root) has no depth worth telling.
    std::string text = report.depth > 0 ? "depth " + std::to_string(report.depth) + ", " : "";
    if (report.score >= search::kWinThreshold) {
        text += "a forced win";
    } else if (report.score <= -search::kWinThreshold) {
        text += "a forced loss";
    } else {
        text += "score " + std::string(report.score > 0 ? "+" : "") + std::to_string(report.score);
    }
    text +=
        ", " + std::to_string(report.nodes) + " nodes in " + std::to_string(spent.count()) + " ms";
    return text;
}

BrainSession::BrainSession(std::uint32_t seed, MoveChooser chooser, Program program,
                           MasterChooser master)
    : m_chooser(std::move(chooser)),
      m_master(std::move(master)),
      m_program(program),
      m_playsMaster(program == Program::Master),
      m_random(seed) {
    if (!m_master) {
        m_search = std::make_shared<MasterSearch>();
        m_master = [search = m_search](const board::Board& position, board::Side side,
                                       board::WinRule rule, MoveTime time) {
            return search->choose(position, side, rule, time);
        };
    }
}

void BrainSession::prepareMaster() {
    if (m_search && m_playsMaster && m_board) {
        m_search->prepare(m_maxMemory);
    }
}

SessionReply BrainSession::handleLine(std::string_view line) {
    if (m_pending) {
        return handleBoardLine(line);
    }
    return handleCommand(parseCommand(line));
}

SessionReply BrainSession::refuseOverlongLine() const {
    return error("line too long: more than " + std::to_string(kMaxInputLine) +
                 " bytes, skipped to its end");
}

SessionReply BrainSession::handleCommand(const BrainCommand& command) {
    switch (command.kind) {
        case CommandKind::Blank:
            return {};
        case CommandKind::Start:
        case CommandKind::RectStart:
            return start(command.size);
        case CommandKind::Begin:
            if (!m_board) {
                return noBoard();
            }
            return answerMove();
        case CommandKind::Turn:
            return turn(command.cell);
        case CommandKind::Board:
            if (!m_board) {
                return noBoard();
            }
            m_pending.emplace(m_board->size());
            return {};
        case CommandKind::Info:
            return info(command.key, command.value);
        case CommandKind::Takeback:
            return takeback(command.cell);
        case CommandKind::Restart:
            if (!m_board) {
                return noBoard();
            }
            m_board->clear();
            return reply("OK");
        case CommandKind::About:
            return reply(aboutLine(m_program));
        case CommandKind::End: {
            SessionReply result;
            result.endSession = true;
            return result;
        }
        case CommandKind::Unknown:
            return reply("UNKNOWN " + command.detail);
        case CommandKind::Malformed:
            return error(command.detail);
    }
    return error("unhandled command");
}

SessionReply BrainSession::handleBoardLine(std::string_view line) {
    const BoardLine entry = parseBoardLine(line);
    switch (entry.kind) {
        case BoardLineKind::Blank:
            return {};
        case BoardLineKind::Malformed:
            return error(entry.detail);
        case BoardLineKind::End: {
            SessionReply result;
            result.endSession = true;
            return result;
        }
        case BoardLineKind::Done:
            m_board = std::move(m_pending);
            m_pending.reset();
            return answerMove();
        case BoardLineKind::Stone:
            break;
    }
    if (const auto problem = placementProblem(*m_pending, entry.cell)) {
        return error(*problem);
    }
    // Field 3 is a stone of a continuous game that already stands in a won line: taken, but
    // nobody's. Fields the protocol does not define are left out, as they always were.
    if (entry.field == 1) {
        m_pending->place(entry.cell, Stone::Own);
    } else if (entry.field == 2) {
        m_pending->place(entry.cell, Stone::Opponent);
    } else if (entry.field == 3) {
        m_pending->place(entry.cell, Stone::Blocked);
    }
    return {};
}

SessionReply BrainSession::start(BoardSize size) {
    if (!ManagerBoard::isPlayableSize(size)) {
        return error("unsupported board size " + sizeText(size) + ": each side must be 1 to " +
                     std::to_string(ManagerBoard::kMaxSide) + " and one at least " +
                     std::to_string(board::winLength));
    }
    m_board.emplace(size);
    prepareMaster();
    return reply("OK");
}

SessionReply BrainSession::turn(Coordinate cell) {
    if (!m_board) {
        return noBoard();
    }
    if (const auto problem = placementProblem(*m_board, cell)) {
        return error(*problem);
    }
    m_board->place(cell, Stone::Opponent);
    return answerMove();
}

SessionReply BrainSession::takeback(Coordinate cell) {
    if (!m_board) {
        return noBoard();
    }
    if (!m_board->contains(cell)) {
        return error(offBoard(*m_board, cell));
    }
    if (m_board->stoneAt(cell) == Stone::None) {
        return error("no stone at " + cellText(cell));
    }
    m_board->remove(cell);
    return reply("OK");
}

SessionReply BrainSession::info(const std::string& key, const std::string& value) {
    if (key.empty()) {
        return message("INFO without a key ignored");
    }
    if (key == "tessarine_level") {
        const auto level = parseWhole<int>(value);
        if (!level || *level < 0 || *level > 3) {
            return ignoredInfo(key, value,
                               "the level is 0 (Easy), 1 (Normal), 2 (Good) or 3 (Master)");
        }
        m_playsMaster = *level == 3;
        if (!m_playsMaster) {
            m_skill = static_cast<ai::SkillLevel>(*level);
        }
        prepareMaster();
        return {};
    }
    if (key == "tessarine_seed") {
        if (const auto seed = parseWhole<std::uint32_t>(value)) {
            m_random = ai::LcgRandom(*seed);
            return {};
        }
        return ignoredInfo(key, value, "the seed is a whole number from 0 to 4294967295");
    }
    if (key == "rule") {
        return setRule(value);
    }
    // The built-in levels answer in milliseconds whatever the limits; the master thinks for as
    // long as they allow. A value that is no limit at all is worth telling the manager's log.
    if (key == "timeout_turn" || key == "timeout_match" || key == "time_left" ||
        key == "max_memory") {
        const auto amount = parseWhole<std::int64_t>(value);
        if (!amount || *amount < 0) {
            return ignoredInfo(key, value, "not a whole number from 0 up");
        }
        if (key == "timeout_turn") {
            m_limits.timeoutTurn = amount;
        } else if (key == "timeout_match") {
            m_limits.timeoutMatch = amount;
        } else if (key == "time_left") {
            m_limits.timeLeft = amount;
        } else {
            m_maxMemory = static_cast<std::uint64_t>(*amount);
            prepareMaster();
        }
        return {};
    }
    if (key == "game_type") {
        const auto type = parseWhole<int>(value);
        if (!type || *type < 0 || *type > 3) {
            return ignoredInfo(key, value, "the game type is 0, 1, 2 or 3");
        }
        return {};
    }
    // Other keys (evaluate, folder, and whatever a manager adds) are not ours to use.
    return {};
}

SessionReply BrainSession::setRule(const std::string& value) {
    // Bit 0 asks for exactly five; bit 1 for a continuous game, whose won lines come as field 3
    // of BOARD and need nothing more of us. Any other bit (renju, caro, ...) is a rule we do
    // not play.
    constexpr std::uint32_t kExactlyFive = 1;
    constexpr std::uint32_t kContinuous = 2;
    const auto rule = parseWhole<std::uint32_t>(value);
    if (!rule) {
        return ignoredInfo("rule", value, "not a whole number from 0 up");
    }
    m_rule = (*rule & kExactlyFive) != 0 ? board::WinRule::ExactlyFive : board::WinRule::FiveOrMore;
    if ((*rule & ~(kExactlyFive | kContinuous)) != 0) {
        return message("rule " + std::to_string(*rule) +
                       " is not played here: only five or more in a row (rule 0) or exactly " +
                       "five (rule 1); playing " +
                       (m_rule == board::WinRule::ExactlyFive ? "exactly five" : "five or more"));
    }
    return {};
}

SessionReply BrainSession::answerMove() {
    ManagerBoard& managerBoard = *m_board;
    if (managerBoard.isFull()) {
        return error("no empty cell left on the board");
    }
    // X always opens, so with as many stones on each side it is X's turn.
    const board::Side side = managerBoard.count(Stone::Own) == managerBoard.count(Stone::Opponent)
                                 ? board::Side::X
                                 : board::Side::O;
    // A blocked stone counts as a stone played: the opening rules then never aim at a cell that
    // is taken, such as the centre of a continued game.
    const std::vector<Coordinate>& order = managerBoard.placementOrder();
    ai::GameProgress progress;
    progress.movesMade = static_cast<std::int32_t>(order.size());
    if (!order.empty()) {
        progress.firstMove = managerBoard.toBoardCell(order.front());
    }

    const board::Board position = managerBoard.toBoard(side);
    SessionReply answer;
    board::Move choice;
    if (m_playsMaster) {
        const auto started = std::chrono::steady_clock::now();
        const search::SearchReport report = m_master(position, side, m_rule, moveTime(m_limits));
        const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - started);
        // Managers log a MESSAGE and engine boards show it: what the search saw.
        answer.lines.push_back("MESSAGE " + searchSummary(report, spent));
        choice = report.move;
    } else {
        choice = m_chooser(position, side, m_skill, progress, m_random, m_rule);
    }

    // The walls around the board should make a bad answer impossible; should one come anyway,
    // the manager gets an error rather than an illegal move.
    const std::optional<Coordinate> cell = managerBoard.fromBoardCell(choice);
    if (!cell || managerBoard.stoneAt(*cell) != Stone::None) {
        return error("internal: the computer chose our cell " + std::to_string(choice.x) + "," +
                     std::to_string(choice.y) + ", which is not an empty cell of the board");
    }
    managerBoard.place(*cell, Stone::Own);
    answer.lines.push_back(cellText(*cell));
    return answer;
}

}  // namespace tessarine::pbrain
