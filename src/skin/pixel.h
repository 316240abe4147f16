#pragma once

#include <cstdint>

namespace tessarine::skin {

// Every picture of the skin holds 32-bit pixels 0xAARRGGBB: alpha in the top byte, then red,
// green and blue. Pictures decoded from BMP files are opaque (alpha 255); only cursors carry
// transparency.
using Pixel = std::uint32_t;

// A colour in 8-bit red, green and blue, as masks and key colours are compared.
struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr Pixel argb(std::uint8_t alpha, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return (Pixel{alpha} << 24) | (Pixel{red} << 16) | (Pixel{green} << 8) | Pixel{blue};
}

// An opaque pixel of the colour.
constexpr Pixel opaque(Rgb colour) {
    return argb(255, colour.red, colour.green, colour.blue);
}

constexpr std::uint8_t alphaOf(Pixel p) {
    return static_cast<std::uint8_t>(p >> 24);
}
constexpr std::uint8_t redOf(Pixel p) {
    return static_cast<std::uint8_t>(p >> 16);
}
constexpr std::uint8_t greenOf(Pixel p) {
    return static_cast<std::uint8_t>(p >> 8);
}
constexpr std::uint8_t blueOf(Pixel p) {
    return static_cast<std::uint8_t>(p);
}
constexpr Rgb rgbOf(Pixel p) {
    return {redOf(p), greenOf(p), blueOf(p)};
}

inline constexpr Pixel kOpaqueBlack = 0xFF000000u;
inline constexpr Pixel kOpaqueWhite = 0xFFFFFFFFu;
inline constexpr Pixel kTransparent = 0x00000000u;

}  // namespace tessarine::skin
