#pragma once

#include <cstdint>

namespace tessarine::settings {

// Events that change the mouse pointer of a window and may play a sound.
enum class FeedbackEvent : std::uint8_t {
    FB_DRAG = 0,      // a drag of a window or of the board begins
    FB_NORMAL = 1,    // a drag ends, or the main window is created
    FB_PLACED = 2,    // a mark was placed on the field, the winning mark included
    FB_NEW_GAME = 3,  // a new game was set up
    FB_REFRESH = 4,   // the pointer entered a window, the field was created, the local side changed
    FB_UNDO = 5,      // a move was taken back
    FB_REDO = 6,      // a move was replayed
    FB_BUTTON = 7,    // a skin button was pressed (raised without a window)
    FB_MAP_DRAG = 8,  // the view frame in the mini map is being dragged
    FB_MAP_NORMAL = 9,  // the pointer is over the mini map but not over its map area
    FB_CHAMPION = 10,   // a new champion was announced (raised without a window)
};

}  // namespace tessarine::settings
