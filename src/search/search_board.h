#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "board/board.h"
#include "board/cell_value.h"
#include "board/move.h"
#include "board/win_rule.h"
#include "search/cell_threats.h"
#include "search/line_patterns.h"

namespace tessarine::search {

// The position the search plays on: a rectangular window of the game's board with a wall
// border, and for every cell and line the neighbourhood key and the patterns it gives, kept up
// to date stone by stone.
//
// The window is the board's stored rectangle where it holds walls (a bounded board), otherwise
// the played area with a margin; beyond it every cell is a wall, so the search plays inside it.
// Cells are addressed by index; sides by index, 0 for X and 1 for O.
class SearchBoard {
public:
    static constexpr int kPadding = 5;         // a key reads five cells each way
    static constexpr int kMargin = 5;          // empty cells kept around the played area
    static constexpr int kMaxWindowSide = 64;  // the window is capped to this many cells a side
                                               // (a row's cells are the bits of one word)

    SearchBoard(const board::Board& board, board::WinRule rule);

    int cellCount() const { return static_cast<int>(m_cells.size()); }
    // The cells inside the window, whatever they hold.
    const std::vector<int>& windowCells() const { return m_window; }

    // The window's rows and columns within two cells of a stone: every cell near stones lies
    // in it. Empty (first > last) while no stone stands.
    struct CellRect {
        int firstColumn = 0;
        int lastColumn = -1;
        int firstRow = 0;
        int lastRow = -1;
    };
    const CellRect& nearStonesRect() const { return m_nearRects.back(); }
    int indexAt(int column, int row) const {
        return (row + kPadding) * m_stride + column + kPadding;
    }
    std::uint8_t valueAt(int index) const { return m_cells[static_cast<std::size_t>(index)]; }
    bool isEmpty(int index) const { return m_cells[static_cast<std::size_t>(index)] == 0; }
    // Whether a stone of either side lies within two cells (a square of 5 by 5).
    bool isNearStones(int index) const {
        const int column = index % m_stride - kPadding;
        const int row = index / m_stride - kPadding;
        return column >= 0 && column < m_width && row >= 0 && row < m_height &&
               ((m_nearRows[static_cast<std::size_t>(row)] >> column) & 1u) != 0;
    }
    int stoneCount() const { return static_cast<int>(m_history.size()) + m_initialStones; }

    // The window's index of a board cell, or -1 off the window.
    int indexOf(board::Move cell) const;
    board::Move moveAt(int index) const;

    // `index` must be empty.
    void place(int index, int side);
    // Takes back the last stone placed.
    void undo();

    int offset(int line) const { return m_offsets[static_cast<std::size_t>(line)]; }
    Pattern pattern(int index, int line, int side) const {
        return m_patterns->atCode(lineState(index, line).code[static_cast<std::size_t>(side)]);
    }
    // The kept pattern set of an empty cell for a side.
    PatternSet patternSet(int index, int side) const {
        return m_sets[static_cast<std::size_t>(index)][static_cast<std::size_t>(side)];
    }
    Threat threat(int index, int side) const { return m_threats->threat(patternSet(index, side)); }
    std::int32_t worth(int index, int side) const {
        return m_threats->worth(patternSet(index, side));
    }

    // The same set computed from the cells alone, for checking the kept one.
    PatternSet patternSetFromScratch(int index, int side) const;

    // How many empty cells give the side this threat, and how many a four or better. Every
    // cell with a threat is near stones: the five that a four completes, or that the open four
    // an open three becomes completes, runs through an own stone within two cells of it.
    int threatCells(int side, Threat threat) const {
        return m_threatCells[static_cast<std::size_t>(side)][static_cast<std::size_t>(threat)];
    }
    int fourCells(int side) const { return m_fourCells[static_cast<std::size_t>(side)]; }
    bool hasEmptyCellNearStones() const { return m_emptyNearCells > 0; }
    // The empty cells near stones on a window row, and those where the side makes a four or
    // better: bit c stands for column c, so that a row is read in the window's order.
    std::uint64_t emptyNearRow(int row) const {
        return m_emptyNearRows[static_cast<std::size_t>(row)];
    }
    std::uint64_t fourRow(int side, int row) const {
        return m_fourRows[static_cast<std::size_t>(side)][static_cast<std::size_t>(row)];
    }

    // The side's total value over all empty cells of the window minus the other side's.
    std::int32_t balance(int side) const {
        return m_total[static_cast<std::size_t>(side)] -
               m_total[static_cast<std::size_t>(1 - side)];
    }
    // The side's total value over all empty cells of the window.
    std::int32_t total(int side) const { return m_total[static_cast<std::size_t>(side)]; }
    std::uint64_t hash() const { return m_hash; }

private:
    void refresh(int index);
    // Re-reads one line of an empty cell after a stone changed its codes, keeps the sides'
    // totals and threat counts up to date with it, and logs what it changed for the take-back.
    void refreshLine(int index, int line);
    void account(int index, int sign);
    // Keeps the threat counts and four rows as an empty cell's set for the side changes.
    void noteThreatChange(int index, int side, PatternSet before, PatternSet after);
    // Sets a four row's bit, noting the word it had for the stone's taking back.
    void setFourBit(int side, int column, int row, bool on);
    // Counts the threats of an empty cell in (`sign` +1) or out (-1) of the kept totals.
    void countThreats(int index, int sign);
    static void setBit(std::vector<std::uint64_t>& rows, int column, int row, bool on);
    // The window's columns within two of `column`, as a row's bits.
    std::uint64_t columnsAround(int column) const;
    // Marks the cells within two of a stone at (`column`, `row`) as near stones and brings the
    // rows of empty cells near stones up to date; the stone's filled bit must be set already.
    void markNear(int column, int row);
    // The rectangle `rect` grown to take in the cells within two of the stone at `index`.
    CellRect grownAround(CellRect rect, int index) const;

    const LinePatterns* m_patterns;
    const CellThreats* m_threats;
    std::int32_t m_originX = 0;  // the board cell of window column 0, row 0
    std::int32_t m_originY = 0;
    int m_width = 0;
    int m_height = 0;
    int m_stride = 0;
    // The cells whose codes a stone changes along each line, as offsets from it, with the
    // weight of the stone's digit in their codes: as far each way as the codes reach.
    struct Spoke {
        int offset = 0;
        int weight = 0;
    };
    std::array<std::array<Spoke, 10>, 4> m_spokes{};
    std::size_t m_spokeCount = 0;
    std::span<const Spoke> spokes(int line) const {
        return {m_spokes[static_cast<std::size_t>(line)].data(), m_spokeCount};
    }
    std::array<int, 4> m_offsets{};
    std::vector<std::uint8_t> m_cells;
    // What a cell's line reads for each side, and the pattern an empty cell was last given
    // from it; together, as a stone changes both.
    struct LineState {
        std::array<LineCode, 2> code{};
        std::array<Pattern, 2> pattern{};
    };
    LineState& lineState(int index, int line) {
        return m_lines[static_cast<std::size_t>(index) * 4 + static_cast<std::size_t>(line)];
    }
    const LineState& lineState(int index, int line) const {
        return m_lines[static_cast<std::size_t>(index) * 4 + static_cast<std::size_t>(line)];
    }

    std::vector<LineState> m_lines;                 // four per cell
    std::vector<std::array<PatternSet, 2>> m_sets;  // per cell, a set for each side
    // Per window row, the cells within two of a stone and the cells that are not empty (stones,
    // and the walls a board may hold inside the window): a stone sets and its taking back
    // restores five words of the first rather than counting 25 cells.
    std::vector<std::uint64_t> m_nearRows;
    std::vector<std::uint64_t> m_filledRows;
    std::vector<int> m_window;
    std::array<std::vector<std::uint64_t>, 2> m_zobrist;
    std::array<std::int32_t, 2> m_total{};
    std::array<std::array<int, kThreatKinds>, 2> m_threatCells{};
    std::array<int, 2> m_fourCells{};
    int m_emptyNearCells = 0;
    std::vector<std::uint64_t> m_emptyNearRows;  // one per window row
    std::array<std::vector<std::uint64_t>, 2> m_fourRows;
    std::uint64_t m_hash = 0;
    // What a stone changed, for its taking back: the totals and counts as they were, and how
    // far the logs of changed lines and four-row words reached before it.
    struct PlacedStone {
        int index = 0;
        std::array<std::int32_t, 2> total{};
        std::array<std::array<int, kThreatKinds>, 2> threatCells{};
        std::array<int, 2> fourCells{};
        std::size_t lineChanges = 0;
        std::size_t fourWordChanges = 0;
        int column = 0;
        int row = 0;
        int emptyNearCells = 0;
        std::array<std::uint64_t, 5> nearWords{};  // rows row - 2 on, those inside the window
    };
    struct LineChange {
        int index = 0;
        int line = 0;
        std::array<Pattern, 2> pattern{};
        std::array<PatternSet, 2> set{};
    };
    struct FourWordChange {
        int side = 0;
        int row = 0;
        std::uint64_t word = 0;
    };
    std::vector<PlacedStone> m_history;
    std::vector<LineChange> m_lineChanges;
    std::vector<FourWordChange> m_fourWordChanges;
    // The near-stones rectangle before each placed stone, and now.
    std::vector<CellRect> m_nearRects;
    int m_initialStones = 0;
};

}  // namespace tessarine::search
