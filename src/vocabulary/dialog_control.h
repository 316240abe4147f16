#pragma once

#include <cstdint>

// The words every dialog template of the program is written in: the Options dialog's (ui) and
// the network dialogs' (net) alike.
namespace tessarine::ui {

// The kinds of control the program's dialogs are built from.
enum class ControlKind : std::uint8_t {
    DefaultButton,
    Button,
    TabControl,
    CheckBox,
    GroupBox,
    RadioButton,
    StaticText,
    DropDownList,  // sorted
    ReadOnlyText,  // multi-line
    Edit,          // one line, scrolls horizontally
    ReadOnlyEdit,  // one line
    CentredText,
    Icon,
};

// One control of a dialog: its id, kind and text, and its place in dialog units.
struct DialogControl {
    int id;
    ControlKind kind;
    const char* text;
    int x, y, width, height;
};

}  // namespace tessarine::ui
