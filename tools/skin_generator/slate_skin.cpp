// Slate: a chalkboard in a charcoal case with cut corners, amber X and mint O drawn with black
// as transparent over the board, amber clock digits, serif captions. The controls stand on the
// left of the field; a full-width bar at the top drags the window.

#include <QPainterPath>
#include <QPolygonF>

#include "design_scale.h"
#include "panel_layout.h"
#include "skin_design.h"

namespace tessarine::skingen {

namespace {

Palette slatePalette() {
    Palette p;
    p.rim = QColor(16, 18, 20);
    p.bodyTop = QColor(78, 84, 92);
    p.bodyBottom = QColor(44, 48, 54);
    p.handleTop = QColor(98, 106, 116);
    p.handleBottom = QColor(62, 68, 76);
    p.title = QColor(238, 230, 216);
    p.well = QColor(20, 23, 26);
    p.cellPaper = QColor(46, 60, 54);
    p.cellLine = QColor(66, 82, 75);
    p.x = QColor(255, 178, 84);
    p.o = QColor(112, 214, 200);
    p.win = QColor(246, 222, 110);
    p.winInk = QColor(52, 40, 24);
    p.lastTint = QColor(92, 120, 108);
    p.latestRing = QColor(240, 238, 226);
    p.wall = QColor(140, 144, 152);
    p.displayBack = QColor(28, 16, 8);
    p.displayDigit = QColor(255, 172, 66);
    p.label = QColor(222, 216, 202);
    p.buttonTop = QColor(108, 116, 128);
    p.buttonBottom = QColor(66, 72, 82);
    p.buttonEdge = QColor(16, 18, 20);
    p.buttonText = QColor(246, 242, 232);
    p.accent = QColor(255, 178, 84);
    p.messageBack = QColor(58, 64, 72);
    p.messageText = QColor(244, 236, 214);
    p.tooltipBack = QColor(44, 48, 54);
    p.tooltipText = QColor(255, 218, 160);
    return p;
}

QPainterPath chamfered(const QRectF& r, double cut) {
    QPolygonF corners;
    corners << QPointF(r.left() + cut, r.top()) << QPointF(r.right() - cut, r.top())
            << QPointF(r.right(), r.top() + cut) << QPointF(r.right(), r.bottom() - cut)
            << QPointF(r.right() - cut, r.bottom()) << QPointF(r.left() + cut, r.bottom())
            << QPointF(r.left(), r.bottom() - cut) << QPointF(r.left(), r.top() + cut);
    QPainterPath path;
    path.addPolygon(corners);
    path.closeSubpath();
    return path;
}

}  // namespace

SkinDesign slateSkinDesign() {
    SkinDesign d;
    d.name = "Slate";
    d.description =
        "Slate - a chalkboard in a charcoal case.\r\n"
        "Amber X and mint O drawn on the board, amber clock digits.\r\n"
        "Drag the window by the bar along its top. 740 x 620 pixels, cells of 26 pixels.\r\n";
    d.palette = slatePalette();
    d.fontFamily = QStringLiteral("DejaVu Serif");
    d.drawMode = DrawMode::Paint;
    d.cellSize = 26;
    d.window = QSize(740, 620);
    d.glyph = QSize(16, 26);
    d.tickTime = 80;
    d.animationSpeed = "0,25,60,110";
    d.buttonRadius = 4;

    d.outline = chamfered(QRectF(0, 0, 740, 620), 26);
    QPainterPath bar;
    bar.addRect(QRectF(0, 0, 740, 44));
    d.handle = bar;

    d.captions.push_back(
        {QRect(44, 8, 300, 28), "Tessarine", 19, true, Qt::AlignLeft | Qt::AlignVCenter});
    MessageSpec focus;
    focus.section = "MsgFocus";
    focus.rect = QRect(24, 15, 14, 14);
    focus.style = MessageStyle::Lamp;  // steady, as all our messages (MessageSpec)
    d.messages.push_back(focus);

    ButtonSpec minimize;
    minimize.section = "Minimize";
    minimize.operation = "MINIMIZE";
    minimize.toolTip = "Minimize";
    minimize.rect = QRect(670, 11, 22, 22);
    minimize.shape = ButtonShape::Circle;
    minimize.icon = ButtonIcon::Minimize;
    ButtonSpec quit = minimize;
    quit.section = "Quit";
    quit.operation = "QUIT";
    quit.toolTip = "Quit (F10)";
    quit.rect = QRect(698, 11, 22, 22);
    quit.icon = ButtonIcon::Close;
    d.groups.push_back({"Window", "Simple", {minimize, quit}});

    d.fieldCells = QRect(222, 56, 19 * 26, 21 * 26);
    layoutControlColumn(d, QPoint(20, 56), 182);
    sortMessages(d);

    MiniMapSpec& map = d.miniMap;
    map.size = QSize(156, 200);
    map.cellPixels = 4;
    map.mapArea = QRect(8, 26, 140, 148);
    map.cornerRadius = 6;
    map.button = QRect(130, 4, 18, 18);
    map.xDot = QPoint(20, 183);
    map.oDot = QPoint(62, 183);
    map.dockTo = QPoint(746, 56);
    map.dockPoint = QPoint(10, 10);
    map.dockRect = QRect(716, 26, 100, 100);
    d.tooltipFontHeight = 13;
    return d;
}

SkinDesign slateSkinMediumDesign() {
    SkinDesign d = scaledDesign(slateSkinDesign(), 1.5);
    d.name = "Slate Medium";
    d.description =
        "Slate Medium - the chalkboard at one and a half times the size, for large screens.\r\n"
        "Amber X and mint O drawn on the board, amber clock digits.\r\n"
        "Drag the window by the bar along its top. 1110 x 930 pixels, cells of 39 pixels.\r\n";
    return d;
}

}  // namespace tessarine::skingen
