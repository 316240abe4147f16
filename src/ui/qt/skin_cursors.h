#pragma once

#include <QCursor>

#include "skin/loaded_skin.h"
#include "vocabulary/skin_cursor.h"

namespace tessarine::ui {

// The pointer a skin gives for a use: its cursor file, the standard shape it names, or the
// arrow when it gave nothing usable.
QCursor skinCursor(const skin::LoadedSkin& skin, skin::SkinCursor which);

}  // namespace tessarine::ui
