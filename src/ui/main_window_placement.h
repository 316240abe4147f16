#pragma once

#include <cstdint>

#include "skin/geometry.h"
#include "skin/loaded_skin.h"

namespace tessarine::ui {

// How much of a window's drag handle must stay on the work area, so that the window can always
// be dragged back: this many pixels across and down, or all of the handle where it is smaller.
inline constexpr std::int32_t kReachableHandleWidth = 32;
inline constexpr std::int32_t kReachableHandleHeight = 16;

// Where a window whose top-left corner is at `corner` goes so that at least
// kReachableHandleWidth by kReachableHandleHeight pixels of its drag handle (all of it where
// the handle, or the work area, is smaller) lie on the work area: the corner moved the least,
// each axis on its own, so a window already reachable stays where it is. `handle` is the
// bounding box of the drag handle in the window's own coordinates (0, 0 at its top-left). An
// empty handle or work area leaves the corner as it is; nothing overflows, whatever the
// numbers.
skin::Point keepDragHandleReachable(skin::Point corner, const skin::Rect& handle,
                                    const skin::Rect& workArea);

// Where the main window's top-left corner goes when it is centred on the screen's work area,
// at its creation and after a skin change. The docked mini map counts: the block centred is as
// wide as the larger of Width and DockTo x + the mini map's Width, and as high as the larger of
// Height and DockTo y + the mini map's Height, so a mini map docked to the right pushes the
// main window left of the centre. A block larger than the work area would push the window's
// drag handle off it, so the corner is then moved by keepDragHandleReachable with the bounding
// box of the skin's drag handle.
skin::Point centredMainWindow(const skin::LoadedSkin& skin, const skin::Rect& workArea);

}  // namespace tessarine::ui
