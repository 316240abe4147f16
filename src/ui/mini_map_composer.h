#pragma once

#include <optional>

#include "board/board.h"
#include "board/move.h"
#include "skin/geometry.h"
#include "skin/image.h"
#include "skin/loaded_skin.h"
#include "ui/mini_map.h"

namespace tessarine::ui {

// The mini map window, Width by Height pixels: its picture from the top-left corner; within the
// map area, the dot picture of every X and O cell from (mapLeft, mapTop) on, one cell more than
// fits in each direction; then its button clipped to its shape (pressed image while pressed
// with the pointer over it, mouse-over image while only the pointer is over it). A skin of
// absurd size gives an empty picture.
// With `field`, a one-pixel frame around the cells the field shows, dark on a light map and light
// on a dark one, within the map area.
skin::Image composeMiniMap(const skin::LoadedSkin& skin, const MiniMapView& view,
                           const board::Board& board,
                           const std::optional<FieldCells>& field = std::nullopt);

// Paints the same into the part `area` of an existing picture of the mini map, leaving the
// rest alone.
void paintMiniMap(skin::Image& target, const skin::LoadedSkin& skin, const MiniMapView& view,
                  const board::Board& board, const skin::Rect& area,
                  const std::optional<FieldCells>& field = std::nullopt);

// Repaints the Size by Size square of one cell, after a mark was placed or taken back, and
// returns it (clipped to the picture) for the front end to show.
skin::Rect MiniMapRefreshCell(skin::Image& target, const skin::LoadedSkin& skin,
                              const MiniMapView& view, const board::Board& board, board::Move cell);

// The mini map button's image position in the buttons' picture for its state.
skin::Point miniMapButtonImage(const skin::MiniMapButton& button);

}  // namespace tessarine::ui
