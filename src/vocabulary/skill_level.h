#pragma once

#include <cstdint>

namespace tessarine::ai {

// The computer player's strength. The values are those stored in the settings.
//
// Easy, Normal and Good answer at once and are the strengths tournaments rank; Master searches
// for as long as the player allows each move (GameOptions::masterMoveMs).
enum class SkillLevel : std::uint8_t {
    Easy = 0,
    Normal = 1,
    Good = 2,
    Master = 3,
};

// The strongest of the strengths that answer at once: what the hint and a tournament play at
// when the Master is chosen.
constexpr SkillLevel instantSkill(SkillLevel skill) {
    return skill == SkillLevel::Master ? SkillLevel::Good : skill;
}

}  // namespace tessarine::ai
