#pragma once

#include <QPoint>

#include "skin_design.h"

namespace tessarine::skingen {

// Fills in the control column both skins share: the clocks, the turn and result messages,
// the game buttons, the player and level choices, the mode, the score and the tournament
// button, stacked from `origin` downward in a column `width` pixels wide. The design's
// glyph size and palette must be set; the title bar's parts are each skin's own.
void layoutControlColumn(SkinDesign& design, QPoint origin, int width);

// The messages in the order of their numbers, 0 to 16: the order the game addresses them in.
void sortMessages(SkinDesign& design);

}  // namespace tessarine::skingen
