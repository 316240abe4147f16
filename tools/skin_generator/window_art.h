#pragma once

#include <QImage>

#include "skin_design.h"

namespace tessarine::skingen {

// The main window's picture: body, drag handle, captions, the well around the field and the
// faces of the clocks and the score. A skin with transparent sprites also gets the empty board
// under its field here.
QImage makeMainPicture(const SkinDesign& design);

// The main window's mask: black outside, white for the drag handle, dark grey for the rest of
// the window (inside, but not a handle).
QImage makeMainMask(const SkinDesign& design);

// The mini map's picture (with the X and O dot pictures in its legend) and its mask: black
// outside, white for the map area, dark grey for the frame that drags it.
QImage makeMiniMapPicture(const SkinDesign& design);
QImage makeMiniMapMask(const SkinDesign& design);

}  // namespace tessarine::skingen
