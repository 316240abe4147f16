#include "pbrain/brain_session.h"

#include <charconv>
#include <utility>

#include "board/victory.h"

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

std::string aboutLine() {
    return "name=\"tessarine\", version=\"" TESSARINE_VERSION
           "\", author=\"Tessarine team\", country=\"-\"";
}

BrainSession::BrainSession(std::uint32_t seed, MoveChooser chooser)
    : m_chooser(std::move(chooser)), m_random(seed) {}

SessionReply BrainSession::handleLine(std::string_view line) {
    if (m_pending) {
        return handleBoardLine(line);
    }
    return handleCommand(parseCommand(line));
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
            return reply(aboutLine());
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
    // Other field values mark stones of other rules (such as a continued game); they are not ours
    // to play with.
    if (entry.field == 1) {
        m_pending->place(entry.cell, Stone::Own);
    } else if (entry.field == 2) {
        m_pending->place(entry.cell, Stone::Opponent);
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
    if (key == "tessarine_level") {
        const auto level = parseWhole<int>(value);
        if (!level || *level < 0 || *level > 2) {
            return error("tessarine_level must be 0 (Easy), 1 (Normal) or 2 (Good)");
        }
        m_skill = static_cast<ai::SkillLevel>(*level);
    } else if (key == "tessarine_seed") {
        const auto seed = parseWhole<std::uint32_t>(value);
        if (!seed) {
            return error("tessarine_seed must be a whole number from 0 to 4294967295");
        }
        m_random = ai::LcgRandom(*seed);
    }
    // The manager's own keys (time limits, memory, rule, ...) do not change how we play.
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
    const std::vector<Coordinate>& order = managerBoard.placementOrder();
    ai::GameProgress progress;
    progress.movesMade = static_cast<std::int32_t>(order.size());
    if (!order.empty()) {
        progress.firstMove = managerBoard.toBoardCell(order.front());
    }

    const board::Board position = managerBoard.toBoard(side);
    const board::Move choice = m_chooser(position, side, m_skill, progress, m_random);

    // The walls around the board should make a bad answer impossible; should one come anyway,
    // the manager gets an error rather than an illegal move.
    const std::optional<Coordinate> cell = managerBoard.fromBoardCell(choice);
    if (!cell || managerBoard.stoneAt(*cell) != Stone::None) {
        return error("internal: the computer chose our cell " + std::to_string(choice.x) + "," +
                     std::to_string(choice.y) + ", which is not an empty cell of the board");
    }
    managerBoard.place(*cell, Stone::Own);
    return reply(cellText(*cell));
}

}  // namespace tessarine::pbrain
