#pragma once

#include <span>

#include "vocabulary/commands.h"

namespace tessarine::ui {

// One line of the field's context menu: a command with its text, or a separator (no text).
struct ContextMenuEntry {
    game::Command command;
    const char* text;  // null for a separator

    bool isSeparator() const { return text == nullptr; }
};

// The context menu, in its order, with its texts exactly as the player sees them.
std::span<const ContextMenuEntry> contextMenuEntries();

// The Internet-play item's text, here and in the main window's system menu: it offers to stop
// while a network game runs.
const char* internetPlayItemText(bool connected);

}  // namespace tessarine::ui
