#include "search/cell_threats.h"

namespace tessarine::search {
namespace {

// The worth of one line pattern. Each step up roughly multiplies it, so that one stronger
// shape outweighs several weaker ones.
constexpr std::array<std::int32_t, kPatternCount> kLineWorth = {
    0,     // None
    2,     // Block1
    6,     // Flex1
    12,    // Block2
    40,    // Flex2
    50,    // Block3
    180,   // Flex3
    200,   // Block4
    1500,  // Flex4
    8000,  // Five
};

// The evaluation's worth of an empty cell, by what a stone of each side would make there: for
// the side to move (a gain) and for its opponent (a loss). They were fitted by logistic
// regression to a stronger engine's judgement of about 7 000 positions from 700 games, then
// taken halfway back towards the earlier hand-set values: the search played worse with the
// fit alone. The fit weighs both sides' shapes about alike; the earlier values counted the
// side to move's 70% higher, and the halfway values keep part of that lead.
constexpr std::array<std::int32_t, kPatternCount> kOwnLineValue = {
    0,    // None
    0,    // Block1
    0,    // Flex1
    15,   // Block2
    44,   // Flex2
    114,  // Block3
    284,  // Flex3
    428,  // Block4
    340,  // Flex4
    0,    // Five: settled by the search before any evaluation
};
constexpr std::array<std::int32_t, kPatternCount> kOtherLineValue = {
    0,    // None
    0,    // Block1
    0,    // Flex1
    12,   // Block2
    32,   // Flex2
    92,   // Block3
    242,  // Flex3
    392,  // Block4
    504,  // Flex4
    0,    // Five
};

// A cell whose two strongest lines would grow together into a double threat next: more than
// the two lines apart. By the two patterns, the stronger first.
struct PairValue {
    Pattern first;
    Pattern second;
    std::int32_t own;
    std::int32_t other;
};
constexpr std::array<PairValue, 7> kPairValues = {{
    {Pattern::Flex2, Pattern::Flex2, 94, 85},
    {Pattern::Block3, Pattern::Flex2, 91, 74},
    {Pattern::Block3, Pattern::Block3, 36, 86},
    {Pattern::Flex3, Pattern::Flex2, 194, 210},
    {Pattern::Flex3, Pattern::Block3, 38, 76},
    {Pattern::Block4, Pattern::Flex2, 129, 168},
    {Pattern::Block4, Pattern::Block3, 40, 19},
}};

// The opponent's cells that would make a winning combination cost the side to move more than
// their lines alone: it must block them or outpace them.
constexpr std::int32_t kOtherFourThreeValue = 185;
constexpr std::int32_t kOtherDoubleThreeValue = 132;
constexpr std::int32_t kOtherOpenFourValue = 170;

}  // namespace

CellThreats::CellThreats() {
    for (int set = 0; set < kPatternSets; ++set) {
        int counts[kPatternCount] = {};
        std::int32_t worth = 0;
        std::int32_t own = 0;
        std::int32_t other = 0;
        Pattern strongest = Pattern::None;
        Pattern second = Pattern::None;
        int rest = set;
        for (int line = 0; line < 4; ++line) {
            const int pattern = rest % kPatternCount;
            rest /= kPatternCount;
            ++counts[pattern];
            worth += kLineWorth[static_cast<std::size_t>(pattern)];
            own += kOwnLineValue[static_cast<std::size_t>(pattern)];
            other += kOtherLineValue[static_cast<std::size_t>(pattern)];
            const auto shape = static_cast<Pattern>(pattern);
            if (shape > strongest) {
                second = strongest;
                strongest = shape;
            } else if (shape > second) {
                second = shape;
            }
        }
        const int fives = counts[static_cast<int>(Pattern::Five)];
        const int openFours = counts[static_cast<int>(Pattern::Flex4)];
        const int fours = counts[static_cast<int>(Pattern::Block4)];
        const int threes = counts[static_cast<int>(Pattern::Flex3)];
        Threat threat = Threat::None;
        if (fives > 0) {
            threat = Threat::Five;
        } else if (openFours > 0 || fours >= 2) {
            threat = Threat::OpenFour;
            worth += 2000;
        } else if (fours == 1 && threes > 0) {
            threat = Threat::FourThree;
            worth += 1200;
        } else if (threes >= 2) {
            threat = Threat::DoubleThree;
            worth += 600;
        } else if (fours == 1) {
            threat = Threat::Four;
        } else if (threes == 1) {
            threat = Threat::Three;
        }
        m_threat[static_cast<std::size_t>(set)] = threat;
        m_worth[static_cast<std::size_t>(set)] = worth;
        for (const PairValue& pair : kPairValues) {
            if (pair.first == strongest && pair.second == second) {
                own += pair.own;
                other += pair.other;
            }
        }
        if (threat == Threat::FourThree) {
            other += kOtherFourThreeValue;
        } else if (threat == Threat::DoubleThree) {
            other += kOtherDoubleThreeValue;
        } else if (threat == Threat::OpenFour) {
            other += kOtherOpenFourValue;
        }
        m_ownValue[static_cast<std::size_t>(set)] = own;
        m_otherValue[static_cast<std::size_t>(set)] = other;
        m_four[static_cast<std::size_t>(set)] = fives + openFours + fours > 0;
        m_openThree[static_cast<std::size_t>(set)] = threes > 0;
    }
}

const CellThreats& CellThreats::instance() {
    static const CellThreats threats;
    return threats;
}

}  // namespace tessarine::search
