#pragma once

#include <cstdint>
#include <optional>

#include "game/game_clock.h"
#include "skin/loaded_skin.h"

namespace tessarine::ui {

// When the main window's timers wake the window thread. A game that waits for the player should
// cost nothing but the clock's once-a-second change, and a window nobody sees costs nothing at
// all: a timer runs only while it has something to show.

// Whether the player can see the main window: shown, not minimised and not wholly covered.
enum class WindowSight : std::uint8_t { Seen, Unseen };

// Whether a message the skin shows now steps through frames: shown, with a shape to draw in and
// more than one frame.
bool messageAnimates(const skin::SkinMessageKeys& message);

// The skin's TickTime timer runs while some shown message animates and the window is seen.
// Stopped, the animations wait in the frame they reached and go on from there.
bool tickTimerRuns(const skin::LoadedSkin& skin, WindowSight sight);

// The clocks are drawn again as time passes only while one of them counts and the window is
// seen; a paint of the window always shows their readings as they are then.
bool clockTimerRuns(bool clockCounts, WindowSight sight);

// The wait from a counting clock's reading until it shows its next second, plus a small margin
// so that the timer never wakes just before the digits change: the clock is redrawn once for
// each second it shows.
std::uint32_t msUntilNextClockSecond(std::uint32_t readingMs);

// How long the clock timer waits before it redraws the clocks: until the next second of a
// counting clock (should both count, the sooner), or nothing while the timer should not run.
std::optional<std::uint32_t> msUntilClocksRedraw(const game::GameClocks& clocks, WindowSight sight);

}  // namespace tessarine::ui
