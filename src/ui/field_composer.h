#pragma once

#include <cstdint>
#include <vector>

#include "board/board.h"
#include "board/cell_value.h"
#include "board/move.h"
#include "board/victory.h"
#include "game/move_history.h"
#include "skin/geometry.h"
#include "skin/image.h"
#include "skin/loaded_skin.h"
#include "ui/field_sprites.h"
#include "ui/field_view.h"
#include "ui/sprite_region_cache.h"

namespace tessarine::ui {

// What the field is drawn with. The target of every call is the field window's picture,
// viewColumns x CheckSize by viewRows x CheckSize pixels; the front end keeps it and shows
// the returned rectangle (or all of it) after a call.
struct FieldCanvas {
    const skin::LoadedSkin& skin;
    skin::Point fieldOrigin;  // the field window's top-left corner in the main window
    SpriteRegionCache& regions;
};

// What the field shows: the board, the moves (for the two most recent) and the winning line.
struct FieldScene {
    const board::Board& board;
    const game::MoveHistory& moves;
    const board::VictoryRecord& victory;
};

// Whether the skin draws its sprites with black as transparent ("SRCPAINT"); any other
// DrawOperation copies them unchanged.
bool isTransparentDrawing(const skin::LoadedSkin& skin);

// Draws one sprite square at a pixel of the field picture. "SRCCOPY" copies the square;
// "SRCPAINT" puts the main picture's pixels behind that square first and copies only the
// sprite's non-black pixels over them. Parts of a square outside its source picture come out
// black. Returns the pixels changed (clipped to the target).
skin::Rect DrawSprite(skin::Image& target, const FieldCanvas& canvas, skin::Point pixel,
                      skin::Point sprite);

// Draws every visible cell: empty, wall, or a mark (winning, most recent or resting, in that
// order of precedence).
void RedrawField(skin::Image& target, const FieldCanvas& canvas, const FieldView& view,
                 const FieldScene& scene);

// One cell drawn with the sprite of its value (empty, resting X or O, wall).
skin::Rect drawCell(skin::Image& target, const FieldCanvas& canvas, const FieldView& view,
                    board::Move cell, board::CellValue value);

// A mark with a given look, for redrawing a past move as most recent or resting.
skin::Rect drawMark(skin::Image& target, const FieldCanvas& canvas, const FieldView& view,
                    board::Move cell, board::Side side, MarkLook look);

// Frame `frame` of the placing animation (0 .. placingFrames - 1). The front end scrolls the
// cell into view first and waits the animation delay after every frame but the last.
skin::Rect drawPlacingFrame(skin::Image& target, const FieldCanvas& canvas, const FieldView& view,
                            board::Move cell, board::Side side, std::int32_t frame);

// Frame `frame` of the winning animation on every cell of the recorded line (0 ..
// winningFrames(winner) - 1); nothing without a winner. The front end waits the animation
// delay after every frame but the last. Returns the bounding rectangle of the changed pixels.
skin::Rect drawVictoryFrame(skin::Image& target, const FieldCanvas& canvas, const FieldView& view,
                            const board::VictoryRecord& victory, std::int32_t frame);
std::int32_t victoryFrameCount(const skin::LoadedSkin& skin, const board::VictoryRecord& victory);

// The advisor's mark for a side under the pointer.
skin::Rect drawHover(skin::Image& target, const FieldCanvas& canvas, const FieldView& view,
                     board::Move cell, board::Side side);

enum class DangerMarks : std::uint8_t { Erase, Show };

// Draws the danger sprite of the side to move (Show) or the empty sprite (Erase) on every
// visible empty cell where the opponent would complete a line. Returns the cells drawn.
std::vector<board::Move> drawDangerMarks(skin::Image& target, const FieldCanvas& canvas,
                                         const FieldView& view, const board::Board& board,
                                         board::Side sideToMove, DangerMarks marks);

}  // namespace tessarine::ui
