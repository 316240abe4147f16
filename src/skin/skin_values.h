#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "skin/geometry.h"

namespace tessarine::skin {

// Reads up to out.size() decimal integers written "n,n,...": each number may be preceded by
// blanks and a sign, and must be followed directly by a comma when another number follows.
// Numbers are stored into `out` in order until the text stops matching; the slots after the
// last number read keep their previous values. Returns how many numbers were read. A number
// too large for 32 bits counts as the nearest 32-bit value.
int parseNumbers(std::string_view text, std::span<std::int32_t> out);

// A single number into `value`; it keeps its previous value when the text does not start with
// one.
void parseNumber(std::string_view text, std::int32_t& value);

// Two numbers "x,y" into a point; missing ones keep their previous values.
void parsePoint(std::string_view text, Point& point);

}  // namespace tessarine::skin
