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

// Where the main window's top-left corner goes when it is centred on the screen's work area
// with its docked mini map: the block centred is the bounding box of the window and of the
// mini map at DockTo, so a mini map docked to the right pushes the main window left of the
// centre. A block larger than the work area would push the window's drag handle off it, so
// the corner is then moved by keepDragHandleReachable with the bounding box of the skin's
// drag handle.
skin::Point centredMainWindow(const skin::LoadedSkin& skin, const skin::Rect& workArea);

// Where the mini map goes when the main window is placed: docked at DockTo, undocked beside
// the window where docking would not fit, or undocked and hidden where there is no room for
// it next to the window.
enum class MiniMapPlace { Docked, Beside, Hidden };

struct MainWindowPlacement {
    skin::Point window;  // the main window's top-left corner
    MiniMapPlace miniMap = MiniMapPlace::Docked;
    skin::Point miniMapCorner;  // the mini map's top-left corner, for Docked and Beside

    friend bool operator==(const MainWindowPlacement&, const MainWindowPlacement&) = default;
};

// Where the main window and its mini map go on the work area, at the window's creation and
// after a skin change. A window never goes where its drag handle or a button it could keep on
// the work area lies off it:
// - the window with its docked mini map fits: both are centred together (centredMainWindow);
// - the window alone fits: it lies whole on the work area, the mini map undocked beside it
//   (the side it docks to first), whole and not over the window; where no side has room, the
//   window is centred and the mini map hidden;
// - the window alone is larger than the work area: on each axis where it is larger it covers
//   the work area, placed so that as much of its drag handle as the work area can hold lies
//   on it and, among those places, as many whole buttons as possible, nearest the centre; the
//   mini map is hidden. The drag handle stays reachable in any case.
MainWindowPlacement placeMainWindow(const skin::LoadedSkin& skin, const skin::Rect& workArea);

// Whether the window, or the window with its docked mini map, fits the work area.
bool mainWindowFits(const skin::LoadedSkin& skin, const skin::Rect& workArea);
bool dockedBlockFits(const skin::LoadedSkin& skin, const skin::Rect& workArea);

}  // namespace tessarine::ui
