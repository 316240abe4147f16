#pragma once

#include <cstdint>

namespace tessarine::ai {

// The computer player's strength. The values are those stored in the settings.
enum class SkillLevel : std::uint8_t {
    Easy = 0,
    Normal = 1,
    Good = 2,
};

}  // namespace tessarine::ai
