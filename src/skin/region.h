#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "skin/geometry.h"

namespace tessarine::skin {

// A set of pixels, kept as banded rectangles: the rectangles are sorted by top, then by left;
// rectangles with the same top form a band and share their bottom; bands do not overlap; the
// rectangles of a band neither overlap nor touch; and two bands that touch vertically never
// hold the same columns (they are merged into one). That form is unique for a set of pixels, so
// two regions are equal exactly when they hold the same pixels, and a shape made of rows of
// pixels stays as many rectangles as it has distinct row patterns, typically a few hundred.
//
// It stands in for the platform's regions: window shapes, clip areas, the outlines drawn while
// dragging. Every operation makes a fresh region in time proportional to the rectangles
// involved.
class Region {
public:
    Region() = default;
    // The pixels of the rectangle; an empty rectangle gives the empty region.
    explicit Region(const Rect& rect);

    // The union of any rectangles, in any order, overlapping or not. Rectangles given in the
    // banded order (as a row-by-row scan yields them) are taken in one pass.
    static Region fromRects(std::span<const Rect> rects);

    bool isEmpty() const { return m_rects.empty(); }
    // The smallest rectangle holding every pixel; an empty rectangle for the empty region.
    Rect boundingRect() const { return m_bounds; }
    bool contains(std::int32_t x, std::int32_t y) const;

    // The rectangles in banded order: sorted by top, then left. This is the order in which a
    // window system takes a rectangle list to build its own region in one go.
    std::span<const Rect> rects() const { return m_rects; }
    std::size_t rectCount() const { return m_rects.size(); }

    Region united(const Region& other) const;
    Region intersected(const Region& other) const;
    Region subtracted(const Region& other) const;

    // Moves every pixel by (dx, dy). Pixels that would leave the 32-bit coordinate range stop
    // at its edge (and vanish where a rectangle shrinks to nothing); nothing overflows.
    void offset(std::int32_t dx, std::int32_t dy);
    Region translated(std::int32_t dx, std::int32_t dy) const;

    friend bool operator==(const Region&, const Region&) = default;

private:
    friend class RegionBuilder;

    enum class Operation { Union, Intersection, Difference };

    static Region combine(const Region& a, const Region& b, Operation operation);
    static Region fromRectsDivided(std::span<const Rect> rects);
    void updateBounds();

    std::vector<Rect> m_rects;
    Rect m_bounds;
};

}  // namespace tessarine::skin
