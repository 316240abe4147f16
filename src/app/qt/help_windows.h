#pragma once

class QAbstractButton;
class QWidget;

namespace tessarine::game {

// The sections of the help window.
enum class HelpPage { Game, Options, InternetPlay };

// The help window (F1): one page that scrolls, sized to fit the screen, opened at `page`. It
// opens without blocking the game, and asking again brings it to the front at that section.
// Opened from a dialog, it belongs to the dialog, since a modal dialog leaves only its own
// windows usable.
void showHelpWindow(QWidget* parent, HelpPage page = HelpPage::Game);
// A dialog's Help button opens the help window at the dialog's section.
void connectHelpButton(QAbstractButton* button, QWidget* dialog, HelpPage page);

// The About box, which opens without blocking the game.
void showAboutBox(QWidget* parent);

}  // namespace tessarine::game
