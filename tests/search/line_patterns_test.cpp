// What one stone makes along a line, read from the pattern tables.

#include <gtest/gtest.h>

#include <string>

#include "search/line_patterns.h"

namespace tessarine::search {
namespace {

// A line of eleven cells written left to right with the cell being played, 'C', in the middle:
// '.' empty, 'x' the side's own stone, 'o' the other side's, '#' a wall.
LineKey keyOf(const std::string& line, int side) {
    EXPECT_EQ(line.size(), 11u);
    EXPECT_EQ(line[5], 'C');
    const std::uint32_t own = static_cast<std::uint32_t>(side + 1);
    const std::uint32_t other = static_cast<std::uint32_t>(2 - side);
    LineKey key = 0;
    for (int i = 0; i < 11; ++i) {
        if (i == 5) {
            continue;
        }
        std::uint32_t value = 0;
        switch (line[static_cast<std::size_t>(i)]) {
            case 'x':
                value = own;
                break;
            case 'o':
                value = other;
                break;
            case '#':
                value = 3;
                break;
            default:
                break;
        }
        key |= value << (2 * keySlot(i - 5));
    }
    return key;
}

TEST(LinePatterns, ClassifyWhatAStoneMakesUnderEitherRule) {
    struct Case {
        const char* line;
        Pattern fiveOrMore;
        Pattern exactlyFive;
    };
    const Case cases[] = {
        {"...xxCxx...", Pattern::Five, Pattern::Five},
        {".xxxxCx....", Pattern::Five, Pattern::None},  // six in a row
        {"..xxxC.....", Pattern::Flex4, Pattern::Flex4},
        {".oxxxC.....", Pattern::Block4, Pattern::Block4},
        {"#.xxxC#....", Pattern::Block4, Pattern::Block4},
        {"..xx.Cx....", Pattern::Block4, Pattern::Block4},
        // Filling the gap on the left would make six: a four only where overlines win.
        {"x.xxxC.....", Pattern::Flex4, Pattern::Block4},
        {"...xxC.....", Pattern::Flex3, Pattern::Flex3},
        {"....xC.x...", Pattern::Flex3, Pattern::Flex3},
        {"..oxxC.....", Pattern::Block3, Pattern::Block3},
        {"...x.C.x...", Pattern::Block3, Pattern::Block3},
        {"....xC.....", Pattern::Flex2, Pattern::Flex2},
        {"..#xxC.#...", Pattern::None, Pattern::None},  // four cells between walls
        {"....oCo....", Pattern::None, Pattern::None},
    };
    const LinePatterns& free = LinePatterns::forRule(board::WinRule::FiveOrMore);
    const LinePatterns& exact = LinePatterns::forRule(board::WinRule::ExactlyFive);
    for (const Case& c : cases) {
        for (int side = 0; side < 2; ++side) {
            SCOPED_TRACE(testing::Message() << c.line << " for side " << side);
            EXPECT_EQ(free.at(keyOf(c.line, side), side), c.fiveOrMore);
            EXPECT_EQ(exact.at(keyOf(c.line, side), side), c.exactlyFive);
        }
    }
}

// The search board skips the cells five away after a stone where the patterns never read them:
// under five or more a run reaching them already holds five; under exactly five they make six.
TEST(LinePatterns, OnlyExactlyFiveReadsTheCellsFiveAway) {
    EXPECT_FALSE(LinePatterns::forRule(board::WinRule::FiveOrMore).readsFarCells());
    EXPECT_TRUE(LinePatterns::forRule(board::WinRule::ExactlyFive).readsFarCells());
}

}  // namespace
}  // namespace tessarine::search
