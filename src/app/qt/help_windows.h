#pragma once

class QWidget;

namespace tessarine::game {

// The help window (F1) and the About box. Both open without blocking the game: the window
// thread keeps running while they are read.
void showHelpWindow(QWidget* parent);
void showAboutBox(QWidget* parent);

}  // namespace tessarine::game
