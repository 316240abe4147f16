#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "skin/geometry.h"
#include "skin/loaded_skin.h"

namespace tessarine::ui {

// Texts of the tooltip and status windows live in 80-byte buffers: at most 79 characters.
inline constexpr std::size_t kMaxWindowText = 79;
std::string cutWindowText(std::string_view text);

struct BoxSize {
    std::int32_t width = 0;
    std::int32_t height = 0;

    friend bool operator==(const BoxSize&, const BoxSize&) = default;
};

// What the tooltip window must do after a request. The front end acts in this order: stop the
// timer, hide the window, start the timer, show and grow.
struct TooltipActions {
    bool stopTimer = false;
    bool hideWindow = false;
    std::optional<std::int32_t> startTimerMs;  // timer 1, with the skin's Delay
    bool showAndGrow = false;  // show without activating, then tooltipGrowth at point()

    friend bool operator==(const TooltipActions&, const TooltipActions&) = default;
};

// The tooltip window's requests: show (message 1127), hide (1128) and its delay timer. Points
// are screen coordinates and keep their sign, so a tooltip near the screen's left or top edge
// stays where it was asked for.
class Tooltip {
public:
    // Show `text` at `at` after the skin's Delay; a request before the delay has run out starts
    // the delay again with the new text and point. An empty text hides the tooltip at once and
    // also cancels a request still waiting, so no empty box ever appears.
    TooltipActions show(skin::Point at, std::string_view text, const skin::ToolTipStyle& style);
    TooltipActions hide();
    TooltipActions timerFired();

    bool visible() const { return m_visible; }
    bool pending() const { return m_pending; }
    const std::string& shownText() const { return m_shown; }
    skin::Point point() const { return m_at; }

private:
    skin::Point m_at;
    std::string m_pendingText;
    std::string m_shown;
    bool m_pending = false;
    bool m_visible = false;
};

// The tooltip opening from its top-left corner: it is first placed at its full width and no
// height, then drawn at each size of `frames` with a pause of `pauseMs` after each, then at its
// full size. The text of w by h pixels is drawn at (3, 3) in a box of w + 6 by h + 6.
struct TooltipGrowth {
    BoxSize initial;
    std::vector<BoxSize> frames;
    BoxSize full;
    std::int32_t pauseMs = 0;
};

// The width grows by (w + 6) div (h + 6) (at least 1) and the height by 1 per frame, each until
// it passes its full size, so the box opens roughly in proportion to its shape. A box over 100
// pixels high or very wide (only a hostile font gives one) grows by larger steps, so that the
// growth, which blocks the window, stays within about 100 frames.
TooltipGrowth tooltipGrowth(BoxSize text, std::int32_t drawDelay);

}  // namespace tessarine::ui
