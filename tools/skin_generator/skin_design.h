#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRect>
#include <QString>

#include <string>
#include <vector>

namespace tessarine::skingen {

// The colours of one skin. Every picture of the skin takes its colours from here, so the
// pictures agree with each other.
struct Palette {
    QColor rim;      // the outer edge of the windows
    QColor bodyTop;  // window body gradient
    QColor bodyBottom;
    QColor handleTop;  // the drag handle (title strip)
    QColor handleBottom;
    QColor title;       // title text
    QColor well;        // recess around the field and the displays
    QColor cellPaper;   // an empty cell
    QColor cellLine;    // grid line between cells
    QColor x;           // colour of X
    QColor o;           // colour of O
    QColor win;         // glow behind a winning mark
    QColor winInk;      // colour of the marks on that glow; invalid keeps each side's colour
    QColor lastTint;    // tint behind the move before the latest
    QColor latestRing;  // bold ring around the latest move
    QColor wall;
    QColor displayBack;  // clock and score displays
    QColor displayDigit;
    QColor label;  // captions painted on the main picture
    QColor buttonTop;
    QColor buttonBottom;
    QColor buttonEdge;
    QColor buttonText;
    QColor accent;  // hover glow and highlights
    QColor messageBack;
    QColor messageText;
    QColor tooltipBack;
    QColor tooltipText;
};

// How a field sprite is drawn: copied whole, or with black as transparent over the main picture.
enum class DrawMode { Copy, Paint };

enum class ButtonShape { Rounded, Circle };

// Kinds of pictures a button shows instead of, or next to, its text.
enum class ButtonIcon { None, Minimize, Close, MarkX, MarkO };

struct ButtonSpec {
    std::string section;  // the button's Name, which a NextButton refers to
    std::string nextButton;
    std::string operation;
    QString label;
    std::string toolTip;
    QRect rect;  // on the main window
    ButtonShape shape = ButtonShape::Rounded;
    ButtonIcon icon = ButtonIcon::None;
};

struct GroupSpec {
    std::string name;
    std::string type;  // "Simple", "Radio" or "Exclusive"
    std::vector<ButtonSpec> buttons;
};

// How a message animates. Every frame is the message's box with its text; the styles differ
// in what changes from frame to frame.
enum class MessageStyle {
    Plain,    // one frame
    Turn,     // the side's mark beats gently beside the text
    Victory,  // a shine sweeps across a golden plate
    Blink,    // the text fades in and out
    Lamp,     // a small round lamp that glows
    Plate,    // a lit frame around a button, its label inside where the button covers it
};

struct MessageSpec {
    std::string section;
    QRect rect;  // on the main window
    QString text;
    MessageStyle style = MessageStyle::Plain;
    QColor markColour;  // for Turn and Victory: the side's colour
    bool markIsX = true;
    // Our skins show every message in one frame. The messages are on screen while the game
    // waits (the focus lamp, whose turn, Press New, who won), and animating one would wake the
    // game at the skin's TickTime, several times a second, where a waiting game should cost no
    // more than its clock's change once a second, and a game over nothing. The styles still
    // draw any number of frames.
    int frames = 1;
    std::string ticks = "1";
};

// A caption or mark painted once onto the main picture.
struct Caption {
    QRect rect;
    QString text;
    int pixelSize;
    bool bold;
    Qt::Alignment align;
};

struct MarkDecal {
    QRect rect;
    bool isX;
};

struct MiniMapSpec {
    QSize size;
    int cellPixels;  // Size
    QRect mapArea;   // inside the window; the rest of the shape is the drag frame
    int cornerRadius;
    QRect button;  // the hide button, in mini map coordinates
    QPoint xDot;   // where the X and O dot pictures lie in the mini map picture
    QPoint oDot;
    QRect dockRect;    // main window coordinates
    QPoint dockPoint;  // mini map coordinates
    QPoint dockTo;     // main window coordinates
};

// Everything that makes one skin: its name and look, the window's shape and where each part
// of the game sits on it.
struct SkinDesign {
    // Pixels per design unit. The painting multiplies its own fixed sizes (pen widths, radii,
    // small offsets, font limits) by it, so a design scaled by `scaledDesign` is painted afresh
    // at its size instead of enlarged from a small picture.
    double scale = 1.0;
    double px(double units) const { return units * scale; }

    std::string name;
    std::string description;  // SkinDesc.txt
    Palette palette;
    QString fontFamily;
    DrawMode drawMode = DrawMode::Copy;
    int cellSize = 22;
    QSize window;
    QPainterPath outline;  // the main window's shape
    QPainterPath handle;   // the part of the shape that drags the window
    QRect fieldCells;      // the field window: left, top and size in pixels (whole cells)
    QRect xTimer;          // clock and score displays: position and 5 glyphs
    QRect oTimer;
    QRect score;
    QSize glyph;
    int tickTime = 100;
    std::string animationSpeed;
    std::vector<GroupSpec> groups;
    std::vector<MessageSpec> messages;
    std::vector<Caption> captions;
    std::vector<MarkDecal> decals;
    std::vector<QRect> panels;  // raised boards painted behind groups of controls
    MiniMapSpec miniMap;
    int buttonRadius = 7;
    int plateRing = 5;  // in design units: how far a lit plate reaches out around its button
    int tooltipFontHeight = 13;
};

SkinDesign mainSkinDesign();
// MainSkin at one and a half times and at twice the size, for larger screens and for screens
// with many pixels per inch.
SkinDesign mainSkinMediumDesign();
SkinDesign mainSkinLargeDesign();
SkinDesign slateSkinDesign();
// Slate at one and a half times the size.
SkinDesign slateSkinMediumDesign();

}  // namespace tessarine::skingen
