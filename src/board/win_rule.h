#pragma once

#include <cstdint>

namespace tessarine::board {

// Which lines win. The game itself always plays FiveOrMore; ExactlyFive is for opponents such as
// tournament managers that play the variant in which six or more in a row win nothing.
enum class WinRule : std::uint8_t {
    FiveOrMore,
    ExactlyFive,
};

}  // namespace tessarine::board
