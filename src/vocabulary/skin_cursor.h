#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tessarine::skin {

// The ten pointers a skin supplies, in the order of its [Cursors] section.
enum class SkinCursor : std::uint8_t {
    MainNormal = 0,           // over the main window
    FieldNormal = 1,          // over the field when no move can be made
    MiniMapNormal = 2,        // over the mini map
    XMove = 3,                // over the field when X is to move
    OMove = 4,                // over the field when O is to move
    MainWindowMoving = 5,     // while the main window is dragged
    MiniMapWindowMoving = 6,  // while the mini map window is dragged
    FieldMoving = 7,          // while the field is dragged
    MiniMapMoving = 8,        // while the map is scrolled inside the mini map
    Wait = 9,                 // while the network peer is to move
};

inline constexpr int kSkinCursorCount = 10;

struct SkinCursorKey {
    std::string_view key;           // the key in [Cursors]
    std::string_view defaultValue;  // a system cursor name
};

inline constexpr std::array<SkinCursorKey, kSkinCursorCount> kSkinCursorKeys{{
    {"MainNormal", "Arrow"},
    {"FieldNormal", "Arrow"},
    {"MiniMapNormal", "Arrow"},
    {"XMove", "Arrow"},
    {"OMove", "Arrow"},
    {"MainWindowMoving", "Arrow"},
    {"MiniMapWindowMoving", "Arrow"},
    {"FieldMoving", "Arrow"},
    {"MiniMapMoving", "Arrow"},
    {"Wait", "Wait"},
}};

}  // namespace tessarine::skin
