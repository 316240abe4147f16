#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "skin/geometry.h"
#include "skin/region.h"

namespace tessarine::skin {

// The columns [left, right) that one band of a region holds.
struct ColumnRun {
    std::int32_t left = 0;
    std::int32_t right = 0;

    friend bool operator==(const ColumnRun&, const ColumnRun&) = default;
};

// Makes a region out of its bands, given from the top, in one pass: a band that touches the
// one before and holds the same columns lengthens it instead of starting a new one, so the
// rectangles come out in Region's canonical banded form as they are added.
//
// The caller keeps the order, which is not checked: each band starts at or below the bottom of
// the band before, and its columns are sorted by left, non-empty, and neither overlap nor
// touch. The rows of a picture scanned from the top, each as its maximal runs, are such bands.
class RegionBuilder {
public:
    void reserve(std::size_t rects) { m_rects.reserve(rects); }

    // A band of no columns or no rows adds nothing.
    void addBand(std::int32_t top, std::int32_t bottom, std::span<const ColumnRun> columns);

    // The region of every band added; the builder is empty again afterwards.
    Region build();

private:
    std::vector<Rect> m_rects;
    std::size_t m_lastBand = 0;  // the first rectangle of the last band in m_rects
};

}  // namespace tessarine::skin
