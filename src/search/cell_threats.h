#pragma once

#include <array>
#include <cstdint>

#include "search/line_patterns.h"

namespace tessarine::search {

// What one stone on a cell makes over its four lines together, as far as it forces the game.
enum class Threat : std::uint8_t {
    None,
    Three,        // one open three
    Four,         // one four with a single completing cell, nothing else
    DoubleThree,  // two open threes: wins unless the opponent has a four to play
    FourThree,    // a four and an open three
    OpenFour,     // an open four or two fours: wins unless the opponent completes five first
    Five,
};

// A cell's four line patterns as one number, so that the combined facts are one table read.
using PatternSet = std::uint16_t;

constexpr PatternSet patternSet(Pattern a, Pattern b, Pattern c, Pattern d) {
    return static_cast<PatternSet>(static_cast<int>(a) + kPatternCount * static_cast<int>(b) +
                                   kPatternCount * kPatternCount * static_cast<int>(c) +
                                   kPatternCount * kPatternCount * kPatternCount *
                                       static_cast<int>(d));
}

inline constexpr int kPatternSets = kPatternCount * kPatternCount * kPatternCount * kPatternCount;

// The threat and the worth of a cell for one side, by its pattern set.
class CellThreats {
public:
    static const CellThreats& instance();

    Threat threat(PatternSet set) const { return m_threat[set]; }
    // How urgent the cell is for the side: the sum of its line values plus a bonus for a threat
    // that wins. Orders the moves, for both sides (taking a cell the opponent wants is a
    // defence).
    std::int32_t worth(PatternSet set) const { return m_worth[set]; }
    // What the cell adds to the side's prospects in a quiet position, summed over the empty
    // cells for the evaluation. Flatter than the worth: a threat the opponent is about to
    // block counts for less than its urgency. It is the sum of its lines' values, so that a
    // change along one line changes it by that line's difference alone.
    std::int32_t value(PatternSet set) const { return m_value[set]; }
    std::int32_t lineValue(Pattern pattern) const {
        return m_lineValue[static_cast<std::size_t>(pattern)];
    }
    // Whether the side has a four or better along at least one line here.
    bool makesFour(PatternSet set) const { return m_four[set]; }
    // Whether the side makes an open three along at least one line here.
    bool makesOpenThree(PatternSet set) const { return m_openThree[set]; }

    CellThreats();

private:
    std::array<Threat, kPatternSets> m_threat{};
    std::array<std::int32_t, kPatternSets> m_worth{};
    std::array<std::int32_t, kPatternSets> m_value{};
    std::array<bool, kPatternSets> m_four{};
    std::array<bool, kPatternSets> m_openThree{};
    std::array<std::int32_t, kPatternCount> m_lineValue{};
};

inline constexpr int kThreatKinds = static_cast<int>(Threat::Five) + 1;

// Whether a cell of this threat holds a four or better along a line (see makesFour).
constexpr bool isFourThreat(Threat threat) {
    return threat == Threat::Four || threat >= Threat::FourThree;
}

}  // namespace tessarine::search
