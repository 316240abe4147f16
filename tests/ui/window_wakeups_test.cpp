#include "ui/window_wakeups.h"

#include <gtest/gtest.h>

#include "skin/region.h"

namespace tessarine::ui {
namespace {

skin::SkinMessageKeys message(bool shown, std::int32_t frames, bool shaped) {
    skin::SkinMessageKeys keys;
    keys.shown = shown;
    keys.maxFrame = frames;
    if (shaped) {
        keys.shape = skin::Region(skin::Rect{0, 0, 10, 10});
    }
    return keys;
}

TEST(WindowWakeups, TheTickTimerRunsOnlyWhileSomethingSeenAnimates) {
    const struct {
        const char* what;
        skin::SkinMessageKeys keys;
        WindowSight sight;
        bool runs;
    } cases[] = {
        {"a shown message of several frames, seen", message(true, 8, true), WindowSight::Seen,
         true},
        {"the same, unseen", message(true, 8, true), WindowSight::Unseen, false},
        {"a steady message", message(true, 1, true), WindowSight::Seen, false},
        {"a hidden animation", message(false, 8, true), WindowSight::Seen, false},
        {"an animation with nowhere to draw", message(true, 8, false), WindowSight::Seen, false},
        {"a frame count beyond the bound still animates", message(true, 400, true),
         WindowSight::Seen, true},
    };
    for (const auto& c : cases) {
        skin::LoadedSkin skin;
        skin.messages[static_cast<std::size_t>(skin::SkinMessage::MsgXMove)] = c.keys;
        // Steady messages beside it change nothing.
        skin.messages[static_cast<std::size_t>(skin::SkinMessage::MsgFocus)] =
            message(true, 1, true);
        EXPECT_EQ(tickTimerRuns(skin, c.sight), c.runs) << c.what;
    }
    EXPECT_FALSE(tickTimerRuns(skin::LoadedSkin{}, WindowSight::Seen)) << "nothing shown";
}

TEST(WindowWakeups, TheClockTimerRunsWhileAClockCountsInASeenWindow) {
    EXPECT_TRUE(clockTimerRuns(true, WindowSight::Seen));
    EXPECT_FALSE(clockTimerRuns(true, WindowSight::Unseen));
    EXPECT_FALSE(clockTimerRuns(false, WindowSight::Seen));
}

// Woken once a second, just after the digits change: never just before, or the clock would show
// a second late and the timer wake twice for it.
TEST(WindowWakeups, TheClockWakesJustAfterItsNextSecond) {
    const struct {
        std::uint32_t readingMs;
        std::uint64_t nextSecondMs;
    } cases[] = {{0, 1000},    {1, 1000},        {999, 1000},
                 {1000, 2000}, {61'500, 62'000}, {4'294'967'295, 4'294'968'000}};
    for (const auto& c : cases) {
        const std::uint64_t wakes =
            std::uint64_t{c.readingMs} + msUntilNextClockSecond(c.readingMs);
        EXPECT_GE(wakes, c.nextSecondMs) << c.readingMs;
        EXPECT_LE(wakes, c.nextSecondMs + 20) << c.readingMs;
    }
}

// The window's clock timer: stopped while no clock counts or nobody sees the window, else woken
// for the next second of the clock that counts (of the sooner, should both).
TEST(WindowWakeups, TheClockTimerWaitsForTheNextSecondOfACountingClock) {
    std::uint32_t now = 0;
    game::GameClocks clocks([&now] { return now; });
    EXPECT_FALSE(msUntilClocksRedraw(clocks, WindowSight::Seen)) << "no clock counts";

    clocks.clockStart(1);
    now = 300;
    EXPECT_EQ(msUntilClocksRedraw(clocks, WindowSight::Seen), msUntilNextClockSecond(300));
    EXPECT_FALSE(msUntilClocksRedraw(clocks, WindowSight::Unseen));

    // Both counting, X's since 1.5 s: the clock whose next second comes first wins.
    now = 1'500;
    clocks.clockStart(0);
    now = 1'900;  // O shows 1.9 s, X 0.4 s
    EXPECT_EQ(msUntilClocksRedraw(clocks, WindowSight::Seen), msUntilNextClockSecond(1'900));
    now = 2'200;  // O shows 2.2 s, X 0.7 s
    EXPECT_EQ(msUntilClocksRedraw(clocks, WindowSight::Seen), msUntilNextClockSecond(700));

    clocks.clockStop(0);
    clocks.clockStop(1);
    EXPECT_FALSE(msUntilClocksRedraw(clocks, WindowSight::Seen));
}

}  // namespace
}  // namespace tessarine::ui
