#pragma once

#include <QWidget>

#include "app/qt/field_window.h"

namespace tessarine::game {

// The game's keys. They belong to the always-visible main window and deliver their command to
// the field from whichever of the program's windows has the focus; a modal dialog blocks them.
void installAccelerators(QWidget& mainWindow, FieldWindow& field);

}  // namespace tessarine::game
