/*
 * Builds a ThreatScan from the bit rows the search board keeps. scanFours masks each side's four
 * rows with the rows of empty cells near stones, within the near-stones rectangle, and turns the
 * set bits into cell indices in window order. It then reads each listed cell's threat to note
 * fives, open fours and four-threes. scanThreats adds every empty near cell and the first double
 * three, and fiveCellThrough looks along the four lines through a cell for a five.
 */
#include "search/threat_scan.h"

#include <bit>
#include <cstdint>

#include "search/cell_threats.h"

namespace tessarine::search {

namespace {

// Appends the cells of the rows' bits, row by row and column by column: the window's order.
template <typename RowBits>
void appendCells(const SearchBoard& board, const SearchBoard::CellRect& rect, RowBits rowBits,
                 std::vector<int>& out) {
    for (int row = rect.firstRow; row <= rect.lastRow; ++row) {
        // `bits &= bits - 1` clears the lowest set bit, so countr_zero yields the columns in
        // rising order: 0b1010 gives column 1, then column 3.
        for (std::uint64_t bits = rowBits(row); bits != 0; bits &= bits - 1) {
            out.push_back(board.indexAt(std::countr_zero(bits), row));
        }
    }
}

}  // namespace

void scanFours(const SearchBoard& board, int side, ThreatScan& out) {
    // Every field is reset first because the same scan object is filled again from ply to ply and
    // its lists keep their old memory.
    out.ownFive = -1;
    out.otherFive = -1;
    out.otherFives = 0;
    out.ownOpenFour = -1;
    out.otherOpenFour = false;
    out.ownFourThree = -1;
    out.ownDoubleThree = -1;
    out.ownFours.clear();
    out.otherFours.clear();
    out.near.clear();
    const int other = 1 - side;
    // Every cell with a threat is near stones, so the near rows bound each list; masking with
    // them keeps the lists to near cells whatever the counts.
    const SearchBoard::CellRect& rect = board.nearStonesRect();
    // With a zero count the row pass is skipped, since no cell can carry the bit.
    if (board.fourCells(side) > 0) {
        appendCells(
            board, rect,
            [&](int row) { return board.fourRow(side, row) & board.emptyNearRow(row); },
            out.ownFours);
        for (const int index : out.ownFours) {
            const Threat threat = board.threat(index, side);
            // ownFive ends as the last five found, while the `< 0` checks keep the first open four
            // and four-three.
            if (threat == Threat::Five) {
                out.ownFive = index;
            } else if (threat == Threat::OpenFour && out.ownOpenFour < 0) {
                out.ownOpenFour = index;
            } else if (threat == Threat::FourThree && out.ownFourThree < 0) {
                out.ownFourThree = index;
            }
        }
    }
    if (board.fourCells(other) > 0) {
        appendCells(
            board, rect,
            [&](int row) { return board.fourRow(other, row) & board.emptyNearRow(row); },
            out.otherFours);
        for (const int index : out.otherFours) {
            const Threat threat = board.threat(index, other);
            if (threat == Threat::Five) {
                out.otherFive = index;
                ++out.otherFives;
            } else if (threat == Threat::OpenFour) {
                out.otherOpenFour = true;
            }
        }
    }
}

void scanThreats(const SearchBoard& board, int side, ThreatScan& out) {
    scanFours(board, side, out);
    appendCells(
        board, board.nearStonesRect(), [&](int row) { return board.emptyNearRow(row); }, out.near);
    // The count spares the pass over near cells when no double three exists; the loop stops at the
    // first in window order.
    if (board.threatCells(side, Threat::DoubleThree) > 0) {
        for (const int index : out.near) {
            if (board.threat(index, side) == Threat::DoubleThree) {
                out.ownDoubleThree = index;
                break;
            }
        }
    }
}

int fiveCellThrough(const SearchBoard& board, int index, int side) {
    for (int line = 0; line < 4; ++line) {
        const int step = board.offset(line);
        // A five through `index` reaches at most four cells from it, so distances run from -4 to
        // 4, skipping `index` itself.
        for (int distance = -4; distance <= 4; ++distance) {
            const int cell = index + distance * step;
            if (distance != 0 && board.isEmpty(cell) &&
                board.pattern(cell, line, side) == Pattern::Five) {
                return cell;
            }
        }
    }
    return -1;
}

}  // namespace tessarine::search
