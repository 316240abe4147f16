#pragma once

#include <span>

#include "vocabulary/commands.h"

namespace tessarine::ui {

// One key of the game: it delivers its command to the field from every window of the program.
struct KeyBinding {
    const char* keyName;  // the key in Qt's portable key names ("F1", "Backspace", "Ins")
    game::Command command;
    const char* keyText;  // the key as the help and the README name it
    const char* help;     // what it does, in the help window's words
    // Keys that dialogs use themselves (Enter, Space) act only while the main window is active.
    bool mainWindowOnly = false;
};

// Every key of the game, in the order the help lists them. The shortcuts are installed from
// this table and the help window shows it; tests hold the context menu and the README to it.
std::span<const KeyBinding> keyBindings();

}  // namespace tessarine::ui
