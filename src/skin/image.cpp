/*
 * Implements Image's size limits, pixel access and sections on one row-major vector, in which
 * pixel (x, y) sits at y * width + x.
 */
#include "skin/image.h"

#include <algorithm>

#include "skin/blit.h"

namespace tessarine::skin {

// The sides are checked first, so the 64-bit product cannot overflow. 4096 by 4096 is exactly
// kMaxPixels and fits; 4097 by 4096 does not.
bool Image::fits(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
           width * height <= kMaxPixels;
}

Image::Image(std::int32_t width, std::int32_t height, Pixel fill) {
    // A refused size leaves the default empty 0 by 0 picture.
    if (!fits(width, height)) {
        return;
    }
    m_width = width;
    m_height = height;
    m_pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

Pixel Image::pixel(std::int32_t x, std::int32_t y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return kTransparent;
    }
    return m_pixels[static_cast<std::size_t>(y) * m_width + x];
}

void Image::setPixel(std::int32_t x, std::int32_t y, Pixel value) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return;
    }
    m_pixels[static_cast<std::size_t>(y) * m_width + x] = value;
}

void Image::fill(Pixel value) {
    std::fill(m_pixels.begin(), m_pixels.end(), value);
}

Image Image::section(const Rect& area) const {
    // An empty or oversized area gives an empty picture. Otherwise the piece starts filled with
    // opaque black, the default, before blit copies the area into it.
    if (area.isEmpty() || !fits(area.width(), area.height())) {
        return {};
    }
    Image piece(static_cast<std::int32_t>(area.width()), static_cast<std::int32_t>(area.height()));
    blit(piece, {0, 0}, *this, area);
    return piece;
}

}  // namespace tessarine::skin
