// The root of the master's search: what a position forces or allows without a search, and the
// moves the search is left to choose among.

#include <algorithm>
#include <limits>

#include "search/engine.h"

namespace tessarine::search {

namespace {

// Wins by fours at the root: how many own moves and nodes. The search's leaves do without:
// looking for them there cost more depth than it found wins.
constexpr int kRootVcfMoves = 14;
constexpr std::uint64_t kRootVcfNodes = 20000;
// Wins by threes and fours, at the root only: own moves and nodes.
constexpr int kRootVctMoves = 7;
constexpr std::uint64_t kRootVctNodes = 3000;
// The node budgets above fit a move of this many milliseconds; a longer move multiplies them,
// up to kMostBudgetTimes, so that more time finds longer wins.
constexpr std::int64_t kBudgetMoveMs = 100;
constexpr std::int64_t kMostBudgetTimes = 50;
// The moves searched at the root.
constexpr int kRootWidth = 24;
// The root's searches for wins by threats may take this share (1/n) of the time; the rest is
// the main search's.
constexpr int kThreatTimeDivisor = 4;

// The centre, or the empty cell nearest to it; -1 when no cell is empty.
int nearestToCentre(const SearchBoard& position) {
    int bestCell = -1;
    std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
    for (const int index : position.windowCells()) {
        if (!position.isEmpty(index)) {
            continue;
        }
        const board::Move cell = position.moveAt(index);
        const std::int64_t distance = std::int64_t{cell.x} * cell.x + std::int64_t{cell.y} * cell.y;
        if (distance < bestDistance) {
            bestDistance = distance;
            bestCell = index;
        }
    }
    return bestCell;
}

}  // namespace

void Engine::scaleThreatBudgets(std::chrono::milliseconds time) {
    const auto times = static_cast<std::uint64_t>(
        std::clamp<std::int64_t>(time.count() / kBudgetMoveMs, 1, kMostBudgetTimes));
    m_vcfNodes = kRootVcfNodes * times;
    m_vctNodes = kRootVctNodes * times;
}

std::optional<int> Engine::answerWithoutSearch(int me, SearchReport& report) {
    ThreatScan& threats = m_stack.scan(0);
    scanThreats(*m_board, me, threats);
    if (threats.near.empty()) {
        return nearestToCentre(*m_board);
    }
    if (threats.ownFive >= 0) {
        report.score = kWinScore - 1;
        report.forcedWin = true;
        return threats.ownFive;
    }
    if (threats.otherFives > 0) {
        if (threats.otherFives >= 2) {
            report.score = -(kWinScore - 2);
        }
        return threats.otherFive;
    }
    if (threats.ownOpenFour >= 0) {
        report.score = kWinScore - 3;
        report.forcedWin = true;
        return threats.ownOpenFour;
    }
    int first = -1;
    if (const int length = m_threats.winByFours(*m_board, me, kRootVcfMoves, m_vcfNodes, &first);
        length > 0 && first >= 0) {
        report.score = kWinScore - (2 * length - 1);
        report.forcedWin = true;
        return first;
    }
    m_time.narrowTo(kThreatTimeDivisor);
    first = -1;
    if (m_threats.winByThreats(*m_board, me, kRootVctMoves, m_vctNodes, &first) && first >= 0 &&
        !m_time.stopped()) {
        report.score = kWinThreshold;
        report.forcedWin = true;
        return first;
    }
    return std::nullopt;
}

std::vector<int> Engine::rootMoves(int me) {
    std::vector<int> moves;
    ThreatScan& threats = m_stack.scan(0);
    scanThreats(*m_board, me, threats);
    m_picker.pick(*m_board, me, -1, m_stack.killers(0), threats, kRootWidth, moves);
    keepMovesStoppingFours(me, moves);
    if (moves.size() > 1 && !m_time.stopped()) {
        keepMovesStoppingThreats(me, moves);
    }
    if (moves.empty()) {
        moves = threats.near;
    }
    return moves;
}

// When the opponent has a win by fours, the moves that stop it replace the picker's, best for
// both sides first.
void Engine::keepMovesStoppingFours(int me, std::vector<int>& moves) {
    const int other = 1 - me;
    int first = -1;
    if (m_threats.winByFours(*m_board, other, kRootVcfMoves, m_vcfNodes, &first) <= 0 ||
        m_time.stopped()) {
        return;
    }
    const std::vector<int> candidates = m_stack.scan(0).near;
    std::vector<int> saving;
    for (const int move : candidates) {
        m_board->place(move, me);
        int reply = -1;
        const bool stillLost =
            m_threats.winByFours(*m_board, other, kRootVcfMoves, m_vcfNodes / 8, &reply) > 0;
        m_board->undo();
        if (!stillLost) {
            saving.push_back(move);
        }
        if (m_time.stopped()) {
            break;
        }
    }
    if (saving.empty() || m_time.stopped()) {
        return;
    }
    std::stable_sort(saving.begin(), saving.end(), [this, me, other](int a, int b) {
        return m_board->worth(a, me) + m_board->worth(a, other) >
               m_board->worth(b, me) + m_board->worth(b, other);
    });
    if (saving.size() > static_cast<std::size_t>(kRootWidth)) {
        saving.resize(static_cast<std::size_t>(kRootWidth));
    }
    moves = saving;
}

// Likewise for a win by threes and fours, checked on the moves worth searching and the
// opponent's first move of its win.
void Engine::keepMovesStoppingThreats(int me, std::vector<int>& moves) {
    const int other = 1 - me;
    int first = -1;
    if (!m_threats.winByThreats(*m_board, other, kRootVctMoves, m_vctNodes, &first) ||
        m_time.stopped()) {
        return;
    }
    std::vector<int> candidates = moves;
    if (first >= 0 && std::find(candidates.begin(), candidates.end(), first) == candidates.end()) {
        candidates.push_back(first);
    }
    std::vector<int> saving;
    for (const int move : candidates) {
        m_board->place(move, me);
        int reply = -1;
        const bool stillLost =
            m_threats.winByThreats(*m_board, other, kRootVctMoves, m_vctNodes / 10, &reply);
        m_board->undo();
        if (m_time.stopped()) {
            break;
        }
        if (!stillLost) {
            saving.push_back(move);
        }
    }
    if (!saving.empty() && !m_time.stopped()) {
        moves = saving;
    }
}

}  // namespace tessarine::search
