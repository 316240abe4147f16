/*
 * Holds the board the search plays on: a padded window of cells around the stones, with a base-3
 * code of the neighbours for every cell, line and side, from which the cell's patterns, pattern
 * set and threat class follow by lookup. place() updates only the codes its stone reaches and
 * refreshes the empty cells whose patterns change, logging each change. undo() reverses the last
 * place() from that log and from a snapshot of totals and counts, so calls must nest. It also
 * keeps an xor hash of fixed per-cell keys, per-row bitsets of filled cells, near cells and
 * four-threat cells, and a stack of rectangles around the stones.
 */
#include "search/search_board.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "ai/board_snapshot.h"

namespace tessarine::search {
namespace {

// A fixed key per board cell and side, so that a position hashes the same whatever window it
// is seen through and the transposition table stays valid from move to move.
std::uint64_t cellKey(std::int32_t x, std::int32_t y, int side) {
    // Mixes x, y and the side into one word and scrambles it with xor-shift-multiply rounds, so
    // that neighbouring cells and the two sides get unrelated keys.
    std::uint64_t z = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) ^
                      static_cast<std::uint32_t>(y) ^
                      (static_cast<std::uint64_t>(side + 1) * 0x9E3779B97F4A7C15ull);
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

struct Span {
    std::int32_t low = std::numeric_limits<std::int32_t>::max();
    std::int32_t high = std::numeric_limits<std::int32_t>::min();
    void add(std::int32_t v) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
};

// Narrows [low, high] to at most `cap` cells around the middle of `focus`.
void capSpan(std::int64_t& low, std::int64_t& high, const Span& focus, int cap) {
    // For example, low -10, high 90 and cap 64 with focus -3..83 give middle 40, so low becomes 8
    // and high 71.
    if (high - low + 1 <= cap) {
        return;
    }
    const std::int64_t middle = (std::int64_t{focus.low} + focus.high) / 2;
    low = std::max(low, middle - cap / 2);
    high = low + cap - 1;
}

}  // namespace

SearchBoard::SearchBoard(const board::Board& board, board::WinRule rule)
    : m_patterns(&LinePatterns::forRule(rule)), m_threats(&CellThreats::instance()) {
    const ai::BoardSnapshot snapshot(board);
    Span xs;
    Span ys;
    const bool walls = board.outsideValue() == board::CellValue::Wall;
    for (std::int32_t y = board.minY(); y <= board.maxY(); ++y) {
        for (std::int32_t x = board.minX(); x <= board.maxX(); ++x) {
            const board::CellValue value = snapshot.at(x, y);
            if (value == board::CellValue::X || value == board::CellValue::O) {
                xs.add(x);
                ys.add(y);
            }
        }
    }
    // With no stone at all, the window is built around (0, 0).
    if (xs.low > xs.high) {
        xs.add(0);
        ys.add(0);
    }
    // A board walled all round is played whole; an open one around its stones, where a
    // margin keeps the lines near the edge of play open.
    std::int64_t lowX = walls ? board.minX() : std::int64_t{xs.low} - kMargin;
    std::int64_t highX = walls ? board.maxX() : std::int64_t{xs.high} + kMargin;
    std::int64_t lowY = walls ? board.minY() : std::int64_t{ys.low} - kMargin;
    std::int64_t highY = walls ? board.maxY() : std::int64_t{ys.high} + kMargin;
    // Either way the window keeps at most kMaxWindowSide columns and rows, placed around the
    // middle of the stones when it must shrink.
    capSpan(lowX, highX, xs, kMaxWindowSide);
    capSpan(lowY, highY, ys, kMaxWindowSide);
    m_originX = static_cast<std::int32_t>(lowX);
    m_originY = static_cast<std::int32_t>(lowY);
    m_width = static_cast<int>(highX - lowX + 1);
    m_height = static_cast<int>(highY - lowY + 1);
    // The padding lets a line be read past the window's edge without bounds checks; the four
    // offsets step along the row, the column and the two diagonals.
    m_stride = m_width + 2 * kPadding;
    m_offsets = {1, m_stride, m_stride + 1, m_stride - 1};
    const int reach = m_patterns->reach();
    for (std::size_t line = 0; line < 4; ++line) {
        std::size_t count = 0;
        for (int distance = -reach; distance <= reach; ++distance) {
            if (distance != 0) {
                // Seen from the cell `distance` steps away, a stone here is at -distance.
                m_spokes[line][count++] = {distance * m_offsets[line],
                                           m_patterns->codeWeight(-distance)};
            }
        }
        // The count is the same for every line: twice the reach, so 8 or 10.
        m_spokeCount = count;
    }

    const std::size_t count =
        static_cast<std::size_t>(m_stride) * static_cast<std::size_t>(m_height + 2 * kPadding);
    // Every cell starts as a wall (3), so the padding blocks lines as a board edge does; window
    // cells are overwritten below.
    m_cells.assign(count, 3);
    m_sets.assign(count, {0, 0});
    m_lines.assign(count * 4, LineState{});
    m_emptyNearRows.assign(static_cast<std::size_t>(m_height), 0);
    m_nearRows.assign(static_cast<std::size_t>(m_height), 0);
    m_filledRows.assign(static_cast<std::size_t>(m_height), 0);
    for (auto& rows : m_fourRows) {
        rows.assign(static_cast<std::size_t>(m_height), 0);
    }
    for (int side = 0; side < 2; ++side) {
        m_zobrist[static_cast<std::size_t>(side)].assign(count, 0);
    }
    for (int row = 0; row < m_height; ++row) {
        for (int column = 0; column < m_width; ++column) {
            const int index = (row + kPadding) * m_stride + column + kPadding;
            const std::int32_t x = m_originX + column;
            const std::int32_t y = m_originY + row;
            m_cells[static_cast<std::size_t>(index)] =
                static_cast<std::uint8_t>(snapshot.at(x, y)) & 3u;
            m_window.push_back(index);
            if (m_cells[static_cast<std::size_t>(index)] != 0) {
                // Walls count as filled too, so they are never taken for empty near cells.
                setBit(m_filledRows, column, row, true);
            }
            for (int side = 0; side < 2; ++side) {
                m_zobrist[static_cast<std::size_t>(side)][static_cast<std::size_t>(index)] =
                    cellKey(x, y, side);
            }
        }
    }
    // place() keeps the codes of every cell current, occupied or not, so they are built here for
    // all window cells.
    for (const int index : m_window) {
        const std::uint8_t value = m_cells[static_cast<std::size_t>(index)];
        for (int line = 0; line < 4; ++line) {
            LineState& state = lineState(index, line);
            for (int step = -reach; step <= reach; ++step) {
                if (step == 0) {
                    continue;
                }
                const std::uint8_t neighbour =
                    m_cells[static_cast<std::size_t>(index + step * m_offsets[line])];
                const LineCode weight = m_patterns->codeWeight(step);
                for (std::size_t side = 0; side < 2; ++side) {
                    // A padding or wall neighbour (3) is never side+1, so it is blocked (2) for
                    // both sides.
                    const int digit = neighbour == 0 ? 0 : (neighbour == side + 1 ? 1 : 2);
                    state.code[side] = static_cast<LineCode>(state.code[side] + digit * weight);
                }
            }
        }
        if (value == 1 || value == 2) {
            ++m_initialStones;
            m_hash ^= m_zobrist[value - 1u][static_cast<std::size_t>(index)];
            markNear(index % m_stride - kPadding, index / m_stride - kPadding);
        }
    }
    CellRect rect;
    for (const int index : m_window) {
        // Only empty cells carry patterns, a value in the totals and a threat class; stones only
        // widen the rectangle.
        if (isEmpty(index)) {
            refresh(index);
            account(index, +1);
            countThreats(index, +1);
        } else {
            rect = grownAround(rect, index);
        }
    }
    m_nearRects.push_back(rect);
    m_fourWordChanges.clear();  // nothing before the first stone is taken back
    // Room for a deep search's changes, so that the logs seldom grow mid-search.
    m_lineChanges.reserve(4096);
    m_fourWordChanges.reserve(256);
    m_history.reserve(64);
}

std::uint64_t SearchBoard::columnsAround(int column) const {
    constexpr std::uint64_t kFive = 0x1F;
    // Covers columns column-2..column+2, clipped: at column 0 the right shift leaves bits 0..2, at
    // column 1 bits 0..3, and the window mask drops columns at or past m_width.
    const std::uint64_t around = column >= 2 ? kFive << (column - 2) : kFive >> (2 - column);
    const std::uint64_t window =
        m_width >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << m_width) - 1;
    return around & window;
}

// Every cell within two rows and two columns becomes near. The count of empty near cells moves by
// each row's change in popcount, so a row going from 3 to 5 empty near cells adds 2.
void SearchBoard::markNear(int column, int row) {
    const std::uint64_t around = columnsAround(column);
    const int firstRow = std::max(0, row - 2);
    const int lastRow = std::min(m_height - 1, row + 2);
    for (int r = firstRow; r <= lastRow; ++r) {
        const auto at = static_cast<std::size_t>(r);
        m_nearRows[at] |= around;
        const std::uint64_t empty = m_nearRows[at] & ~m_filledRows[at];
        m_emptyNearCells += std::popcount(empty) - std::popcount(m_emptyNearRows[at]);
        m_emptyNearRows[at] = empty;
    }
}

SearchBoard::CellRect SearchBoard::grownAround(CellRect rect, int index) const {
    constexpr int kReach = 2;
    const int column = index % m_stride - kPadding;
    const int row = index / m_stride - kPadding;
    const int firstColumn = std::max(0, column - kReach);
    const int lastColumn = std::min(m_width - 1, column + kReach);
    const int firstRow = std::max(0, row - kReach);
    const int lastRow = std::min(m_height - 1, row + kReach);
    // The rectangle is empty while its first column is past its last; the clipped 5×5 square
    // around the cell is then the whole answer.
    if (rect.firstColumn > rect.lastColumn) {
        return {firstColumn, lastColumn, firstRow, lastRow};
    }
    return {std::min(rect.firstColumn, firstColumn), std::max(rect.lastColumn, lastColumn),
            std::min(rect.firstRow, firstRow), std::max(rect.lastRow, lastRow)};
}

int SearchBoard::indexOf(board::Move cell) const {
    // The subtraction is done in 64 bits so that a far cell's x minus the origin cannot overflow;
    // a cell outside the window gives -1.
    const std::int64_t column = std::int64_t{cell.x} - m_originX;
    const std::int64_t row = std::int64_t{cell.y} - m_originY;
    if (column < 0 || column >= m_width || row < 0 || row >= m_height) {
        return -1;
    }
    return static_cast<int>((row + kPadding) * m_stride + column + kPadding);
}

board::Move SearchBoard::moveAt(int index) const {
    return {m_originX + index % m_stride - kPadding, m_originY + index / m_stride - kPadding};
}

// Reads every line's pattern for both sides afresh from its codes and logs nothing for undo().
void SearchBoard::refresh(int index) {
    Pattern patterns[2][4];
    for (int line = 0; line < 4; ++line) {
        LineState& state = lineState(index, line);
        for (std::size_t side = 0; side < 2; ++side) {
            state.pattern[side] = m_patterns->atCode(state.code[side]);
            patterns[side][line] = state.pattern[side];
        }
    }
    for (std::size_t side = 0; side < 2; ++side) {
        m_sets[static_cast<std::size_t>(index)][side] = search::patternSet(
            patterns[side][0], patterns[side][1], patterns[side][2], patterns[side][3]);
    }
}

[[gnu::always_inline]] inline void SearchBoard::refreshLine(int index, int line) {
    static constexpr std::array<int, 4> kPlace = {1, kPatternCount, kPatternCount * kPatternCount,
                                                  kPatternCount * kPatternCount * kPatternCount};
    LineState& state = lineState(index, line);
    const std::array<Pattern, 2> fresh = {m_patterns->atCode(state.code[0]),
                                          m_patterns->atCode(state.code[1])};
    if (fresh == state.pattern) {
        return;
    }
    const auto cell = static_cast<std::size_t>(index);
    // The old patterns and sets are logged before anything changes, so that undo() can put them
    // back.
    m_lineChanges.push_back({index, line, state.pattern, m_sets[cell]});
    for (std::size_t side = 0; side < 2; ++side) {
        const Pattern stale = state.pattern[side];
        if (fresh[side] != stale) {
            state.pattern[side] = fresh[side];
            PatternSet& set = m_sets[cell][side];
            const PatternSet before = set;
            set = static_cast<PatternSet>(
                before + (static_cast<int>(fresh[side]) - static_cast<int>(stale)) *
                             kPlace[static_cast<std::size_t>(line)]);
            // The side's total moves by this line's change in value alone, not by a recount of the
            // whole cell.
            m_total[side] += m_threats->lineValue(fresh[side]) - m_threats->lineValue(stale);
            // A cell's threat counts only its fives, fours and open threes.
            if (fresh[side] >= Pattern::Flex3 || stale >= Pattern::Flex3) {
                noteThreatChange(index, static_cast<int>(side), before, set);
            }
        }
    }
}

void SearchBoard::noteThreatChange(int index, int side, PatternSet before, PatternSet after) {
    const Threat was = m_threats->threat(before);
    const Threat is = m_threats->threat(after);
    // A new pattern set within the same threat class changes no count.
    if (was == is) {
        return;
    }
    const auto s = static_cast<std::size_t>(side);
    --m_threatCells[s][static_cast<std::size_t>(was)];
    ++m_threatCells[s][static_cast<std::size_t>(is)];
    // Only a step into or out of the four classes touches the four count and the four bitset.
    if (isFourThreat(was) != isFourThreat(is)) {
        m_fourCells[s] += isFourThreat(is) ? 1 : -1;
        setFourBit(side, index % m_stride - kPadding, index / m_stride - kPadding,
                   isFourThreat(is));
    }
}

void SearchBoard::setFourBit(int side, int column, int row, bool on) {
    std::vector<std::uint64_t>& rows = m_fourRows[static_cast<std::size_t>(side)];
    // The row's word is logged before the bit moves, so undo() can restore it.
    m_fourWordChanges.push_back({side, row, rows[static_cast<std::size_t>(row)]});
    setBit(rows, column, row, on);
}

// Adds (sign +1) or removes (-1) the cell's threat class for both sides; a cell in a four class
// also sets or clears its four bit.
void SearchBoard::countThreats(int index, int sign) {
    const int column = index % m_stride - kPadding;
    const int row = index / m_stride - kPadding;
    for (std::size_t side = 0; side < 2; ++side) {
        const Threat threat = m_threats->threat(m_sets[static_cast<std::size_t>(index)][side]);
        m_threatCells[side][static_cast<std::size_t>(threat)] += sign;
        if (isFourThreat(threat)) {
            m_fourCells[side] += sign;
            setFourBit(static_cast<int>(side), column, row, sign > 0);
        }
    }
}

void SearchBoard::setBit(std::vector<std::uint64_t>& rows, int column, int row, bool on) {
    const std::uint64_t bit = std::uint64_t{1} << column;
    std::uint64_t& word = rows[static_cast<std::size_t>(row)];
    word = on ? word | bit : word & ~bit;
}

// Adds or removes the whole value of the cell's pattern set for both sides, so the totals count
// empty cells only.
void SearchBoard::account(int index, int sign) {
    for (int side = 0; side < 2; ++side) {
        m_total[static_cast<std::size_t>(side)] += sign * m_threats->value(patternSet(index, side));
    }
}

void SearchBoard::place(int index, int side) {
    const int column = index % m_stride - kPadding;
    const int row = index / m_stride - kPadding;
    // The cell must be empty. Everything undo() restores wholesale is saved first: totals, counts,
    // log lengths, and the near words of the up to five rows that markNear changes.
    PlacedStone& placed = m_history.emplace_back();
    placed.index = index;
    placed.total = m_total;
    placed.threatCells = m_threatCells;
    placed.fourCells = m_fourCells;
    placed.lineChanges = m_lineChanges.size();
    placed.fourWordChanges = m_fourWordChanges.size();
    placed.column = column;
    placed.row = row;
    placed.emptyNearCells = m_emptyNearCells;
    const int firstRow = std::max(0, row - 2);
    const int lastRow = std::min(m_height - 1, row + 2);
    for (int r = firstRow; r <= lastRow; ++r) {
        placed.nearWords[static_cast<std::size_t>(r - firstRow)] =
            m_nearRows[static_cast<std::size_t>(r)];
    }
    // The cell leaves the totals and threat counts before its codes or its neighbours change.
    account(index, -1);
    countThreats(index, -1);
    setBit(m_filledRows, column, row, true);
    markNear(column, row);
    m_cells[static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(side + 1);
    const auto own = static_cast<std::size_t>(side);
    m_hash ^= m_zobrist[static_cast<std::size_t>(side)][static_cast<std::size_t>(index)];
    // Each stone pushes a rectangle, so undo() only pops back to the one before.
    m_nearRects.push_back(grownAround(m_nearRects.back(), index));
    for (int line = 0; line < 4; ++line) {
        for (const Spoke& spoke : spokes(line)) {
            // Its own stone for the side, a block for the other.
            const int other = index + spoke.offset;
            LineState& state = lineState(other, line);
            const int weight = spoke.weight;
            // The cell was empty, digit 0: its own side's digit becomes 1 and the other side's
            // becomes 2, so a weight of 9 adds 9 to one code and 18 to the other.
            state.code[own] = static_cast<LineCode>(state.code[own] + weight);
            state.code[1 - own] = static_cast<LineCode>(state.code[1 - own] + 2 * weight);
            // Occupied and padding cells keep current codes but no patterns.
            if (m_cells[static_cast<std::size_t>(other)] == 0) {
                refreshLine(other, line);
            }
        }
    }
}

void SearchBoard::undo() {
    // Reverses the last place(); calls must pair with place() in last-in, first-out order.
    const PlacedStone& placed = m_history.back();
    const int index = placed.index;
    m_nearRects.pop_back();
    const int side = m_cells[static_cast<std::size_t>(index)] - 1;
    const auto own = static_cast<std::size_t>(side);
    m_cells[static_cast<std::size_t>(index)] = 0;
    m_hash ^= m_zobrist[static_cast<std::size_t>(side)][static_cast<std::size_t>(index)];
    // The placed cell's own codes and set did not change with its stone, so they are right for it
    // once it is empty again.
    for (int line = 0; line < 4; ++line) {
        for (const Spoke& spoke : spokes(line)) {
            const int other = index + spoke.offset;
            LineState& state = lineState(other, line);
            const int weight = spoke.weight;
            state.code[own] = static_cast<LineCode>(state.code[own] - weight);
            state.code[1 - own] = static_cast<LineCode>(state.code[1 - own] - 2 * weight);
        }
    }
    // Every pattern, set, total and count goes back to what the stone found.
    while (m_lineChanges.size() > placed.lineChanges) {
        // Entries are taken back newest first, down to the log length this stone saw.
        const LineChange& change = m_lineChanges.back();
        lineState(change.index, change.line).pattern = change.pattern;
        m_sets[static_cast<std::size_t>(change.index)] = change.set;
        m_lineChanges.pop_back();
    }
    while (m_fourWordChanges.size() > placed.fourWordChanges) {
        const FourWordChange& change = m_fourWordChanges.back();
        m_fourRows[static_cast<std::size_t>(change.side)][static_cast<std::size_t>(change.row)] =
            change.word;
        m_fourWordChanges.pop_back();
    }
    m_total = placed.total;
    m_threatCells = placed.threatCells;
    m_fourCells = placed.fourCells;
    setBit(m_filledRows, placed.column, placed.row, false);
    const int firstRow = std::max(0, placed.row - 2);
    const int lastRow = std::min(m_height - 1, placed.row + 2);
    for (int r = firstRow; r <= lastRow; ++r) {
        const auto at = static_cast<std::size_t>(r);
        m_nearRows[at] = placed.nearWords[static_cast<std::size_t>(r - firstRow)];
        // This is recomputed after the filled bit is cleared, so the cell counts as an empty near
        // cell again.
        m_emptyNearRows[at] = m_nearRows[at] & ~m_filledRows[at];
    }
    m_emptyNearCells = placed.emptyNearCells;
    m_history.pop_back();
}

// Reads all eleven cells of each line straight from m_cells and looks them up in the full table,
// apart from the incremental codes and the rule's reach.
PatternSet SearchBoard::patternSetFromScratch(int index, int side) const {
    Pattern patterns[4];
    for (int line = 0; line < 4; ++line) {
        LineKey key = 0;
        for (int step = -5; step <= 5; ++step) {
            if (step != 0) {
                const std::uint32_t neighbour =
                    m_cells[static_cast<std::size_t>(index + step * m_offsets[line])];
                key |= neighbour << (2 * keySlot(step));
            }
        }
        patterns[line] = m_patterns->at(key, side);
    }
    return search::patternSet(patterns[0], patterns[1], patterns[2], patterns[3]);
}

}  // namespace tessarine::search
