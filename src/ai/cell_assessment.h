#pragma once

#include <array>
#include <cstdint>

#include "board/cell_value.h"

namespace tessarine::ai {

// How a mark on one candidate cell would help each side build lines. For side s (index 0 for X,
// 1 for O), slot i (0 to 3) describes the ray from the cell backward along axis i and slot i + 4
// the ray forward. A feature packs the four line scores through the ray's anchor, sorted from
// highest: s1 * 1'000'000 + s2 * 10'000 + s3 * 100 + s4.
struct CellAssessment {
    board::Side mover = board::Side::X;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::array<std::array<std::int32_t, 8>, 2> features{};

    friend bool operator==(const CellAssessment&, const CellAssessment&) = default;
};

// Field 0 to 3 of a packed feature: its two-digit groups from the highest. A score of 100 or
// more spills into the next field up; fields are read as they stand.
constexpr std::int32_t featureField(std::int32_t feature, int field) {
    constexpr std::int32_t divisors[4] = {1'000'000, 10'000, 100, 1};
    return (feature / divisors[field]) % 100;
}

enum class Comparison : std::uint8_t { Worse, Equal, Better };

}  // namespace tessarine::ai
