/*
 * Checks the five-character clock and score texts with their glyph rows, and GameClocks run from a
 * tick source the fixture sets by hand. Each table case gives the input, the text and the glyphs.
 * The clock tests move `now` between calls and read clocks 0 and 1, which the last test's step
 * names call X and O.
 */
#include "game/game_clock.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>

namespace tessarine::game {
namespace {

TEST(ClockText, ShowsWholeSecondsAndCutsToFiveCharacters) {
    struct Case {
        std::uint32_t ms;
        const char* text;
        std::array<int, 5> glyphs;
    };
    // Whole seconds are cut, not rounded: 59 999 ms reads 00:59. Past 99 minutes the text is cut
    // to five characters: 6 000 000 ms is 100:00, shown as 100:0, and UINT32_MAX ms is 71582 min
    // 47 s, shown as 71582. In these glyph rows the colon is 10.
    const Case cases[] = {
        {0, "00:00", {0, 0, 10, 0, 0}},         {59'999, "00:59", {0, 0, 10, 5, 9}},
        {60'000, "01:00", {0, 1, 10, 0, 0}},    {3'599'999, "59:59", {5, 9, 10, 5, 9}},
        {6'000'000, "100:0", {1, 0, 0, 10, 0}}, {UINT32_MAX, "71582", {7, 1, 5, 8, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clockText(c.ms), c.text) << c.ms;
        EXPECT_EQ(clockGlyphs(c.ms), c.glyphs) << c.ms;
    }
}

TEST(ScoreText, PadsWithBlanksAndUsesTheScoreColon) {
    struct Case {
        int won, lost;
        const char* text;
        std::array<int, 5> glyphs;
    };
    // In the score rows 11 is the score colon and 12 a blank. 123 against 4567 makes 123:4567, cut
    // to 123:4.
    const Case cases[] = {
        {3, 12, "3:12 ", {3, 11, 1, 2, 12}},  {12, 3, "12:3 ", {1, 2, 11, 3, 12}},
        {0, 0, "0:0  ", {0, 11, 0, 12, 12}},  {123, 4567, "123:4", {1, 2, 3, 11, 4}},
        {-1, 2, "-1:2 ", {12, 1, 11, 2, 12}},  // a damaged record: no glyph for the sign
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scoreText(c.won, c.lost), c.text);
        EXPECT_EQ(scoreGlyphs(c.won, c.lost), c.glyphs);
    }
}

class GameClocksTest : public testing::Test {
protected:
    std::uint32_t now = 0;
    // The clocks read time only through this lambda, so each test sets now before every call it
    // wants measured.
    GameClocks clocks{[this] { return now; }};
};

TEST_F(GameClocksTest, CountsOnlyWhileRunningAndSurvivesTheTickWrap) {
    now = 0xFFFF'FF00u;
    clocks.clockStart(1);
    now = 0x0000'0100u;  // the tick counter wrapped
    // Unsigned subtraction spans the wrap: 0x100 ticks up to zero plus 0x100 after it make 0x200.
    EXPECT_EQ(clocks.clockRead(1), 0x200u);
    EXPECT_TRUE(clocks.clockStop(1));
    // A stopped clock keeps its total while time passes; started again, it adds only the new span.
    now += 5000;
    EXPECT_EQ(clocks.clockRead(1), 0x200u);
    clocks.clockStart(1);
    now += 100;
    EXPECT_EQ(clocks.clockRead(1), 0x200u + 100);
    EXPECT_EQ(clocks.clockRead(0), 0u);
}

TEST_F(GameClocksTest, StartingARunningClockKeepsItsStartAndStoppingAStoppedOneChangesNothing) {
    now = 1000;
    clocks.clockStart(0);
    now = 3000;
    // This second start at 3000 is ignored, so at 4000 the clock has run 3000 ms since 1000.
    clocks.clockStart(0);
    now = 4000;
    EXPECT_EQ(clocks.clockRead(0), 3000u);
    EXPECT_TRUE(clocks.clockStop(0));
    now = 9000;
    EXPECT_FALSE(clocks.clockStop(0));
    EXPECT_EQ(clocks.clockRead(0), 3000u);
    clocks.clockReset(0);
    EXPECT_EQ(clocks.clockRead(0), 0u);
    EXPECT_FALSE(clocks.clock(0).running);
}

TEST_F(GameClocksTest, IndicesOutsideZeroAndOneDoNothing) {
    for (int index : {-1, 2, 100}) {
        clocks.clockStart(index);
        EXPECT_EQ(clocks.clockRead(index), 0u);
        EXPECT_FALSE(clocks.clockStop(index));
        clocks.clockReset(index);
    }
    EXPECT_FALSE(clocks.clock(0).running);
    EXPECT_FALSE(clocks.clock(1).running);
}

// The windows redraw the clocks as time passes only while one counts, so they must hear of
// every start and stop that changes whether one counts, and of nothing else.
TEST_F(GameClocksTest, TheListenerHearsEveryChangeOfWhetherAClockCounts) {
    int told = 0;
    clocks.setRunningListener([&told] { ++told; });
    const struct {
        const char* step;
        std::function<void()> act;
        int toldAfter;
        bool anyRunning;
    } steps[] = {
        {"start X", [&] { clocks.clockStart(0); }, 1, true},
        {"start X again", [&] { clocks.clockStart(0); }, 1, true},
        {"stop X", [&] { clocks.clockStop(0); }, 2, false},
        {"stop X again", [&] { clocks.clockStop(0); }, 2, false},
        {"reset a stopped clock", [&] { clocks.clockReset(0); }, 2, false},
        {"start O", [&] { clocks.clockStart(1); }, 3, true},
        {"reset the running O", [&] { clocks.clockReset(1); }, 4, false},
        {"an index out of range", [&] { clocks.clockStart(2); }, 4, false},
    };
    // Starting a running clock, stopping a stopped one and resetting a stopped one leave the
    // counting unchanged and are not told. Resetting the running O is told, since it stops O.
    for (const auto& s : steps) {
        s.act();
        EXPECT_EQ(told, s.toldAfter) << s.step;
        EXPECT_EQ(clocks.anyRunning(), s.anyRunning) << s.step;
    }
}

}  // namespace
}  // namespace tessarine::game
