#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "skin/geometry.h"
#include "skin/pixel.h"

namespace tessarine::skin {

// A picture of 32-bit pixels (see pixel.h), row 0 at the top, each row `width` pixels with no
// padding. It stands in for the platform's bitmaps: the skin's pictures and masks, off-screen
// pictures and cursor images are all Images.
//
// Sizes are limited so that no file or skin value can make the program allocate absurd
// amounts: a side of at most kMaxSide pixels and at most kMaxPixels pixels in all. A size
// outside the limits, or with a side of 0 or less, makes an empty picture (0 by 0).
class Image {
public:
    static constexpr std::int32_t kMaxSide = 32767;
    static constexpr std::int64_t kMaxPixels = std::int64_t{1} << 24;

    // Whether a picture of this size can be made; false for empty sizes too.
    static bool fits(std::int64_t width, std::int64_t height);

    Image() = default;
    Image(std::int32_t width, std::int32_t height, Pixel fill = kOpaqueBlack);

    std::int32_t width() const { return m_width; }
    std::int32_t height() const { return m_height; }
    bool isEmpty() const { return m_pixels.empty(); }
    Rect bounds() const { return {0, 0, m_width, m_height}; }

    // Reading outside the picture gives kTransparent; writing outside it does nothing.
    Pixel pixel(std::int32_t x, std::int32_t y) const;
    void setPixel(std::int32_t x, std::int32_t y, Pixel value);

    // One row, for loops that visit every pixel. y must lie in 0 .. height - 1.
    std::span<Pixel> row(std::int32_t y) {
        return {m_pixels.data() + static_cast<std::size_t>(y) * m_width,
                static_cast<std::size_t>(m_width)};
    }
    std::span<const Pixel> row(std::int32_t y) const {
        return {m_pixels.data() + static_cast<std::size_t>(y) * m_width,
                static_cast<std::size_t>(m_width)};
    }

    // All pixels, row after row from the top.
    std::span<Pixel> pixels() { return m_pixels; }
    std::span<const Pixel> pixels() const { return m_pixels; }

    void fill(Pixel value);

    // A new picture of the area's size holding this picture's pixels in it; the parts of the
    // area outside this picture are opaque black, as a freshly made bitmap would be.
    Image section(const Rect& area) const;

    friend bool operator==(const Image&, const Image&) = default;

private:
    std::int32_t m_width = 0;
    std::int32_t m_height = 0;
    std::vector<Pixel> m_pixels;
};

}  // namespace tessarine::skin
