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

constexpr std::array<std::int32_t, kPatternCount> kLineValue = {
    0,    // None
    0,    // Block1
    0,    // Flex1
    6,    // Block2
    20,   // Flex2
    25,   // Block3
    70,   // Flex3
    80,   // Block4
    200,  // Flex4
    400,  // Five
};

}  // namespace

CellThreats::CellThreats() : m_lineValue(kLineValue) {
    for (int set = 0; set < kPatternSets; ++set) {
        int counts[kPatternCount] = {};
        std::int32_t worth = 0;
        std::int32_t value = 0;
        int rest = set;
        for (int line = 0; line < 4; ++line) {
            const int pattern = rest % kPatternCount;
            rest /= kPatternCount;
            ++counts[pattern];
            worth += kLineWorth[static_cast<std::size_t>(pattern)];
            value += kLineValue[static_cast<std::size_t>(pattern)];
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
        m_value[static_cast<std::size_t>(set)] = value;
        m_four[static_cast<std::size_t>(set)] = fives + openFours + fours > 0;
        m_openThree[static_cast<std::size_t>(set)] = threes > 0;
    }
}

const CellThreats& CellThreats::instance() {
    static const CellThreats threats;
    return threats;
}

}  // namespace tessarine::search
