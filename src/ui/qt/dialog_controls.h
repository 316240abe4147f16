#pragma once

#include <map>
#include <span>

#include "ui/options_controls.h"

class QWidget;

namespace tessarine::ui {

// Builds a dialog's controls from its table onto `dialog`, each placed in the dialog's own font
// units and named by its id as decimal text. Radio buttons leave exclusion to the dialog's
// rules; group boxes sit beneath the controls they frame so that those take the clicks.
std::map<int, QWidget*> buildDialogControls(std::span<const DialogControl> controls,
                                            QWidget* dialog);

// Grows a dialog built from a table until its labels' texts fit in the font it shows them in,
// which may be wider than the one the table was made for: the dialog widens for a line that
// does not fit, keeping its controls centred, and grows taller for wrapped text that does not,
// moving the controls below it down. Call it once the texts are set, before placing the dialog.
void fitDialogToTexts(QWidget& dialog);

}  // namespace tessarine::ui
