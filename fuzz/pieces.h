#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tessarine::fuzz {

// Cuts the bytes into pieces of 1 to 64 bytes whose lengths follow from `seed`, as a socket or a
// pipe might deliver them, and hands each to `use` in order. Readers that take their input in
// pieces must give the same result however it is cut.
template <typename Use>
void forEachPiece(std::span<const std::uint8_t> bytes, std::uint32_t seed, Use&& use) {
    std::uint32_t state = seed * 2654435761u + 1;
    std::size_t at = 0;
    while (at < bytes.size()) {
        state = state * 1664525u + 1013904223u;
        const std::size_t length = std::min<std::size_t>(1 + (state >> 26), bytes.size() - at);
        use(bytes.subspan(at, length));
        at += length;
    }
}

}  // namespace tessarine::fuzz
