#pragma once

#include <cstdint>
#include <optional>

#include "board/move.h"
#include "skin/geometry.h"
#include "skin/loaded_skin.h"

namespace tessarine::ui {

// The board cells the mini map shows: with s = Size pixels per cell, cell (x, y) lies at pixel
// ((x - mapLeft) x s, (mapTop - y) x s) of the window.
struct MiniMapView {
    std::int32_t mapLeft = 0;
    std::int32_t mapTop = 0;

    friend bool operator==(const MiniMapView&, const MiniMapView&) = default;
};

// The board cells the field shows: `columns` from `left` rightwards and `rows` from `top`
// downwards (y falling), as the field's view holds them.
struct FieldCells {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t columns = 0;
    std::int32_t rows = 0;

    friend bool operator==(const FieldCells&, const FieldCells&) = default;
};

// The map's pixels that the field's cells cover, for the frame that shows where the field is.
skin::Rect miniMapFrame(const skin::MiniMapKeys& keys, const MiniMapView& view,
                        const FieldCells& cells);

// The map that keeps the field in sight as the game spreads: `view` itself while the field's
// frame lies whole within `area` (the map's pixels), otherwise the map with the field's centre
// at the area's centre. A Size of 0 or less leaves the view alone.
MiniMapView miniMapFollowing(const skin::MiniMapKeys& keys, const MiniMapView& view,
                             const skin::Rect& area, const FieldCells& cells);

// The map centred on a cell: mapLeft = x - Width div (2 s), mapTop = y + Height div (2 s). A
// Size of 0 or less (a skin without one) puts the cell at the top-left corner instead of
// dividing by zero.
MiniMapView miniMapCentredOn(const skin::MiniMapKeys& keys, board::Move cell);

// A parameter of the centre message (1126) as a cell coordinate: the message carries 16-bit
// signed values, so one in 32001 .. 65535 counts as that value - 65536. Values outside the
// 16-bit range (none of ours) are taken as they are.
std::int32_t centreMessageCoordinate(std::int64_t parameter);
MiniMapView onCentreMessage(const skin::MiniMapKeys& keys, std::int64_t first, std::int64_t second);

skin::Point miniMapCellPixel(const skin::MiniMapKeys& keys, const MiniMapView& view,
                             board::Move cell);
// The cell under a window pixel; pixels left of or above the window lie in the cells beyond
// its edge. None for a Size of 0 or less.
std::optional<board::Move> miniMapPixelCell(const skin::MiniMapKeys& keys, const MiniMapView& view,
                                            skin::Point pixel);

// Docking, all in screen coordinates. The mini map docks when its DockPoint falls inside the
// main window's DockRect (left and top edges included, right and bottom excluded).
bool dockTest(const skin::MiniMapKeys& keys, skin::Point miniMapTopLeft,
              skin::Point mainClientTopLeft);
// Where the docked mini map's top-left corner goes: the main window's client point DockTo.
skin::Point DockTo(const skin::MiniMapKeys& keys, skin::Point mainClientTopLeft);

}  // namespace tessarine::ui
