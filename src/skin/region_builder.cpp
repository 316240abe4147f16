/*
 * Appends bands to Region's rectangle list. m_lastBand marks where the last band starts, so
 * addBand can compare a new band with it and, when they touch with equal columns, stretch the
 * bottom instead of appending. build hands the list over and resets.
 */
#include "skin/region_builder.h"

#include <algorithm>
#include <utility>

namespace tessarine::skin {

void RegionBuilder::addBand(std::int32_t top, std::int32_t bottom,
                            std::span<const ColumnRun> columns) {
    if (columns.empty() || bottom <= top) {
        return;
    }
    const auto lastBand = m_rects.begin() + static_cast<std::ptrdiff_t>(m_lastBand);
    // Example: [3,7) for rows 0–1 and again for rows 1–2 becomes one rectangle from (3, 0) to (7,
    // 2).
    if (!m_rects.empty() && m_rects.back().bottom == top &&
        m_rects.size() - m_lastBand == columns.size() &&
        std::equal(columns.begin(), columns.end(), lastBand, [](const ColumnRun& c, const Rect& r) {
            return c.left == r.left && c.right == r.right;
        })) {
        for (auto r = lastBand; r != m_rects.end(); ++r) {
            r->bottom = bottom;
        }
        return;
    }
    m_lastBand = m_rects.size();
    for (const ColumnRun& c : columns) {
        m_rects.push_back({c.left, top, c.right, bottom});
    }
}

Region RegionBuilder::build() {
    Region result;
    // exchange leaves the builder empty for reuse, and updateBounds derives the bounds from the
    // moved list.
    result.m_rects = std::exchange(m_rects, {});
    m_lastBand = 0;
    result.updateBounds();
    return result;
}

}  // namespace tessarine::skin
