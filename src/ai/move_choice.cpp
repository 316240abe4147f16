#include "ai/move_choice.h"

#include <vector>

#include "ai/board_snapshot.h"
#include "ai/position_analysis.h"

namespace tessarine::ai {

using board::CellValue;
using board::Move;
using board::Side;

namespace {

// The search looks at every empty cell up to two columns and rows beyond the stored rectangle.
constexpr std::int32_t kWindowMargin = 2;

// An assessment reads no cell farther than five columns or rows from its candidate: the anchor
// of a ray whose first cell is empty is that neighbour, and a line through it reaches at most
// four cells on (a run of one plus room for four). So every candidate with only empty cells
// within five has the same features as every other such candidate, and is judged the same.
constexpr std::int32_t kIsolationRadius = 5;

// Counts the cells that are not empty in any square of the board, in constant time, with a
// table of sums over the window and its surroundings.
class OccupiedCounter {
public:
    OccupiedCounter(const BoardSnapshot& board, std::int32_t margin)
        : m_minX(board.minX() - margin),
          m_minY(board.minY() - margin),
          m_width(board.maxX() - board.minX() + 1 + 2 * margin),
          m_height(board.maxY() - board.minY() + 1 + 2 * margin),
          m_sums(static_cast<std::size_t>(m_width + 1) * static_cast<std::size_t>(m_height + 1)) {
        for (std::int32_t row = 0; row < m_height; ++row) {
            std::int32_t rowSum = 0;
            for (std::int32_t column = 0; column < m_width; ++column) {
                rowSum += board.at(m_minX + column, m_minY + row) != CellValue::Empty;
                sum(column + 1, row + 1) = sum(column + 1, row) + rowSum;
            }
        }
    }

    // Whether any cell of the square of half-size `radius` around (x, y) is not empty. The
    // square must lie inside the area the counter was built for.
    bool anyOccupiedAround(std::int32_t x, std::int32_t y, std::int32_t radius) const {
        const std::int32_t left = x - radius - m_minX;
        const std::int32_t bottom = y - radius - m_minY;
        const std::int32_t right = left + 2 * radius + 1;
        const std::int32_t top = bottom + 2 * radius + 1;
        return sum(right, top) - sum(left, top) - sum(right, bottom) + sum(left, bottom) != 0;
    }

private:
    std::int32_t& sum(std::int32_t column, std::int32_t row) {
        return m_sums[static_cast<std::size_t>(row) * (m_width + 1) + column];
    }
    std::int32_t sum(std::int32_t column, std::int32_t row) const {
        return m_sums[static_cast<std::size_t>(row) * (m_width + 1) + column];
    }

    std::int32_t m_minX;
    std::int32_t m_minY;
    std::int32_t m_width;
    std::int32_t m_height;
    std::vector<std::int32_t> m_sums;
};

// The Master is a search of its own (search/); asked here, it plays the strongest of these.
SearchResult searchSnapshot(const BoardSnapshot& board, Side side, SkillLevel asked) {
    const SkillLevel skill = instantSkill(asked);
    PositionAnalyzer analyzer(board, side, skill);
    const OccupiedCounter occupied(board, kWindowMargin + kIsolationRadius);

    SearchResult result;
    RankingKey bestKey{};
    bool haveBest = false;
    // Every isolated candidate has one assessment; it is made once, and its comparison with the
    // best so far is redone only when the best changes.
    bool haveIsolated = false;
    CellAssessment isolated;
    RankingKey isolatedKey{};
    std::uint64_t bestVersion = 0;
    std::uint64_t isolatedComparedWith = ~std::uint64_t{0};
    Comparison isolatedComparison = Comparison::Equal;

    for (std::int32_t x = board.minX() - kWindowMargin; x <= board.maxX() + kWindowMargin; ++x) {
        for (std::int32_t y = board.minY() - kWindowMargin; y <= board.maxY() + kWindowMargin;
             ++y) {
            if (board.at(x, y) != CellValue::Empty) {
                continue;
            }
            CellAssessment current;
            RankingKey key;
            Comparison comparison = Comparison::Better;
            if (!occupied.anyOccupiedAround(x, y, kIsolationRadius)) {
                if (!haveIsolated) {
                    isolated = analyzer.assess({x, y});
                    isolatedKey = rankingKey(isolated, skill);
                    haveIsolated = true;
                }
                if (haveBest && isolatedComparedWith != bestVersion) {
                    isolatedComparison = compareKeys(isolatedKey, bestKey, skill);
                    isolatedComparedWith = bestVersion;
                }
                if (haveBest) {
                    comparison = isolatedComparison;
                }
                if (comparison == Comparison::Better) {
                    current = isolated;
                    current.x = x;
                    current.y = y;
                    key = isolatedKey;
                }
            } else {
                current = analyzer.assess({x, y});
                key = rankingKey(current, skill);
                if (haveBest) {
                    comparison = compareKeys(key, bestKey, skill);
                }
            }

            switch (comparison) {
                case Comparison::Better:
                    result.best = current;
                    bestKey = key;
                    haveBest = true;
                    ++bestVersion;
                    result.candidates.clear();
                    result.candidates.addNew({x, y});
                    break;
                case Comparison::Equal:
                    result.candidates.addNew({x, y});
                    break;
                case Comparison::Worse:
                    break;
            }
        }
    }
    return result;
}

// The opening reply: a random cell within two of the first mark, drawn until it is empty. Among
// the 25 cells at most one is taken on an open board; the bound only guards a bounded board
// that a wall closes in.
std::optional<Move> replyToFirstMove(const board::Board& board, Move first, RandomSource& random) {
    for (int attempt = 0; attempt < 100'000; ++attempt) {
        const int r1 = random.next();
        const int r2 = random.next();
        const Move cell{first.x + r1 % 5 - 2, first.y + r2 % 5 - 2};
        if (board.cellAt(cell.x, cell.y) == CellValue::Empty) {
            return cell;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Move> findCompletingCell(const board::Board& board, Side side, board::WinRule rule) {
    return findCompletingCell(BoardSnapshot(board), side, rule);
}

SearchResult searchBestCells(const board::Board& board, Side side, SkillLevel skill) {
    return searchSnapshot(BoardSnapshot(board), side, skill);
}

Move chooseComputerMove(const board::Board& board, Side side, SkillLevel skill,
                        const GameProgress& progress, RandomSource& random, board::WinRule rule) {
    if (progress.movesMade == 0) {
        return {0, 0};
    }
    if (progress.movesMade == 1) {
        if (auto reply = replyToFirstMove(board, progress.firstMove, random)) {
            return *reply;
        }
    }
    const BoardSnapshot snapshot(board);
    if (auto win = findCompletingCell(snapshot, side, rule)) {
        return *win;
    }
    if (auto block = findCompletingCell(snapshot, board::opponent(side), rule)) {
        return *block;
    }
    const SearchResult search = searchSnapshot(snapshot, side, skill);
    return search.candidates.pickRandom(random).value_or(progress.firstMove);
}

}  // namespace tessarine::ai
