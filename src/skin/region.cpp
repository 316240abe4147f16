/*
 * Implements Region's set operations on banded rectangle lists. combine sweeps down the bands of
 * both regions at once. For each vertical span where neither side changes, combineColumns merges
 * the two bands' columns into the kept intervals, and RegionBuilder joins these into canonical
 * bands. united, intersected and subtracted first try shortcuts on empty or disjoint bounds.
 * m_bounds must follow m_rects: build sets it through updateBounds, and offset updates it by hand.
 */
#include "skin/region.h"

#include <algorithm>
#include <limits>

#include "skin/region_builder.h"

namespace tessarine::skin {

namespace {

// Stands for an exhausted list: it lies past every 32-bit edge, so min always picks the other
// list, and both at kBeyond end the loop.
constexpr std::int64_t kBeyond = std::numeric_limits<std::int64_t>::max();

// The index one past the band that starts at `begin`.
std::size_t bandEnd(const std::vector<Rect>& rects, std::size_t begin) {
    // A band is the run of consecutive rectangles sharing a top; begin equal to the size gives the
    // size.
    std::size_t end = begin;
    while (end < rects.size() && rects[end].top == rects[begin].top) {
        ++end;
    }
    return end;
}

// The x-intervals of two bands (either may be absent: first == last) that `keep` keeps, for a
// point inside band a, band b, both or neither.
template <typename Keep>
void combineColumns(const Keep& keep, const Rect* aFirst, const Rect* aLast, const Rect* bFirst,
                    const Rect* bLast, std::vector<ColumnRun>& columns) {
    columns.clear();
    bool inA = false;
    bool inB = false;
    std::int64_t start = 0;
    for (;;) {
        // Inside a rectangle the next edge is its right; outside, it is the next rectangle's left.
        const std::int64_t nextA = aFirst == aLast ? kBeyond : inA ? aFirst->right : aFirst->left;
        const std::int64_t nextB = bFirst == bLast ? kBeyond : inB ? bFirst->right : bFirst->left;
        const std::int64_t x = std::min(nextA, nextB);
        if (x == kBeyond) {
            break;
        }
        // keep is checked before and after the toggles at x: an interval opens where it turns true
        // and closes where it turns false. Example: a = [0,4), b = [2,6), Difference: start 0 at x
        // = 0, push [0,2) at x = 2.
        const bool keptBefore = keep(inA, inB);
        // Both sides toggle in the same step when their edges coincide, so a union of [0,2) and
        // [2,5) stays kept across x = 2 and yields one run [0,5).
        if (nextA == x) {
            if (inA) {
                ++aFirst;
            }
            inA = !inA;
        }
        if (nextB == x) {
            if (inB) {
                ++bFirst;
            }
            inB = !inB;
        }
        const bool keptAfter = keep(inA, inB);
        if (!keptBefore && keptAfter) {
            start = x;
        } else if (keptBefore && !keptAfter) {
            columns.push_back({static_cast<std::int32_t>(start), static_cast<std::int32_t>(x)});
        }
    }
}

}  // namespace

Region::Region(const Rect& rect) {
    if (!rect.isEmpty()) {
        m_rects.push_back(rect);
        m_bounds = rect;
    }
}

void Region::updateBounds() {
    if (m_rects.empty()) {
        m_bounds = {};
        return;
    }
    m_bounds = {m_rects.front().left, m_rects.front().top, m_rects.front().right,
                m_rects.back().bottom};
    for (const Rect& r : m_rects) {
        m_bounds.left = std::min(m_bounds.left, r.left);
        m_bounds.right = std::max(m_bounds.right, r.right);
    }
}

bool Region::contains(std::int32_t x, std::int32_t y) const {
    if (!m_bounds.contains(x, y)) {
        return false;
    }
    // The band that can hold y is the last one starting at or above it.
    const auto bandStop = std::upper_bound(m_rects.begin(), m_rects.end(), y,
                                           [](std::int32_t v, const Rect& r) { return v < r.top; });
    // y lies below every band's top only if a band starts at or above it, and must also be above
    // that band's bottom, not in a gap.
    if (bandStop == m_rects.begin() || (bandStop - 1)->bottom <= y) {
        return false;
    }
    const std::int32_t bandTop = (bandStop - 1)->top;
    // Finds the band's first rectangle, since upper_bound only gave one past its last.
    const auto bandStart =
        std::lower_bound(m_rects.begin(), bandStop, bandTop,
                         [](const Rect& r, std::int32_t v) { return r.top < v; });
    const auto after = std::upper_bound(bandStart, bandStop, x,
                                        [](std::int32_t v, const Rect& r) { return v < r.left; });
    // The last rectangle starting at or left of x holds x exactly when x is before its right edge.
    return after != bandStart && x < (after - 1)->right;
}

Region Region::combine(const Region& a, const Region& b, Operation operation) {
    const auto keep = [operation](bool inA, bool inB) {
        switch (operation) {
            case Operation::Union:
                return inA || inB;
            case Operation::Intersection:
                return inA && inB;
            case Operation::Difference:
                return inA && !inB;
        }
        return false;
    };

    const std::vector<Rect>& ra = a.m_rects;
    const std::vector<Rect>& rb = b.m_rects;
    RegionBuilder out;
    out.reserve(ra.size() + rb.size());
    std::vector<ColumnRun> columns;

    // Sweep down through both band lists. Each step covers the span from `y` to the next edge
    // of either band, where the columns of both stay the same.
    std::size_t ia = 0;
    std::size_t ib = 0;
    std::size_t aEnd = bandEnd(ra, 0);
    std::size_t bEnd = bandEnd(rb, 0);
    // Starting at the lowest value lets the first max pick the bands' own tops.
    std::int64_t y = std::numeric_limits<std::int64_t>::min();
    while (ia < ra.size() || ib < rb.size()) {
        const bool aLeft = ia < ra.size();
        const bool bLeft = ib < rb.size();
        // A band already partly swept starts at y instead of its top.
        const std::int64_t aTop = aLeft ? std::max<std::int64_t>(ra[ia].top, y) : kBeyond;
        const std::int64_t bTop = bLeft ? std::max<std::int64_t>(rb[ib].top, y) : kBeyond;
        const std::int64_t top = std::min(aTop, bTop);
        // Only bands starting at top take part. bottom is the nearest of their bottoms and the
        // other side's next start. Example: a band [0,10), b band [4,6) gives spans 0–4 (a), 4–6
        // (both), 6–10 (a).
        const bool inA = aTop == top;
        const bool inB = bTop == top;
        const std::int64_t bottom =
            std::min(inA ? ra[ia].bottom : aTop, inB ? rb[ib].bottom : bTop);

        const Rect* none = nullptr;
        // An inactive side passes null for both ends, so first == last and it counts as absent.
        combineColumns(keep, inA ? ra.data() + ia : none, inA ? ra.data() + aEnd : none,
                       inB ? rb.data() + ib : none, inB ? rb.data() + bEnd : none, columns);
        // addBand drops spans with nothing kept and merges equal neighbours, so the result stays
        // canonical.
        out.addBand(static_cast<std::int32_t>(top), static_cast<std::int32_t>(bottom), columns);

        y = bottom;
        // A list moves on to its next band only once the sweep has reached its bottom.
        if (aLeft && ra[ia].bottom <= y) {
            ia = aEnd;
            aEnd = bandEnd(ra, ia);
        }
        if (bLeft && rb[ib].bottom <= y) {
            ib = bEnd;
            bEnd = bandEnd(rb, ib);
        }
    }
    return out.build();
}

Region Region::united(const Region& other) const {
    if (other.isEmpty()) {
        return *this;
    }
    if (isEmpty()) {
        return other;
    }
    return combine(*this, other, Operation::Union);
}

Region Region::intersected(const Region& other) const {
    // Disjoint bounds make the intersection empty.
    if (intersect(m_bounds, other.m_bounds).isEmpty()) {
        return {};
    }
    return combine(*this, other, Operation::Intersection);
}

Region Region::subtracted(const Region& other) const {
    if (intersect(m_bounds, other.m_bounds).isEmpty()) {
        // Disjoint bounds leave nothing to subtract.
        return *this;
    }
    return combine(*this, other, Operation::Difference);
}

Region Region::fromRects(std::span<const Rect> rects) {
    // One pass for rectangles already in banded order, merging touching neighbours in a band.
    RegionBuilder out;
    std::vector<ColumnRun> columns;
    // band points at the first rectangle of the current band; columns gathers its runs, joining
    // touching ones.
    const Rect* band = nullptr;
    bool banded = true;
    for (const Rect& r : rects) {
        if (r.isEmpty()) {
            continue;
        }
        if (band != nullptr && r.top == band->top) {
            // Within a band, a different bottom or a rectangle reaching left of the previous run's
            // end breaks the banded order.
            if (r.bottom != band->bottom || r.left < columns.back().right) {
                banded = false;
                break;
            }
            if (r.left == columns.back().right) {
                columns.back().right = r.right;
            } else {
                columns.push_back({r.left, r.right});
            }
            continue;
        }
        if (band != nullptr) {
            // A new band must start at or below the previous one's bottom; a rectangle above it or
            // overlapping it also breaks the order.
            if (r.top < band->bottom) {
                banded = false;
                break;
            }
            out.addBand(band->top, band->bottom, columns);
        }
        band = &r;
        columns.assign(1, {r.left, r.right});
    }
    if (!banded) {
        // The fallback restarts from every rectangle; the builder's partial bands are dropped.
        return fromRectsDivided(rects);
    }
    if (band != nullptr) {
        out.addBand(band->top, band->bottom, columns);
    }
    return out.build();
}

// Any rectangles: unite the two halves, each made the same way.
Region Region::fromRectsDivided(std::span<const Rect> rects) {
    if (rects.size() <= 1) {
        return rects.empty() ? Region() : Region(rects.front());
    }
    const std::size_t half = rects.size() / 2;
    // Halving gives a recursion depth of about log2 of the count, and each union is linear in the
    // rectangles it combines.
    return fromRectsDivided(rects.first(half)).united(fromRectsDivided(rects.subspan(half)));
}

void Region::offset(std::int32_t dx, std::int32_t dy) {
    if (isEmpty() || (dx == 0 && dy == 0)) {
        return;
    }
    constexpr std::int64_t kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kHighest = std::numeric_limits<std::int32_t>::max();
    const auto inRange = [](std::int64_t v) { return v >= kLowest && v <= kHighest; };
    // Since the bounds cover every rectangle, checking their edges proves every edge stays in
    // range, and the shift keeps the banded form.
    if (inRange(std::int64_t{m_bounds.left} + dx) && inRange(std::int64_t{m_bounds.right} + dx) &&
        inRange(std::int64_t{m_bounds.top} + dy) && inRange(std::int64_t{m_bounds.bottom} + dy)) {
        for (Rect& r : m_rects) {
            r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
        }
        m_bounds = {m_bounds.left + dx, m_bounds.top + dy, m_bounds.right + dx,
                    m_bounds.bottom + dy};
        return;
    }
    // Some pixels would leave the coordinate range: stop them at its edge and rebuild, since
    // squeezed rectangles may vanish or come to touch.
    const auto moved = [&](std::int32_t v, std::int32_t d) {
        // Example: a right edge of 2147483600 moved by 100 stops at 2147483647.
        return static_cast<std::int32_t>(std::clamp(std::int64_t{v} + d, kLowest, kHighest));
    };
    std::vector<Rect> rects;
    rects.reserve(m_rects.size());
    for (const Rect& r : m_rects) {
        rects.push_back(
            {moved(r.left, dx), moved(r.top, dy), moved(r.right, dx), moved(r.bottom, dy)});
    }
    *this = fromRects(rects);
}

Region Region::translated(std::int32_t dx, std::int32_t dy) const {
    Region moved = *this;
    moved.offset(dx, dy);
    return moved;
}

}  // namespace tessarine::skin
