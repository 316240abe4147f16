#pragma once

#include <vector>

#include "search/search_board.h"

namespace tessarine::search {

// The forcing facts of a position for the side to move, read from the rows of empty cells near
// stones and of four cells that the search board keeps. Lists run in the window's order, row by
// row. Cells are the search board's indices; -1 stands for none.
struct ThreatScan {
    int ownFive = -1;            // where the side to move makes five
    int otherFive = -1;          // where the opponent would make five (the last one found)
    int otherFives = 0;          // how many cells the opponent would make five on
    int ownOpenFour = -1;        // the first cell where the side to move makes an open four
    bool otherOpenFour = false;  // whether the opponent could make an open four
    int ownFourThree = -1;       // the first cell where the side to move makes a four and a three
    int ownDoubleThree = -1;     // the first cell where it makes two open threes
    std::vector<int> ownFours;   // where the side to move makes a four or five
    std::vector<int> otherFours;
    std::vector<int> near;  // every empty cell near a stone
};

// Fills `out` for `side` to move; its lists keep their memory from scan to scan.
void scanThreats(const SearchBoard& board, int side, ThreatScan& out);
// The same but for `near` and `ownDoubleThree`, left empty: the facts about fours alone, which
// take a pass over the few four cells only.
void scanFours(const SearchBoard& board, int side, ThreatScan& out);

// The empty cell where `side` makes five along a line through `index`; -1 when there is none.
int fiveCellThrough(const SearchBoard& board, int index, int side);

}  // namespace tessarine::search
