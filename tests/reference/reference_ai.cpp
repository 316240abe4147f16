/*
 * Implements the reference player. assessCell works, for each side and each of eight directions
 * from a candidate cell, from the first cell past that side's run. It scores the four lines
 * through that cell and packs them into one number per direction. compareAssessments orders two
 * assessments by the rules of the skill level. searchBestCells keeps every cell that ties for
 * best. chooseComputerMove opens at the origin, answers the first move near it, then wins, blocks,
 * or picks at random among the best cells.
 */
#include "reference_ai.h"

#include <algorithm>
#include <array>
#include <functional>

#include "board/victory.h"

namespace tessarine::reference {

using ai::CellAssessment;
using ai::Comparison;
using ai::SkillLevel;
using board::Board;
using board::CellValue;
using board::Move;
using board::Side;

namespace {

Move step(Move from, int dx, int dy) {
    return {from.x + dx, from.y + dy};
}

// One line through the anchor `a` along step (dx, dy), for side s, with the candidate cell c
// imagined to hold s.
int lineScore(const Board& board, Move a, int dx, int dy, Side s, Side mover, Move c,
              SkillLevel skill) {
    const CellValue own = board::markOf(s);
    // run starts at 1 to count the anchor a itself.
    int run = 1;
    int room = 0;
    bool blocked = false;
    for (int sign : {1, -1}) {
        Move q = step(a, sign * dx, sign * dy);
        // Steps out from a over s's marks and the candidate cell c, growing run; the first other
        // cell ends the run on that side.
        while (board.cellAt(q.x, q.y) == own || q == c) {
            ++run;
            q = step(q, sign * dx, sign * dy);
        }
        // blocked is set when the cell ending the run on either side is not Empty.
        if (board.cellAt(q.x, q.y) != CellValue::Empty) {
            blocked = true;
        }
        // Only an empty cell or one of s's own marks gives room; the opponent's mark and a wall
        // end it.
        while (run + room < 5) {
            CellValue v = board.cellAt(q.x, q.y);
            if (v != CellValue::Empty && v != own) {
                break;
            }
            // room is shared by both directions, so the second direction adds only what the first
            // left short of five.
            ++room;
            q = step(q, sign * dx, sign * dy);
        }
    }
    // For example, a run of 3 with room 1 scores 30. At Good the sum of 4 cannot hold five, so the
    // score drops to 0.
    int score = 10 * run;
    if (skill == SkillLevel::Good && run + room < 5) {
        score = 0;
    }
    // Only lines of the side not moving are adjusted. For example, an unblocked run of 2 for that
    // side scores 20 - 5 = 15 at Normal and 20 + 10 = 30 at Easy.
    if (s != mover && score > 0) {
        switch (skill) {
            case SkillLevel::Good:
            case SkillLevel::Master:  // never asked: the reference plays the instant levels
                score -= blocked ? 1 : 0;
                break;
            case SkillLevel::Normal:
                score -= blocked ? 6 : 5;
                break;
            case SkillLevel::Easy:
                score += blocked ? 5 : 10;
                break;
        }
    }
    return score;
}

std::int32_t pack(std::array<int, 4> scores) {
    // Sorted high to low, the four scores take decimal places 10^6, 10^4, 10^2 and 1. For example,
    // {10, 40, 10, 20} packs to 40*1000000 + 20*10000 + 10*100 + 10 = 40201010.
    std::sort(scores.begin(), scores.end(), std::greater<>());
    std::int64_t packed = std::int64_t{scores[0]} * 1'000'000 + std::int64_t{scores[1]} * 10'000 +
                          std::int64_t{scores[2]} * 100 + scores[3];
    return static_cast<std::int32_t>(packed);
}

using Features8 = std::array<std::int32_t, 8>;

// Compares two lists field by field in the order of `fields` and `positions` as the skill level
// reads them.
Comparison decide(std::int32_t mine, std::int32_t theirs) {
    if (mine > theirs) {
        return Comparison::Better;
    }
    if (mine < theirs) {
        return Comparison::Worse;
    }
    return Comparison::Equal;
}

Comparison compareGroups(const std::int32_t* current, const std::int32_t* best) {
    // Group 0 covers entries 0 to 3 and group 1 entries 4 to 7. Within a group, each field index
    // from 0 to 2 is compared across all four entries before the next field, and the first
    // difference decides.
    for (int group = 0; group < 2; ++group) {
        for (int field = 0; field < 3; ++field) {
            for (int p = 0; p < 4; ++p) {
                int j = group * 4 + p;
                Comparison r =
                    decide(ai::featureField(current[j], field), ai::featureField(best[j], field));
                if (r != Comparison::Equal) {
                    return r;
                }
            }
        }
    }
    return Comparison::Equal;
}

void reorderForGood(CellAssessment& a) {
    // Each side's eight packed features are sorted high to low first.
    for (auto& list : a.features) {
        std::sort(list.begin(), list.end(), std::greater<>());
    }
    // Scans fields 0 to 3 and, within each, entries 0 to 7. At the first value where X and O
    // differ, the lists are swapped if X's is lower, so features[0] holds the stronger side. If
    // nothing differs the order stays.
    for (int field = 0; field < 4; ++field) {
        for (int j = 0; j < 8; ++j) {
            std::int32_t x = ai::featureField(a.features[0][j], field);
            std::int32_t o = ai::featureField(a.features[1][j], field);
            if (x != o) {
                if (x < o) {
                    std::swap(a.features[0], a.features[1]);
                }
                return;
            }
        }
    }
}

std::array<std::int32_t, 16> merged(const CellAssessment& a) {
    // Both sides' sixteen features together, sorted high to low.
    std::array<std::int32_t, 16> all{};
    std::copy(a.features[0].begin(), a.features[0].end(), all.begin());
    std::copy(a.features[1].begin(), a.features[1].end(), all.begin() + 8);
    std::sort(all.begin(), all.end(), std::greater<>());
    return all;
}

}  // namespace

CellAssessment assessCell(const Board& board, Side mover, Move c, SkillLevel skill) {
    CellAssessment result;
    result.mover = mover;
    result.x = c.x;
    result.y = c.y;
    for (Side s : {Side::X, Side::O}) {
        const CellValue own = board::markOf(s);
        for (int sign : {-1, 1}) {
            // Directions with sign -1 fill slots 0 to 3, and those with sign +1 fill slots 4 to 7,
            // by axis index.
            for (int i = 0; i < 4; ++i) {
                const int dx = sign * board::axisSteps[i].dx;
                const int dy = sign * board::axisSteps[i].dy;
                Move a = step(c, dx, dy);
                // Walks from c past s's own marks; a is the first cell that is not s's.
                while (board.cellAt(a.x, a.y) == own) {
                    a = step(a, dx, dy);
                }
                std::int32_t feature = 0;
                // Only a run that ends on an empty cell is scored. A run ending on the opponent's
                // mark, or on anything else, leaves the feature at 0.
                if (board.cellAt(a.x, a.y) == CellValue::Empty) {
                    std::array<int, 4> scores{};
                    for (int k = 0; k < 4; ++k) {
                        scores[k] = lineScore(board, a, board::axisSteps[k].dx,
                                              board::axisSteps[k].dy, s, mover, c, skill);
                    }
                    feature = pack(scores);
                }
                result.features[board::sideIndex(s)][(sign < 0 ? 0 : 4) + i] = feature;
            }
        }
    }
    return result;
}

Comparison compareAssessments(CellAssessment& current, CellAssessment& best, SkillLevel skill) {
    if (skill == SkillLevel::Good) {
        reorderForGood(current);
        reorderForGood(best);
        // At Good only features[0] is compared, which after reordering is each assessment's
        // stronger side, read as two groups of four.
        return compareGroups(current.features[0].data(), best.features[0].data());
    }
    const auto c = merged(current);
    const auto b = merged(best);
    if (skill == SkillLevel::Easy) {
        // At Easy, compareGroups reads the first eight of the sixteen merged values.
        return compareGroups(c.data(), b.data());
    }
    // Other levels compare fields 0 and 1 over the first eight merged values, one field across all
    // eight values before the next.
    for (int field = 0; field < 2; ++field) {
        for (int j = 0; j < 8; ++j) {
            Comparison r = decide(ai::featureField(c[j], field), ai::featureField(b[j], field));
            if (r != Comparison::Equal) {
                return r;
            }
        }
    }
    return Comparison::Equal;
}

std::optional<Move> findCompletingCell(const Board& board, Side side) {
    // Scans the board's bounds grown by one, x outer and y inner. It returns the first empty cell
    // whose neighbour run for side reaches winLength - 1.
    for (int x = board.minX() - 1; x <= board.maxX() + 1; ++x) {
        for (int y = board.minY() - 1; y <= board.maxY() + 1; ++y) {
            if (board.cellAt(x, y) == CellValue::Empty &&
                board::neighbourRun(board, x, y, side) >= board::winLength - 1) {
                return Move{x, y};
            }
        }
    }
    return std::nullopt;
}

ai::SearchResult searchBestCells(const Board& board, Side side, SkillLevel skill) {
    ai::SearchResult result;
    bool first = true;
    // Scans the bounds grown by two. The first empty cell seeds best; a Better cell replaces the
    // candidates and an Equal one joins them.
    for (int x = board.minX() - 2; x <= board.maxX() + 2; ++x) {
        for (int y = board.minY() - 2; y <= board.maxY() + 2; ++y) {
            if (board.cellAt(x, y) != CellValue::Empty) {
                continue;
            }
            CellAssessment current = assessCell(board, side, {x, y}, skill);
            if (first) {
                result.best = current;
                result.candidates.add({x, y});
                first = false;
                continue;
            }
            // At Good this call reorders result.best in place, so later comparisons see it
            // reordered.
            switch (compareAssessments(current, result.best, skill)) {
                case Comparison::Better:
                    result.best = current;
                    result.candidates.clear();
                    result.candidates.add({x, y});
                    break;
                case Comparison::Equal:
                    result.candidates.add({x, y});
                    break;
                case Comparison::Worse:
                    break;
            }
        }
    }
    return result;
}

Move chooseComputerMove(const Board& board, Side side, SkillLevel skill,
                        const ai::GameProgress& progress, ai::RandomSource& random) {
    if (progress.movesMade == 0) {
        // The first move of a game always goes to the origin.
        return {0, 0};
    }
    if (progress.movesMade == 1) {
        for (;;) {
            int r1 = random.next();
            int r2 = random.next();
            // For non-negative draws, r % 5 - 2 lies in -2 to 2; a draw of 7 gives 0 and 9 gives
            // 2. Draws repeat until the offset cell is empty.
            Move m{progress.firstMove.x + r1 % 5 - 2, progress.firstMove.y + r2 % 5 - 2};
            if (board.cellAt(m.x, m.y) == CellValue::Empty) {
                return m;
            }
        }
    }
    // A winning cell of its own is taken before blocking the opponent's.
    if (auto win = reference::findCompletingCell(board, side)) {
        return *win;
    }
    if (auto block = reference::findCompletingCell(board, board::opponent(side))) {
        return *block;
    }
    // When neither side can complete a line, one of the tied best cells is chosen at random.
    return *reference::searchBestCells(board, side, skill).candidates.pickRandom(random);
}

}  // namespace tessarine::reference
