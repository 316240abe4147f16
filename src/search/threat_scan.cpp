#include "search/threat_scan.h"

#include "search/cell_threats.h"

namespace tessarine::search {

namespace {

void noteCell(const SearchBoard& board, const CellThreats& threats, int index, int side,
              ThreatScan& out) {
    const int other = 1 - side;
    out.near.push_back(index);
    const PatternSet own = board.patternSet(index, side);
    const PatternSet theirs = board.patternSet(index, other);
    if (threats.makesFour(own)) {
        const Threat threat = threats.threat(own);
        if (threat == Threat::Five) {
            out.ownFive = index;
        } else if (threat == Threat::OpenFour && out.ownOpenFour < 0) {
            out.ownOpenFour = index;
        } else if (threat == Threat::FourThree && out.ownFourThree < 0) {
            out.ownFourThree = index;
        }
        out.ownFours.push_back(index);
    } else if (out.ownDoubleThree < 0 && threats.threat(own) == Threat::DoubleThree) {
        out.ownDoubleThree = index;
    }
    if (threats.makesFour(theirs)) {
        const Threat threat = threats.threat(theirs);
        if (threat == Threat::Five) {
            out.otherFive = index;
            ++out.otherFives;
        } else if (threat == Threat::OpenFour) {
            out.otherOpenFour = true;
        }
        out.otherFours.push_back(index);
    }
}

}  // namespace

void scanThreats(const SearchBoard& board, int side, ThreatScan& out) {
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
    // Row by row, as the window's cells run, so that the cells come in the same order.
    const CellThreats& threats = CellThreats::instance();
    const SearchBoard::CellRect& rect = board.nearStonesRect();
    for (int row = rect.firstRow; row <= rect.lastRow; ++row) {
        for (int column = rect.firstColumn; column <= rect.lastColumn; ++column) {
            const int index = board.indexAt(column, row);
            if (board.isEmpty(index) && board.isNearStones(index)) {
                noteCell(board, threats, index, side, out);
            }
        }
    }
}

int fiveCellThrough(const SearchBoard& board, int index, int side) {
    for (int line = 0; line < 4; ++line) {
        const int step = board.offset(line);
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
