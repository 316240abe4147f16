#pragma once

#include <QWidget>

#include "ui/command_dispatcher.h"

namespace tessarine::game {

// The game's keys. They belong to the always-visible main window and deliver their command to
// the game from whichever of the program's windows has the focus; a modal dialog blocks them.
void installAccelerators(QWidget& mainWindow, ui::CommandDispatcher& commands);

}  // namespace tessarine::game
