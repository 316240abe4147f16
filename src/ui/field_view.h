#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "board/move.h"
#include "skin/geometry.h"
#include "skin/loaded_skin.h"

namespace tessarine::ui {

// The board cells the field shows: columns viewLeft .. viewLeft + viewColumns - 1 and rows
// viewTop down to viewTop - viewRows + 1. Board rows grow upward, screen rows downward.
struct FieldView {
    std::int32_t viewLeft = 0;
    std::int32_t viewTop = 0;
    std::int32_t viewColumns = 0;
    std::int32_t viewRows = 0;

    friend bool operator==(const FieldView&, const FieldView&) = default;
};

// Where the field window lies in the main window's client area, and the view it starts with.
struct FieldPlacement {
    skin::Rect window;  // right and bottom excluded
    FieldView view;
    std::int32_t checkSize = 0;

    skin::Point origin() const { return {window.left, window.top}; }
};

// The field's place from the skin's FieldRect and CheckSize: as many whole cells as fit,
// centred in the rectangle, with cell (0, 0) in the middle of the view. A CheckSize of 0 or
// less, or a rectangle with no pixel, gives a view of no cells and a window of no pixels.
FieldPlacement FieldLayout(const skin::SkinRect& fieldRect, std::int32_t checkSize);
FieldPlacement FieldLayout(const skin::LoadedSkin& skin);

bool isVisible(const FieldView& view, board::Move cell);

// The top-left pixel of a cell in the field window, c = CheckSize pixels per cell. Far cells
// stop at the edge of the 32-bit range, so the result is always safe to draw at (it is simply
// off the picture).
skin::Point cellPixel(const FieldView& view, std::int32_t checkSize, board::Move cell);

// The cell under a pixel of the field window, or none for a CheckSize of 0 or less. Pixels
// left of or above the window give cells left of or above the view.
std::optional<board::Move> pixelCell(const FieldView& view, std::int32_t checkSize,
                                     skin::Point pixel);

// Puts the cell in the middle of the view; the caller redraws the field.
void CenterViewOn(FieldView& view, board::Move cell);

// The pixel of the field window at the centre of the cell, where the pointer is put. The front
// end turns it into screen coordinates.
skin::Point PointerToCell(const FieldView& view, std::int32_t checkSize, board::Move cell);

// Animation speeds of the settings; the skin's AnimationSpeed gives each a delay.
enum class AnimationSpeed : std::uint8_t { None = 0, Fast = 1, Normal = 2, Slow = 3 };

// The delay in milliseconds between two animation steps at that speed (never negative).
std::int32_t animationDelay(const skin::LoadedSkin& skin, AnimationSpeed speed);

// How to bring a cell into view: the views to show one after the other. The front end sets
// the view to each step in turn and redraws the field; when `waitAfterEachStep` is set it
// waits the animation delay after every step.
struct ScrollPlan {
    std::vector<FieldView> steps;
    bool waitAfterEachStep = false;
};

// Scrolling beyond this many steps would block the window for minutes (a peer's move far off
// the view); the first step then jumps so that this many steps remain.
inline constexpr std::int64_t kMaxScrollSteps = 64;

// Plans the scroll that leaves at least one visible cell between the cell and every edge of
// the view. One column and one row per step, both in the same step. At speed None the plan is
// the final view alone (one redraw, even when nothing moved); at other speeds a cell already
// inside the margin gives no step at all.
ScrollPlan ScrollIntoView(const FieldView& view, board::Move cell, AnimationSpeed speed);

}  // namespace tessarine::ui
