#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "skin/region.h"

namespace tessarine::skin::test {

// Whether the region keeps the banded form it promises: non-empty rectangles sorted by top
// then left, one bottom per band, no overlap or touching inside a band, bands apart, bands
// that touch vertically holding different columns, and the bounding box of them all.
inline ::testing::AssertionResult isBanded(const Region& region) {
    const auto rects = region.rects();
    Rect bounds;
    std::size_t band = 0;
    bool first = true;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const Rect& r = rects[i];
        if (r.isEmpty()) {
            return ::testing::AssertionFailure() << "empty rectangle " << i;
        }
        if (i > 0 && r.top == rects[i - 1].top) {
            if (r.bottom != rects[i - 1].bottom || r.left <= rects[i - 1].right) {
                return ::testing::AssertionFailure() << "rectangle " << i << " breaks its band";
            }
        } else if (i > 0) {
            if (r.top < rects[i - 1].bottom) {
                return ::testing::AssertionFailure() << "band at " << i << " overlaps";
            }
            if (r.top == rects[i - 1].bottom) {
                // Compare this band's columns with the previous band's.
                std::size_t end = i;
                while (end < rects.size() && rects[end].top == r.top) {
                    ++end;
                }
                bool same = end - i == i - band;
                for (std::size_t k = 0; same && k < end - i; ++k) {
                    same = rects[i + k].left == rects[band + k].left &&
                           rects[i + k].right == rects[band + k].right;
                }
                if (same) {
                    return ::testing::AssertionFailure()
                           << "bands at " << band << " and " << i << " should be merged";
                }
            }
            band = i;
        }
        if (first) {
            bounds = r;
            first = false;
        } else {
            bounds = {std::min(bounds.left, r.left), std::min(bounds.top, r.top),
                      std::max(bounds.right, r.right), std::max(bounds.bottom, r.bottom)};
        }
    }
    if (region.boundingRect() != bounds) {
        return ::testing::AssertionFailure() << "wrong bounding box";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace tessarine::skin::test
