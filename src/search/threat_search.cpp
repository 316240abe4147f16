#include "search/threat_search.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "search/cell_threats.h"

namespace tessarine::search {

namespace {

// The own moves of the search for fours made at each step of a search for threats, the
// attacks tried at each step, and the nodes of those searches for fours.
constexpr int kVctFourMoves = 10;
constexpr int kVctWidth = 10;
constexpr std::uint64_t kVctFourNodes = 200;

// Orders the cells by their worth to the side, best first, equals as they came: the lists are
// short, and an insertion sort needs no buffer as a stable sort does.
void sortByWorth(const SearchBoard& board, int side, std::vector<int>& cells) {
    for (std::size_t i = 1; i < cells.size(); ++i) {
        const int cell = cells[i];
        const std::int32_t worth = board.worth(cell, side);
        std::size_t j = i;
        for (; j > 0 && board.worth(cells[j - 1], side) < worth; --j) {
            cells[j] = cells[j - 1];
        }
        cells[j] = cell;
    }
}

}  // namespace

int ThreatSearch::winByFours(SearchBoard& board, int side, int movesLeft, std::uint64_t nodes,
                             int* first) {
    m_board = &board;
    m_vcfBudget = nodes;
    return vcf(side, movesLeft, first);
}

bool ThreatSearch::winByThreats(SearchBoard& board, int side, int movesLeft, std::uint64_t nodes,
                                int* first) {
    m_board = &board;
    m_vctBudget = nodes;
    return vct(side, movesLeft, first);
}

ThreatScan& ThreatSearch::scanAtLevel() {
    return m_scans[static_cast<std::size_t>(std::min(m_level, kLevels - 1))];
}

std::vector<int>& ThreatSearch::movesAtLevel() {
    return m_moves[static_cast<std::size_t>(std::min(m_level, kLevels - 1))];
}

int ThreatSearch::vcf(int side, int movesLeft, int* first) {
    if (m_vcfBudget == 0 || m_time.stopped()) {
        return 0;
    }
    --m_vcfBudget;
    if (m_time.countNode()) {
        return 0;
    }
    // Without a four of its own the side has no win by fours, whatever the opponent has.
    if (m_board->fourCells(side) == 0) {
        return 0;
    }
    ThreatScan& threats = scanAtLevel();
    scanFours(*m_board, side, threats);
    if (threats.ownFive >= 0) {
        *first = threats.ownFive;
        return 1;
    }
    if (threats.otherFives >= 2) {
        return 0;
    }
    if (threats.otherFives == 0 && threats.ownOpenFour >= 0) {
        *first = threats.ownOpenFour;
        return 2;
    }
    if (movesLeft <= 1) {
        return 0;
    }
    std::vector<int>& fours = movesAtLevel();
    fours.clear();
    if (threats.otherFives == 1) {
        // Only the block can be played, and it must itself be a four.
        if (std::find(threats.ownFours.begin(), threats.ownFours.end(), threats.otherFive) ==
            threats.ownFours.end()) {
            return 0;
        }
        fours.push_back(threats.otherFive);
    } else {
        fours = threats.ownFours;
        sortByWorth(*m_board, side, fours);
    }
    const int other = 1 - side;
    for (const int move : fours) {
        m_board->place(move, side);
        const int reply = fiveCellThrough(*m_board, move, side);
        int length = 0;
        if (reply >= 0) {
            m_board->place(reply, other);
            ++m_level;
            int next = -1;
            length = vcf(side, movesLeft - 1, &next);
            --m_level;
            m_board->undo();
        }
        m_board->undo();
        if (length > 0) {
            *first = move;
            return length + 1;
        }
        if (m_vcfBudget == 0 || m_time.stopped()) {
            break;
        }
    }
    return 0;
}

bool ThreatSearch::vct(int side, int movesLeft, int* first) {
    if (m_vctBudget == 0 || m_time.stopped()) {
        return false;
    }
    --m_vctBudget;
    if (m_time.countNode()) {
        return false;
    }
    {
        // Fours alone first: cheaper, and a win by fours needs no defence to be checked.
        m_vcfBudget = std::min<std::uint64_t>(kVctFourNodes, m_vctBudget);
        const std::uint64_t granted = m_vcfBudget;
        int vcfFirst = -1;
        const bool won = vcf(side, kVctFourMoves, &vcfFirst) > 0;
        m_vctBudget -= granted - m_vcfBudget;
        if (won) {
            *first = vcfFirst;
            return true;
        }
    }
    if (movesLeft <= 1) {
        return false;
    }
    const int other = 1 - side;
    ThreatScan& threats = scanAtLevel();
    scanThreats(*m_board, side, threats);
    if (threats.otherFives > 0) {
        return false;  // a block that is no four: the defender gains the move
    }
    const CellThreats& table = CellThreats::instance();
    std::vector<int>& attacks = movesAtLevel();
    attacks.clear();
    for (const int index : threats.near) {
        const PatternSet set = m_board->patternSet(index, side);
        if (table.makesOpenThree(set) || table.makesFour(set)) {
            attacks.push_back(index);
        }
    }
    sortByWorth(*m_board, side, attacks);
    if (attacks.size() > static_cast<std::size_t>(kVctWidth)) {
        attacks.resize(static_cast<std::size_t>(kVctWidth));
    }
    const std::vector<int> tries = attacks;  // the list is reused deeper down
    std::vector<int> defences;
    for (const int move : tries) {
        m_board->place(move, side);
        defencesTo(move, side, defences);
        bool refuted = defences.empty();
        for (const int reply : defences) {
            m_board->place(reply, other);
            ++m_level;
            int next = -1;
            const bool wins = vct(side, movesLeft - 1, &next);
            --m_level;
            m_board->undo();
            if (!wins) {
                refuted = true;
                break;
            }
        }
        m_board->undo();
        if (!refuted) {
            *first = move;
            return true;
        }
        if (m_vctBudget == 0 || m_time.stopped()) {
            break;
        }
    }
    return false;
}

void ThreatSearch::defencesTo(int move, int side, std::vector<int>& out) const {
    out.clear();
    const int five = fiveCellThrough(*m_board, move, side);
    if (five >= 0) {
        out.push_back(five);
        return;
    }
    const int other = 1 - side;
    const SearchBoard::CellRect& rect = m_board->nearStonesRect();
    for (int row = rect.firstRow; row <= rect.lastRow; ++row) {
        for (std::uint64_t bits = (m_board->fourRow(side, row) | m_board->fourRow(other, row)) &
                                  m_board->emptyNearRow(row);
             bits != 0; bits &= bits - 1) {
            out.push_back(m_board->indexAt(std::countr_zero(bits), row));
        }
    }
}

}  // namespace tessarine::search
