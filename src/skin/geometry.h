#pragma once

#include <algorithm>
#include <cstdint>

namespace tessarine::skin {

// Pixel coordinates: x grows to the right, y grows downward, (0, 0) is the top-left pixel of a
// picture or window.
struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

// A rectangle of pixels with its left and top edges included and its right and bottom edges
// excluded, so that right - left is its width. A rectangle whose right is not above its left,
// or whose bottom is not below its top, holds no pixel.
struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    bool isEmpty() const { return right <= left || bottom <= top; }
    // Widths in 64 bits: a rectangle may span the whole 32-bit range.
    std::int64_t width() const { return std::int64_t{right} - left; }
    std::int64_t height() const { return std::int64_t{bottom} - top; }
    bool contains(std::int32_t x, std::int32_t y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

// The pixels both rectangles hold; empty (possibly with inverted edges) when they do not meet.
constexpr Rect intersect(const Rect& a, const Rect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// The smallest rectangle holding both; an empty one adds nothing.
inline Rect bounding(const Rect& a, const Rect& b) {
    if (a.isEmpty()) {
        return b;
    }
    if (b.isEmpty()) {
        return a;
    }
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

}  // namespace tessarine::skin
