#pragma once

#include "skin/geometry.h"
#include "skin/loaded_skin.h"

namespace tessarine::ui {

// Where the main window's top-left corner goes when it is centred on the screen's work area,
// at its creation and after a skin change. The docked mini map counts: the block centred is as
// wide as the larger of Width and DockTo x + the mini map's Width, and as high as the larger of
// Height and DockTo y + the mini map's Height, so a mini map docked to the right pushes the
// main window left of the centre.
skin::Point centredMainWindow(const skin::LoadedSkin& skin, const skin::Rect& workArea);

}  // namespace tessarine::ui
