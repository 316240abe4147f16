#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tessarine::skin {

// A number of the skin's description that the load kept within its bounds.
struct ClampedValue {
    std::string section;
    std::string key;
    std::int32_t written = 0;  // as read (a number beyond 32 bits reads as the nearest)
    std::int32_t used = 0;     // what the program uses instead
    std::int32_t low = 0;      // the bounds, both included
    std::int32_t high = 0;
};

// What became of a picture the load asked its archive for.
enum class PictureOutcome : std::uint8_t {
    Decoded,
    Missing,     // no such entry, or it cannot be read out of the archive
    Unreadable,  // not a BMP picture the decoder takes
    OverBudget,  // not decoded: the skin's pictures would pass the pixel budget
};

struct PictureRecord {
    std::string key;    // the description's key that named it, as "[Section] Key"
    std::string entry;  // the archive entry named
    PictureOutcome outcome = PictureOutcome::Missing;
    std::int32_t width = 0;  // Decoded, and OverBudget when the header told its size
    std::int32_t height = 0;
};

// Which of a load's pixel budgets ran out first.
enum class SpentBudget : std::uint8_t {
    None,
    Pictures,      // the pixels of the decoded pictures
    MaskPieces,    // the pixels read for the shapes of buttons, messages and the mini map button
    WindowShapes,  // the rectangles of a window's shape
};

// A region that a window takes as its shape.
enum class WindowShape : std::uint8_t {
    Main,
    Field,
    MiniMap,
    MainOutline,     // drawn while the main window is dragged
    MiniMapOutline,  // drawn while the mini map is dragged
    DockedOutline,   // both outlines at once, while the main window drags the docked mini map
};

struct ShapeRecord {
    WindowShape shape = WindowShape::Main;
    // The rectangles sent for it; for DockedOutline, which joins the two outlines wherever the
    // mini map lies, the most it can have.
    std::size_t rects = 0;
};

// What a skin load noticed on the way, for the skin checker: the program itself needs none of
// it, since a clamped value is already in the skin and a spent budget makes the skin
// incomplete.
struct SkinLoadNotes {
    std::vector<ClampedValue> clamped;
    std::vector<PictureRecord> pictures;  // in the order the load asked for them
    SpentBudget spentBudget = SpentBudget::None;
    std::int64_t decodedPixels = 0;    // pictures weighed and let through to the decoder
    std::int64_t maskPiecePixels = 0;  // mask pixels read for the pieces' shapes
    std::vector<ShapeRecord> shapes;   // in WindowShape's order, the shapes the skin has
};

}  // namespace tessarine::skin
