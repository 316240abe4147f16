#include "ai/position_analysis.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "board/victory.h"

namespace tessarine::ai {

using board::AxisStep;
using board::CellValue;
using board::Move;
using board::Side;

namespace {

constexpr std::int32_t kUnknown = -1;
constexpr int kLineRoom = 5;

// Sorts four scores from highest and packs them. Arithmetic in 64 bits: absurdly long lines
// wrap the same way on every platform instead of overflowing.
inline std::int32_t packSorted(std::array<int, 4> s) {
    auto order = [&](int a, int b) {
        const int high = std::max(s[a], s[b]);
        s[b] = std::min(s[a], s[b]);
        s[a] = high;
    };
    order(0, 1);
    order(2, 3);
    order(0, 2);
    order(1, 3);
    order(1, 2);
    const std::int64_t packed = std::int64_t{s[0]} * 1'000'000 + std::int64_t{s[1]} * 10'000 +
                                std::int64_t{s[2]} * 100 + s[3];
    return static_cast<std::int32_t>(packed);
}

// Sorts eight features from highest with a fixed network of 19 exchanges: the search sorts two
// such lists for every candidate, and this is several times faster than a general sort.
void sortDescending(std::array<std::int32_t, 8>& v) {
    auto order = [&](int a, int b) {
        const std::int32_t high = std::max(v[a], v[b]);
        v[b] = std::min(v[a], v[b]);
        v[a] = high;
    };
    order(0, 2), order(1, 3), order(4, 6), order(5, 7);
    order(0, 4), order(1, 5), order(2, 6), order(3, 7);
    order(0, 1), order(2, 3), order(4, 5), order(6, 7);
    order(2, 4), order(3, 5);
    order(1, 4), order(3, 6);
    order(1, 2), order(3, 4), order(5, 6);
}

Comparison decide(std::int32_t current, std::int32_t best) {
    if (current > best) {
        return Comparison::Better;
    }
    return current < best ? Comparison::Worse : Comparison::Equal;
}

}  // namespace

PositionAnalyzer::PositionAnalyzer(const BoardSnapshot& board, Side mover, SkillLevel skill)
    : m_board(board),
      m_mover(mover),
      m_skill(instantSkill(skill)),
      m_lineCache(board.indexCount() * 8, kUnknown) {
    for (int axis = 0; axis < 4; ++axis) {
        m_axisOffsets[axis] = board.offsetOf(board::axisSteps[axis].dx, board::axisSteps[axis].dy);
    }
}

inline int PositionAnalyzer::adjusted(int run, int room, bool blocked, Side side) const {
    const int score = 10 * run;
    if (m_skill == SkillLevel::Good && run + room < kLineRoom) {
        return 0;
    }
    if (side == m_mover) {
        return score;
    }
    switch (m_skill) {
        case SkillLevel::Good:
        case SkillLevel::Master:
            return blocked ? score - 1 : score;
        case SkillLevel::Normal:
            return score - (blocked ? 6 : 5);
        case SkillLevel::Easy:
            break;
    }
    return score + (blocked ? 5 : 10);
}

// The side's marks that follow `cell` one after another in the direction of `step`.
inline int PositionAnalyzer::marksFrom(std::ptrdiff_t cell, std::ptrdiff_t step,
                                       CellValue own) const {
    int marks = 0;
    for (std::ptrdiff_t q = cell + step; m_board.atIndex(q) == own; q += step) {
        ++marks;
    }
    return marks;
}

// Cells from `cell` on, itself included, that are empty or the side's own, counted up to
// `limit`: the opponent's mark and a wall end the room of a line.
inline int PositionAnalyzer::roomFrom(std::ptrdiff_t cell, std::ptrdiff_t step, CellValue own,
                                      int limit) const {
    int room = 0;
    for (std::ptrdiff_t q = cell; room < limit; q += step) {
        const CellValue v = m_board.atIndex(q);
        if (v != CellValue::Empty && v != own) {
            break;
        }
        ++room;
    }
    return room;
}

// Scores the line through `anchor` along `axis` for `side`, when the candidate does not lie on
// it: ten points per cell of the run through the anchor (the anchor counting as the side's
// mark), with room counted on to five, forward first, and a blocked end noted.
int PositionAnalyzer::lineScore(std::ptrdiff_t anchor, int axis, Side side) {
    const CellValue own = board::markOf(side);
    const std::ptrdiff_t u = m_axisOffsets[axis];
    int run = 1;
    const int forward = marksFrom(anchor, u, own);
    run += forward;
    const std::ptrdiff_t forwardStop = anchor + (forward + 1) * u;
    bool blocked = m_board.atIndex(forwardStop) != CellValue::Empty;
    int room = roomFrom(forwardStop, u, own, kLineRoom - run);
    const int backward = marksFrom(anchor, -u, own);
    run += backward;
    const std::ptrdiff_t backwardStop = anchor - (backward + 1) * u;
    blocked = blocked || m_board.atIndex(backwardStop) != CellValue::Empty;
    room += roomFrom(backwardStop, -u, own, kLineRoom - run - room);
    return adjusted(run, room, blocked, side);
}

inline int PositionAnalyzer::cachedLineScore(std::ptrdiff_t anchor, int axis, Side side) {
    std::int32_t& slot =
        m_lineCache[static_cast<std::size_t>(anchor) * 8 + board::sideIndex(side) * 4 + axis];
    if (slot == kUnknown) {
        slot = lineScore(anchor, axis, side);
    }
    return slot;
}

// Along each axis through the candidate c, the side's marks run b cells back and f cells forward
// from c, ending at the anchors of the two rays: A- behind and A+ ahead. The line of a ray's own
// axis through its anchor passes through c and both runs, so it is scored here from those walks:
// from A- the forward run covers b, c and f and stops at A+; from A+ the backward run stops at A-.
CellAssessment PositionAnalyzer::assess(Move cell) {
    CellAssessment result;
    result.mover = m_mover;
    result.x = cell.x;
    result.y = cell.y;
    const std::ptrdiff_t c = m_board.indexOf(cell.x, cell.y);
    for (Side side : {Side::X, Side::O}) {
        const CellValue own = board::markOf(side);
        auto& features = result.features[board::sideIndex(side)];
        for (int i = 0; i < 4; ++i) {
            const std::ptrdiff_t u = m_axisOffsets[i];
            const int ahead = marksFrom(c, u, own);
            const int behind = marksFrom(c, -u, own);
            const std::ptrdiff_t anchorAhead = c + (ahead + 1) * u;
            const std::ptrdiff_t anchorBehind = c - (behind + 1) * u;
            const bool aheadOpen = m_board.atIndex(anchorAhead) == CellValue::Empty;
            const bool behindOpen = m_board.atIndex(anchorBehind) == CellValue::Empty;
            const int through = behind + 1 + ahead;

            std::array<int, 4> scores{};
            // The backward ray, anchored behind c.
            features[i] = 0;
            if (behindOpen) {
                int run = 1 + through;
                bool blocked = !aheadOpen;
                int room = roomFrom(anchorAhead, u, own, kLineRoom - run);
                const int before = marksFrom(anchorBehind, -u, own);
                run += before;
                const std::ptrdiff_t stop = anchorBehind - (before + 1) * u;
                blocked = blocked || m_board.atIndex(stop) != CellValue::Empty;
                room += roomFrom(stop, -u, own, kLineRoom - run - room);
                for (int k = 0; k < 4; ++k) {
                    scores[k] = k == i ? adjusted(run, room, blocked, side)
                                       : cachedLineScore(anchorBehind, k, side);
                }
                features[i] = packSorted(scores);
            }
            // The forward ray, anchored ahead of c.
            features[i + 4] = 0;
            if (aheadOpen) {
                const int after = marksFrom(anchorAhead, u, own);
                int run = 1 + after;
                const std::ptrdiff_t stop = anchorAhead + (after + 1) * u;
                bool blocked = m_board.atIndex(stop) != CellValue::Empty;
                int room = roomFrom(stop, u, own, kLineRoom - run);
                run += through;
                blocked = blocked || !behindOpen;
                room += roomFrom(anchorBehind, -u, own, kLineRoom - run - room);
                for (int k = 0; k < 4; ++k) {
                    scores[k] = k == i ? adjusted(run, room, blocked, side)
                                       : cachedLineScore(anchorAhead, k, side);
                }
                features[i + 4] = packSorted(scores);
            }
        }
    }
    return result;
}

CellAssessment assessCell(const BoardSnapshot& board, Side mover, Move cell, SkillLevel skill) {
    return PositionAnalyzer(board, mover, skill).assess(cell);
}

void strongerSideFirst(CellAssessment& assessment) {
    auto& [x, o] = assessment.features;
    sortDescending(x);
    sortDescending(o);
    if (x == o) {
        return;
    }
    for (int field = 0; field < 4; ++field) {
        for (int j = 0; j < 8; ++j) {
            if (x[j] == o[j]) {
                continue;
            }
            const std::int32_t xField = featureField(x[j], field);
            const std::int32_t oField = featureField(o[j], field);
            if (xField != oField) {
                if (xField < oField) {
                    std::swap(x, o);
                }
                return;
            }
        }
    }
}

RankingKey rankingKey(const CellAssessment& assessment, SkillLevel skill) {
    RankingKey key{};
    if (skill == SkillLevel::Good) {
        CellAssessment ordered = assessment;
        strongerSideFirst(ordered);
        return ordered.features[0];
    }
    // The best eight of sixteen: merge the heads of both sorted lists.
    std::array<std::int32_t, 8> x = assessment.features[0];
    std::array<std::int32_t, 8> o = assessment.features[1];
    sortDescending(x);
    sortDescending(o);
    for (int k = 0, i = 0, j = 0; k < 8; ++k) {
        key[k] = x[i] >= o[j] ? x[i++] : o[j++];
    }
    return key;
}

Comparison compareKeys(const RankingKey& current, const RankingKey& best, SkillLevel skill) {
    if (skill == SkillLevel::Normal) {
        for (int field = 0; field < 2; ++field) {
            for (int j = 0; j < 8; ++j) {
                Comparison r =
                    decide(featureField(current[j], field), featureField(best[j], field));
                if (r != Comparison::Equal) {
                    return r;
                }
            }
        }
        return Comparison::Equal;
    }
    for (int group = 0; group < 2; ++group) {
        for (int field = 0; field < 3; ++field) {
            for (int p = 0; p < 4; ++p) {
                const int j = group * 4 + p;
                Comparison r =
                    decide(featureField(current[j], field), featureField(best[j], field));
                if (r != Comparison::Equal) {
                    return r;
                }
            }
        }
    }
    return Comparison::Equal;
}

Comparison compareAssessments(const CellAssessment& current, const CellAssessment& best,
                              SkillLevel skill) {
    return compareKeys(rankingKey(current, skill), rankingKey(best, skill), skill);
}

namespace {

// neighbourRun over any way of reading cells: `read(k, sign, axis)` gives the cell k steps from
// the centre in direction sign * axis.
template <typename Read>
int runAround(Side side, Read read) {
    const CellValue own = board::markOf(side);
    int best = 0;
    for (int axis = 0; axis < 4; ++axis) {
        int run = 0;
        for (int sign : {1, -1}) {
            for (int k = 1; run < 5 && read(k, sign, axis) == own; ++k) {
                ++run;
            }
        }
        if (run >= 5) {
            return 5;
        }
        best = std::max(best, run);
    }
    return best;
}

int neighbourRunAt(const BoardSnapshot& board, std::ptrdiff_t centre,
                   const std::array<std::ptrdiff_t, 4>& offsets, Side side) {
    const CellValue own = board::markOf(side);
    int best = 0;
    for (const std::ptrdiff_t offset : offsets) {
        int run = 0;
        for (std::ptrdiff_t q = centre + offset; run < 5 && board.atIndex(q) == own; q += offset) {
            ++run;
        }
        for (std::ptrdiff_t q = centre - offset; run < 5 && board.atIndex(q) == own; q -= offset) {
            ++run;
        }
        if (run >= 5) {
            return 5;
        }
        best = std::max(best, run);
    }
    return best;
}

// Whether a mark of `side` at `centre` would stand in a line of exactly winLength along some
// axis: the runs on its two sides add up to winLength - 1. Each run is counted one past that, so
// a longer line is seen as longer.
bool makesExactlyFiveAt(const BoardSnapshot& board, std::ptrdiff_t centre,
                        const std::array<std::ptrdiff_t, 4>& offsets, Side side) {
    const CellValue own = board::markOf(side);
    for (const std::ptrdiff_t offset : offsets) {
        int run = 0;
        for (std::ptrdiff_t q = centre + offset; run < board::winLength && board.atIndex(q) == own;
             q += offset) {
            ++run;
        }
        for (std::ptrdiff_t q = centre - offset; run < board::winLength && board.atIndex(q) == own;
             q -= offset) {
            ++run;
        }
        if (run == board::winLength - 1) {
            return true;
        }
    }
    return false;
}

std::array<std::ptrdiff_t, 4> axisOffsets(const BoardSnapshot& board) {
    std::array<std::ptrdiff_t, 4> offsets{};
    for (int axis = 0; axis < 4; ++axis) {
        offsets[axis] = board.offsetOf(board::axisSteps[axis].dx, board::axisSteps[axis].dy);
    }
    return offsets;
}

}  // namespace

int neighbourRun(const BoardSnapshot& board, std::int32_t x, std::int32_t y, Side side) {
    // Near the stored rectangle every cell five steps away is within indexed reach, and the
    // quick indexed reads apply; farther out, read by coordinates.
    constexpr std::int32_t kNear = BoardSnapshot::kIndexedReach - 5;
    if (x >= board.minX() - kNear && x <= board.maxX() + kNear && y >= board.minY() - kNear &&
        y <= board.maxY() + kNear) {
        return neighbourRunAt(board, board.indexOf(x, y), axisOffsets(board), side);
    }
    return runAround(side, [&](int k, int sign, int axis) {
        return board.at(x + k * sign * board::axisSteps[axis].dx,
                        y + k * sign * board::axisSteps[axis].dy);
    });
}

std::optional<Move> findCompletingCell(const BoardSnapshot& board, Side side, board::WinRule rule) {
    const auto offsets = axisOffsets(board);
    for (std::int32_t x = board.minX() - 1; x <= board.maxX() + 1; ++x) {
        for (std::int32_t y = board.minY() - 1; y <= board.maxY() + 1; ++y) {
            const std::ptrdiff_t index = board.indexOf(x, y);
            if (board.atIndex(index) != CellValue::Empty) {
                continue;
            }
            const bool completes =
                rule == board::WinRule::ExactlyFive
                    ? makesExactlyFiveAt(board, index, offsets, side)
                    : neighbourRunAt(board, index, offsets, side) >= board::winLength - 1;
            if (completes) {
                return Move{x, y};
            }
        }
    }
    return std::nullopt;
}

}  // namespace tessarine::ai
