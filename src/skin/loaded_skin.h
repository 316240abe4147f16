#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "skin/cursor_file.h"
#include "skin/geometry.h"
#include "skin/image.h"
#include "skin/pixel.h"
#include "skin/region.h"
#include "skin/skin_buttons.h"
#include "skin/system_cursor.h"
#include "vocabulary/skin_cursor.h"
#include "vocabulary/skin_message.h"

namespace tessarine::skin {

// Four numbers as a skin writes a rectangle: left, top, right, bottom, kept as written.
struct SkinRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

// How the field copies a cell picture onto the main picture.
enum class DrawOperation : std::uint8_t {
    SrcCopy,   // "SRCCOPY": copied unchanged
    SrcPaint,  // "SRCPAINT": black pixels are transparent
    Unknown,   // any other text; the field drawing treats it as SrcCopy
};

// [XOSkin]: the main window.
struct MainWindowKeys {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::string mainBmp;
    std::string frameBmp;
    SkinRect fieldRect;  // right and bottom included
    std::int32_t tickTime = 0;
    std::array<std::int32_t, 4> animationSpeed{};
    std::string drawOperationText;
    DrawOperation drawOperation = DrawOperation::SrcCopy;
    std::string messageBmp;
    std::string messageFrameBmp;
    bool border = false;
    Rgb borderColour;
};

// An animation in the field picture: its first frame (column, row in cells) and frame count.
struct CellAnimation {
    Point cell;
    std::int32_t length = 0;
};

// [Field]: positions in the field picture, in cells of CheckSize pixels.
struct FieldKeys {
    std::string bmp;
    std::int32_t checkSize = 0;
    CellAnimation x;
    CellAnimation o;
    Point xLast;
    Point oLast;
    // The very latest move; a skin that does not tell draws it like the move before (XLast).
    Point xLatest;
    Point oLatest;
    CellAnimation xVictory;
    CellAnimation oVictory;
    Point emptyCheck;
    Point wall;
    Point xHelp;
    Point oHelp;
    Point xDanger;
    Point oDanger;
    std::string frameBmp;  // "None" for a rectangular field
};

// [MiniMap]; its button is with the other buttons.
struct MiniMapKeys {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t size = 0;
    Point x;
    Point o;
    std::string bmp;
    std::string frameBmp;
    SkinRect dockRect;
    Point dockPoint;
    Point dockTo;
};

// [XTimer], [OTimer], [Score]: a row of glyphs from the field picture.
struct GlyphRow {
    Point position;
    Point bmpPosition;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

inline constexpr std::int32_t kMaxMessageFrames = 20;

struct SkinMessageKeys {
    Point position;
    std::int32_t width = 0;
    std::int32_t height = 0;
    Point bmpPosition;
    Point maskPosition;
    std::int32_t maxFrame = 0;                            // 1 to 20 once loaded
    std::array<std::int32_t, kMaxMessageFrames> ticks{};  // 0 to 127 each
    std::optional<Region> shape;                          // at Position on the main window
    // Display state, which the main window animates and carries over a skin change.
    bool shown = false;
    std::int32_t currentFrame = 0;
    std::array<std::int32_t, kMaxMessageFrames> ticksSpent{};  // per frame
};

// [ToolTip].
struct ToolTipStyle {
    std::int32_t fontWidth = 0;
    std::int32_t fontHeight = 0;
    std::string fontName;
    Rgb backgroundColor;
    Rgb textColor;
    std::int32_t delay = 0;
    std::int32_t drawDelay = 0;
};

// A [Cursors] slot: a standard pointer named by the skin, a cursor out of its archive, or
// nothing when the named entry could not be had.
using SkinCursorSlot = std::variant<std::monostate, SystemCursor, CursorImage>;

// Everything a skin load produces. The numbers persist from one load to the next (a key whose
// value lacks a number keeps the one before, 0 before the first skin); pictures, regions,
// buttons and cursors belong to the skin that was loaded and are replaced by the next load.
struct LoadedSkin {
    std::string CurrentSkinName;
    bool SkinComplete = false;

    MainWindowKeys main;
    FieldKeys field;
    MiniMapKeys miniMap;
    GlyphRow xTimer;
    GlyphRow oTimer;
    GlyphRow score;
    std::array<SkinMessageKeys, kSkinMessageCount> messages{};
    ToolTipStyle toolTip;

    std::optional<Image> fieldPicture;
    std::optional<Image> mainPicture;
    std::optional<Image> miniMapPicture;
    std::optional<Image> messagePicture;

    std::optional<Region> mainShape;       // the main window's shape
    std::optional<Region> mainDragHandle;  // where a press drags the main window
    std::optional<Region> mainOutline;     // drawn while the main window is dragged
    std::optional<Region> fieldShape;      // none: the field is rectangular
    std::optional<Region> miniMapShape;
    std::optional<Region> miniMapArea;  // where the map is drawn; the rest is the drag frame
    std::optional<Region> miniMapOutline;

    SkinButtons buttons;
    std::array<SkinCursorSlot, kSkinCursorCount> cursors{};

    const SkinCursorSlot& cursor(SkinCursor which) const {
        return cursors[static_cast<std::size_t>(which)];
    }
};

}  // namespace tessarine::skin
