#include "ui/key_table.h"
#include "vocabulary/shown_text.h"

namespace tessarine::ui {

namespace {

using game::Command;

constexpr KeyBinding kKeys[] = {
    {"F1", Command::Help, "F1", SHOWN_TEXT("Tessarine", "Help")},
    {"F2", Command::NewGame, "F2", SHOWN_TEXT("Tessarine", "New game")},
    {"Backspace", Command::Undo, "Backspace", SHOWN_TEXT("Tessarine", "Undo a move")},
    {"Ins", Command::Redo, "Insert", SHOWN_TEXT("Tessarine", "Redo a move")},
    {"H", Command::Hint, "H", SHOWN_TEXT("Tessarine", "Hint: the pointer goes to a good move")},
    {"F3", Command::OpponentLastMove, "F3",
     SHOWN_TEXT("Tessarine", "Show the opponent's last move")},
    {"F4", Command::OwnLastMove, "F4", SHOWN_TEXT("Tessarine", "Show your last move")},
    {"F5", Command::StartTournament, "F5", SHOWN_TEXT("Tessarine", "Start a tournament")},
    {"F6", Command::StopTournament, "F6", SHOWN_TEXT("Tessarine", "Stop the tournament")},
    {"F7", Command::ViewHiScores, "F7", SHOWN_TEXT("Tessarine", "Hi-scores")},
    {"F8", Command::CenterMiniMap, "F8",
     SHOWN_TEXT("Tessarine", "Show the map and centre it on the board's view")},
    {"F9", Command::Options, "F9", SHOWN_TEXT("Tessarine", "Options")},
    {"F10", Command::Quit, "F10", SHOWN_TEXT("Tessarine", "Quit")},
    {"F12", Command::InternetPlay, "F12", SHOWN_TEXT("Tessarine", "Play over the Internet")},
    // Esc also closes every dialog and box, so it stops the computers only from the main window.
    {"Esc", Command::StopComputers, "Esc",
     SHOWN_TEXT("Tessarine", "Stop a game between two computers"), true},
    {"Up", Command::ScrollUp, "Up", SHOWN_TEXT("Tessarine", "Scroll the board up")},
    {"Down", Command::ScrollDown, "Down", SHOWN_TEXT("Tessarine", "Scroll the board down")},
    {"Left", Command::ScrollLeft, "Left", SHOWN_TEXT("Tessarine", "Scroll the board left")},
    {"Right", Command::ScrollRight, "Right", SHOWN_TEXT("Tessarine", "Scroll the board right")},
    {"Ctrl+Up", Command::CursorUp, "Ctrl+Up",
     SHOWN_TEXT("Tessarine", "Keyboard play: move the cursor up"), true},
    {"Ctrl+Down", Command::CursorDown, "Ctrl+Down",
     SHOWN_TEXT("Tessarine", "Keyboard play: move the cursor down"), true},
    {"Ctrl+Left", Command::CursorLeft, "Ctrl+Left",
     SHOWN_TEXT("Tessarine", "Keyboard play: move the cursor left"), true},
    {"Ctrl+Right", Command::CursorRight, "Ctrl+Right",
     SHOWN_TEXT("Tessarine", "Keyboard play: move the cursor right"), true},
    {"Num+8", Command::CursorUp, "Keypad 8",
     SHOWN_TEXT("Tessarine", "Move the cursor up (Num Lock on)"), true},
    {"Num+2", Command::CursorDown, "Keypad 2",
     SHOWN_TEXT("Tessarine", "Move the cursor down (Num Lock on)"), true},
    {"Num+4", Command::CursorLeft, "Keypad 4",
     SHOWN_TEXT("Tessarine", "Move the cursor left (Num Lock on)"), true},
    {"Num+6", Command::CursorRight, "Keypad 6",
     SHOWN_TEXT("Tessarine", "Move the cursor right (Num Lock on)"), true},
    {"Return", Command::PlaceAtCursor, "Enter",
     SHOWN_TEXT("Tessarine", "Place a mark at the cursor"), true},
    {"Num+Enter", Command::PlaceAtCursor, "Keypad Enter",
     SHOWN_TEXT("Tessarine", "Place a mark at the cursor"), true},
    {"Space", Command::PlaceAtCursor, "Space",
     SHOWN_TEXT("Tessarine", "Place a mark at the cursor"), true},
    {"Ctrl+E", Command::Engines, "Ctrl+E",
     SHOWN_TEXT("Tessarine", "Choose an engine and the sides it plays"), true},
    {"Ctrl+L", Command::EngineLog, "Ctrl+L", SHOWN_TEXT("Tessarine", "Show what the engines wrote"),
     true},
    {"Ctrl+S", Command::SaveGame, "Ctrl+S",
     SHOWN_TEXT("Tessarine", "Save the game as a .psq record"), true},
    {"Ctrl+O", Command::OpenGame, "Ctrl+O",
     SHOWN_TEXT("Tessarine", "Open a game saved as a .psq record"), true},
};

}  // namespace

std::span<const KeyBinding> keyBindings() {
    return kKeys;
}

}  // namespace tessarine::ui
