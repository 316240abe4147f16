#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "strength/self_play_game.h"
#include "vocabulary/skill_level.h"

namespace tessarine::strength {

inline constexpr std::array<ai::SkillLevel, 3> allLevels{
    ai::SkillLevel::Easy, ai::SkillLevel::Normal, ai::SkillLevel::Good};

const char* levelName(ai::SkillLevel level);

// The tally of a run: per ordered pair of levels, who won and how long the games lasted, plus the
// slowest move and the games that did not end in a win.
class StrengthTable {
public:
    void add(Pairing pairing, std::uint32_t seed, const GameResult& result);

    struct Tally {
        std::int32_t games = 0;
        std::int32_t xWins = 0;
        std::int32_t oWins = 0;
        std::int32_t capped = 0;
        std::int32_t illegal = 0;
        std::int64_t plies = 0;
    };
    const Tally& tally(Pairing pairing) const;

    std::int32_t totalGames() const;
    // Seeds of the games stopped at the move cap and of those with an illegal move.
    const std::vector<std::uint32_t>& cappedSeeds() const { return m_cappedSeeds; }
    const std::vector<std::uint32_t>& illegalSeeds() const { return m_illegalSeeds; }

    // The tables and summary lines, with a legend saying how to read them.
    std::string report() const;

private:
    std::array<std::array<Tally, 3>, 3> m_tallies{};  // [X's level][O's level]
    std::vector<std::uint32_t> m_cappedSeeds;
    std::vector<std::uint32_t> m_illegalSeeds;
    MoveTiming m_slowest;
    Pairing m_slowestPairing;
    std::uint32_t m_slowestSeed = 0;
};

}  // namespace tessarine::strength
