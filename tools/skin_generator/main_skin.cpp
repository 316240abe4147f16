// MainSkin, the default: deep blue lacquer around a paper board, a title tab on the top left
// that drags the window, red X and blue O, green clock digits.

#include <QPainterPath>

#include "design_scale.h"
#include "panel_layout.h"
#include "skin_design.h"

namespace tessarine::skingen {

namespace {

Palette mainPalette() {
    Palette p;
    p.rim = QColor(14, 20, 28);
    p.bodyTop = QColor(46, 62, 84);
    p.bodyBottom = QColor(22, 32, 45);
    p.handleTop = QColor(62, 84, 114);
    p.handleBottom = QColor(40, 55, 76);
    p.title = QColor(244, 232, 202);
    p.well = QColor(12, 18, 26);
    p.cellPaper = QColor(242, 234, 214);
    p.cellLine = QColor(205, 190, 156);
    p.x = QColor(200, 52, 44);
    p.o = QColor(34, 96, 186);
    p.win = QColor(240, 176, 48);
    p.lastTint = QColor(206, 190, 158);
    p.latestRing = QColor(30, 46, 70);
    p.wall = QColor(110, 96, 82);
    p.displayBack = QColor(9, 24, 18);
    p.displayDigit = QColor(118, 240, 172);
    p.label = QColor(204, 216, 232);
    p.buttonTop = QColor(78, 104, 138);
    p.buttonBottom = QColor(44, 62, 88);
    p.buttonEdge = QColor(12, 18, 26);
    p.buttonText = QColor(244, 247, 251);
    p.accent = QColor(242, 182, 70);
    p.messageBack = QColor(34, 50, 72);
    p.messageText = QColor(244, 232, 202);
    p.tooltipBack = QColor(255, 246, 216);
    p.tooltipText = QColor(28, 34, 46);
    return p;
}

}  // namespace

SkinDesign mainSkinDesign() {
    SkinDesign d;
    d.name = "MainSkin";
    d.description =
        "MainSkin - the default look of Tessarine.\r\n"
        "A paper board in a deep blue frame, red X and blue O, green clock digits.\r\n"
        "Drag the window by its title tab. 800 x 600 pixels, cells of 22 pixels.\r\n";
    d.palette = mainPalette();
    d.fontFamily = QStringLiteral("DejaVu Sans");
    d.drawMode = DrawMode::Copy;
    d.cellSize = 22;
    d.window = QSize(800, 600);
    d.glyph = QSize(16, 24);
    d.tickTime = 100;
    d.animationSpeed = "0,20,45,90";

    // A rounded body under a rounded title tab; the tab and the body's top strip drag it.
    const QRectF tab(24, 0, 250, 50);
    const QRectF body(0, 22, 800, 578);
    QPainterPath tabPath;
    tabPath.addRoundedRect(tab, 14, 14);
    QPainterPath bodyPath;
    bodyPath.addRoundedRect(body, 22, 22);
    d.outline = bodyPath.united(tabPath);
    QPainterPath strip;
    strip.addRect(QRectF(0, 22, 800, 22));
    d.handle = strip.united(tabPath);

    d.captions.push_back(
        {QRect(56, 3, 210, 28), "Tessarine", 20, true, Qt::AlignLeft | Qt::AlignVCenter});
    MessageSpec focus;
    focus.section = "MsgFocus";
    focus.rect = QRect(34, 10, 14, 14);
    focus.style = MessageStyle::Lamp;  // steady, as all our messages (MessageSpec)
    d.messages.push_back(focus);

    ButtonSpec minimize;
    minimize.section = "Minimize";
    minimize.operation = "MINIMIZE";
    minimize.toolTip = "Minimize";
    minimize.rect = QRect(738, 26, 22, 22);
    minimize.shape = ButtonShape::Circle;
    minimize.icon = ButtonIcon::Minimize;
    ButtonSpec quit = minimize;
    quit.section = "Quit";
    quit.operation = "QUIT";
    quit.toolTip = "Quit (F10)";
    quit.rect = QRect(766, 26, 22, 22);
    quit.icon = ButtonIcon::Close;
    d.groups.push_back({"Window", "Simple", {minimize, quit}});

    d.fieldCells = QRect(18, 52, 26 * 22, 24 * 22);
    layoutControlColumn(d, QPoint(606, 52), 178);
    sortMessages(d);

    MiniMapSpec& map = d.miniMap;
    map.size = QSize(168, 178);
    map.cellPixels = 3;
    map.mapArea = QRect(8, 26, 152, 128);
    map.cornerRadius = 14;
    map.button = QRect(140, 4, 18, 18);
    map.xDot = QPoint(20, 162);
    map.oDot = QPoint(60, 162);
    map.dockTo = QPoint(808, 60);
    map.dockPoint = QPoint(10, 10);
    map.dockRect = QRect(778, 30, 100, 100);
    d.tooltipFontHeight = 13;
    return d;
}

SkinDesign mainSkinMediumDesign() {
    SkinDesign d = scaledDesign(mainSkinDesign(), 1.5);
    d.name = "MainSkin Medium";
    d.description =
        "MainSkin Medium - the default look of Tessarine at one and a half times the size,\r\n"
        "for large screens.\r\n"
        "A paper board in a deep blue frame, red X and blue O, green clock digits.\r\n"
        "Drag the window by its title tab. 1200 x 900 pixels, cells of 33 pixels.\r\n";
    return d;
}

SkinDesign mainSkinLargeDesign() {
    SkinDesign d = scaledDesign(mainSkinDesign(), 2);
    d.name = "MainSkin Large";
    d.description =
        "MainSkin Large - the default look of Tessarine at twice the size,\r\n"
        "for high-density screens.\r\n"
        "A paper board in a deep blue frame, red X and blue O, green clock digits.\r\n"
        "Drag the window by its title tab. 1600 x 1200 pixels, cells of 44 pixels.\r\n";
    return d;
}

}  // namespace tessarine::skingen
