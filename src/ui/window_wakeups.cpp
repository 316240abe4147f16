#include "ui/window_wakeups.h"

#include <algorithm>

namespace tessarine::ui {

namespace {

// A timer may fire a little early; this much later than the change it waits for, it still finds
// the new digits.
constexpr std::uint32_t kClockMarginMs = 5;

}  // namespace

bool messageAnimates(const skin::SkinMessageKeys& message) {
    return message.shown && message.shape &&
           std::min(message.maxFrame, skin::kMaxMessageFrames) > 1;
}

bool tickTimerRuns(const skin::LoadedSkin& skin, WindowSight sight) {
    return sight == WindowSight::Seen &&
           std::any_of(skin.messages.begin(), skin.messages.end(), messageAnimates);
}

bool clockTimerRuns(bool clockCounts, WindowSight sight) {
    return clockCounts && sight == WindowSight::Seen;
}

std::uint32_t msUntilNextClockSecond(std::uint32_t readingMs) {
    return 1000 - readingMs % 1000 + kClockMarginMs;
}

std::optional<std::uint32_t> msUntilClocksRedraw(const game::GameClocks& clocks,
                                                 WindowSight sight) {
    if (!clockTimerRuns(clocks.anyRunning(), sight)) {
        return std::nullopt;
    }
    std::uint32_t wait = msUntilNextClockSecond(0);
    for (int index = 0; index < 2; ++index) {
        if (clocks.clock(index).running) {
            wait = std::min(wait, msUntilNextClockSecond(clocks.clockRead(index)));
        }
    }
    return wait;
}

}  // namespace tessarine::ui
