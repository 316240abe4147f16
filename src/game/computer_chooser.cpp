/*
 * Chooses the computer's move. Master moves after the first come from a search::Engine made on
 * demand and kept across moves; the opening move and the other levels use ai::chooseComputerMove.
 * ponder reuses that engine to search the position after the answer, so it does nothing until a
 * Master move has made the engine. Both searches end early once the abandon flag is set.
 */
#include "game/computer_chooser.h"

#include <algorithm>

#include "search/engine.h"

namespace tessarine::game {

namespace {

// The least a Master move searches, even when making its engine took most of the move's time.
constexpr std::chrono::milliseconds kLeastMasterSearch{50};
// Pondering gets ten times the move's time, capped by kLongestPonder: 1000 ms gives 10 s, and
// 30000 ms gives exactly the five-minute cap.
constexpr int kPonderTimesMoveTime = 10;
constexpr std::chrono::milliseconds kLongestPonder = std::chrono::minutes(5);

}  // namespace

ComputerChooser::ComputerChooser(ai::RandomSource& random) : m_random(random) {}

ComputerChooser::~ComputerChooser() = default;

board::Move ComputerChooser::choose(const ComputerPosition& position,
                                    const std::atomic<bool>* abandon) {
    // The Master opens where every level does; its search starts with the first answer.
    if (position.skill == ai::SkillLevel::Master && position.progress.movesMade > 0) {
        // A Master move on a cell that is not empty falls through to the ordinary chooser, so an
        // occupied cell is never returned.
        const board::Move cell = masterMove(position, abandon);
        if (position.board.cellAt(cell.x, cell.y) == board::CellValue::Empty) {
            return cell;
        }
    }
    return ai::chooseComputerMove(position.board, position.side, position.skill, position.progress,
                                  m_random);
}

void ComputerChooser::ponder(const ComputerPosition& position, board::Move answer,
                             const std::atomic<bool>* abandon) {
    // Nothing to ponder unless the engine exists and the answer is on an empty cell of this board.
    if (position.skill != ai::SkillLevel::Master || !m_master ||
        position.board.cellAt(answer.x, answer.y) != board::CellValue::Empty) {
        return;
    }
    // A copy, so the request's board stays as it was.
    board::Board next = position.board;
    next.setCell(answer.x, answer.y, board::markOf(position.side));
    search::SearchLimits limits;
    limits.time = std::min(kLongestPonder, position.masterTime * kPonderTimesMoveTime);
    limits.abandon = abandon;
    // The move found is discarded; the search is run for what it leaves in the engine's table.
    m_master->choose(next, board::opponent(position.side), board::WinRule::FiveOrMore, limits);
}

board::Move ComputerChooser::masterMove(const ComputerPosition& position,
                                        const std::atomic<bool>* abandon) {
    // Taken before the engine is made, so making it counts against the move: with 1000 ms and 30
    // ms spent the search gets 970 ms, and with 980 ms spent it gets the 50 ms floor.
    const auto start = std::chrono::steady_clock::now();
    if (!m_master) {
        m_master = std::make_unique<search::Engine>();
    }
    const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    search::SearchLimits limits;
    limits.time = std::max(kLeastMasterSearch, position.masterTime - spent);
    limits.abandon = abandon;
    return m_master->choose(position.board, position.side, board::WinRule::FiveOrMore, limits).move;
}

}  // namespace tessarine::game
