#include "ui/key_table.h"

namespace tessarine::ui {

namespace {

using game::Command;

constexpr KeyBinding kKeys[] = {
    {"F1", Command::Help, "F1", "Help"},
    {"F2", Command::NewGame, "F2", "New game"},
    {"Backspace", Command::Undo, "Backspace", "Undo a move"},
    {"Ins", Command::Redo, "Insert", "Redo a move"},
    {"H", Command::Hint, "H", "Hint: the pointer goes to a good move"},
    {"F3", Command::OpponentLastMove, "F3", "Show the opponent's last move"},
    {"F4", Command::OwnLastMove, "F4", "Show your last move"},
    {"F5", Command::StartTournament, "F5", "Start a tournament"},
    {"F6", Command::StopTournament, "F6", "Stop the tournament"},
    {"F7", Command::ViewHiScores, "F7", "Hi-scores"},
    {"F8", Command::CenterMiniMap, "F8", "Show the map and centre it on the board's view"},
    {"F9", Command::Options, "F9", "Options"},
    {"F10", Command::Quit, "F10", "Quit"},
    {"F12", Command::InternetPlay, "F12", "Play over the Internet"},
    // Esc also closes every dialog and box, so it stops the computers only from the main window.
    {"Esc", Command::StopComputers, "Esc", "Stop a game between two computers", true},
    {"Up", Command::ScrollUp, "Up", "Scroll the board up"},
    {"Down", Command::ScrollDown, "Down", "Scroll the board down"},
    {"Left", Command::ScrollLeft, "Left", "Scroll the board left"},
    {"Right", Command::ScrollRight, "Right", "Scroll the board right"},
    {"Ctrl+Up", Command::CursorUp, "Ctrl+Up", "Keyboard play: move the cursor up", true},
    {"Ctrl+Down", Command::CursorDown, "Ctrl+Down", "Keyboard play: move the cursor down", true},
    {"Ctrl+Left", Command::CursorLeft, "Ctrl+Left", "Keyboard play: move the cursor left", true},
    {"Ctrl+Right", Command::CursorRight, "Ctrl+Right", "Keyboard play: move the cursor right",
     true},
    {"Num+8", Command::CursorUp, "Keypad 8", "Move the cursor up (Num Lock on)", true},
    {"Num+2", Command::CursorDown, "Keypad 2", "Move the cursor down (Num Lock on)", true},
    {"Num+4", Command::CursorLeft, "Keypad 4", "Move the cursor left (Num Lock on)", true},
    {"Num+6", Command::CursorRight, "Keypad 6", "Move the cursor right (Num Lock on)", true},
    {"Return", Command::PlaceAtCursor, "Enter", "Place a mark at the cursor", true},
    {"Num+Enter", Command::PlaceAtCursor, "Keypad Enter", "Place a mark at the cursor", true},
    {"Space", Command::PlaceAtCursor, "Space", "Place a mark at the cursor", true},
    {"Ctrl+E", Command::Engines, "Ctrl+E", "Choose an engine and the sides it plays", true},
    {"Ctrl+L", Command::EngineLog, "Ctrl+L", "Show what the engines wrote", true},
    {"Ctrl+S", Command::SaveGame, "Ctrl+S", "Save the game as a .psq record", true},
    {"Ctrl+O", Command::OpenGame, "Ctrl+O", "Open a game saved as a .psq record", true},
};

}  // namespace

std::span<const KeyBinding> keyBindings() {
    return kKeys;
}

}  // namespace tessarine::ui
