/*
 * Builds the skin's window art as images: the main window's picture and mask, and the mini map's
 * picture and mask. Each picture is painted in layers with antialiasing: a rim-coloured fill, a
 * gradient body inside a rounded outline, then panels, the field well, the displays, captions and
 * decals, so later layers cover earlier ones. The masks are painted without antialiasing, so each
 * pixel stays the untouched background of blankImage, kMaskInside for inside or white for a
 * handle. The mini map's X and O legend dots are rewritten pixel by pixel after painting ends, so
 * they hold exactly the palette's mark colours.
 */
#include "window_art.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <cmath>

#include "field_art.h"
#include "paint_helpers.h"

namespace tessarine::skingen {

namespace {

// Inside but not a handle: any colour with every channel at most 128 and not black.
const QColor kMaskInside(96, 96, 96);

// Paints in a fixed order. The clip is set before the handle is drawn, so the handle gradient
// cannot spill past the outline. Clipping is turned off again before the highlight, which would
// otherwise be cut by the clip.
void paintBody(QPainter& painter, const SkinDesign& design, const QPainterPath& outline,
               const QPainterPath& handle, const QRectF& bounds) {
    const Palette& palette = design.palette;
    // The mask has hard edges, so the rim colour fills everything first: whatever pixel the
    // mask keeps at the edge is rim, never the outside.
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette.rim);
    painter.drawRect(bounds);
    painter.setBrush(verticalGradient(bounds, palette.bodyTop, palette.bodyBottom));
    // The pen is centred on the outline, so 2 units fall outside the outline, over the rim fill,
    // and 2 units inside.
    painter.setPen(QPen(palette.rim, design.px(4)));  // half of it inside: a 2-unit rim
    painter.drawPath(outline);
    painter.setClipPath(outline);
    painter.setPen(Qt::NoPen);
    painter.setBrush(
        verticalGradient(handle.boundingRect(), palette.handleTop, palette.handleBottom));
    painter.drawPath(handle);
    // A fine highlight along the inside of the edge.
    painter.setClipping(false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withAlpha(QColor(255, 255, 255), 0.16), design.px(1)));
    QPainterPathStroker stroker;
    stroker.setWidth(design.px(5));
    // Subtracting a 5-unit-wide stroke removes 2.5 units inside the outline, so the path's edge
    // lies 2.5 units in. Its 1-unit pen then covers 2 to 3 units in, just inside the 2-unit rim.
    painter.drawPath(outline.subtracted(stroker.createStroke(outline)));
}

void paintPanel(QPainter& painter, const SkinDesign& design, const QRect& area) {
    const auto u = [&](double units) { return design.px(units); };
    // Insetting by half a unit keeps the 1-unit pen inside `area`. The inner line sits 1 unit
    // further in, with radius 7 instead of 8, so its corners run parallel to the outer ones.
    const QRectF box = QRectF(area).adjusted(u(0.5), u(0.5), -u(0.5), -u(0.5));
    painter.setPen(QPen(withAlpha(design.palette.rim, 0.8), u(1)));
    painter.setBrush(verticalGradient(box, withAlpha(QColor(255, 255, 255), 0.07),
                                      withAlpha(QColor(0, 0, 0), 0.10)));
    painter.drawRoundedRect(box, u(8), u(8));
    painter.setPen(QPen(withAlpha(QColor(255, 255, 255), 0.10), u(1)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box.adjusted(u(1), u(1), -u(1), -u(1)), u(7), u(7));
}

void paintFieldWell(QPainter& painter, const SkinDesign& design) {
    const QRect field = design.fieldCells;
    const auto u = [&](double units) { return design.px(units); };
    // The well grows the field by 7 units on each side. The second, lighter outline lies 1 unit
    // outside it with radius 9, so the two corners stay concentric.
    const QRectF well = QRectF(field).adjusted(-u(7), -u(7), u(7), u(7));
    painter.setPen(QPen(design.palette.rim, u(1)));
    painter.setBrush(design.palette.well);
    painter.drawRoundedRect(well, u(8), u(8));
    painter.setPen(QPen(withAlpha(QColor(255, 255, 255), 0.14), u(1)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(well.adjusted(-u(1), -u(1), u(1), u(1)), u(9), u(9));
    if (design.drawMode == DrawMode::Paint) {
        // The empty board: sprites are drawn over it with black as transparent.
        const QImage tile = cellTile(design);
        // Tiles start at the field's top-left corner and step by cellSize. For example, with a
        // cellSize of 16 and a field 160 pixels wide, x takes 10 values.
        for (int y = field.top(); y < field.top() + field.height(); y += design.cellSize) {
            for (int x = field.left(); x < field.left() + field.width(); x += design.cellSize) {
                painter.drawImage(QPoint(x, y), tile);
            }
        }
    } else {
        // Otherwise the field is one flat cellPaper fill with no tiles.
        painter.fillRect(field, design.palette.cellPaper);
    }
}

// The size and corner radius come straight from miniMap and are not passed through px.
QPainterPath miniMapOutline(const SkinDesign& design) {
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), design.miniMap.size), design.miniMap.cornerRadius,
                        design.miniMap.cornerRadius);
    return path;
}

}  // namespace

QImage makeMainPicture(const SkinDesign& design) {
    QImage picture = blankImage(design.window.width(), design.window.height());
    QPainter painter(&picture);
    smooth(painter);
    const QRectF bounds(QPointF(0, 0), design.window);
    paintBody(painter, design, design.outline, design.handle, bounds);
    for (const QRect& panel : design.panels) {
        paintPanel(painter, design, panel);
    }
    paintFieldWell(painter, design);
    // The two timers and the score each get the same display face, drawn over the well.
    for (const QRect& display : {design.xTimer, design.oTimer, design.score}) {
        paintDisplay(painter, design, display);
    }
    for (const Caption& caption : design.captions) {
        painter.setFont(pixelFont(design.fontFamily, caption.pixelSize, caption.bold));
        drawShadowedText(painter, caption.rect, caption.text, design.palette.label,
                         withAlpha(QColor(0, 0, 0), 0.5), design.px(1), caption.align);
    }
    for (const MarkDecal& decal : design.decals) {
        if (decal.isX) {
            // lighter(112) makes the decal colour 12% brighter than the mark colour on the board.
            drawMarkX(painter, decal.rect, design.palette.x.lighter(112), 1.0, 1.0, design.scale);
        } else {
            drawMarkO(painter, decal.rect, design.palette.o.lighter(112), 1.0, 1.0, design.scale);
        }
    }
    return picture;
}

// No smooth() here: without antialiasing every pixel is exactly kMaskInside, white or the blank
// background. Intersecting the handle with the outline keeps white from reaching outside the
// window.
QImage makeMainMask(const SkinDesign& design) {
    QImage mask = blankImage(design.window.width(), design.window.height());
    QPainter painter(&mask);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMaskInside);
    painter.drawPath(design.outline);
    painter.setBrush(Qt::white);
    painter.drawPath(design.handle.intersected(design.outline));
    return mask;
}

QImage makeMiniMapPicture(const SkinDesign& design) {
    const MiniMapSpec& map = design.miniMap;
    const Palette& palette = design.palette;
    QImage picture = blankImage(map.size.width(), map.size.height());
    QPainter painter(&picture);
    smooth(painter);
    const QRectF bounds(QPointF(0, 0), map.size);
    const QPainterPath outline = miniMapOutline(design);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette.rim);
    painter.drawRect(bounds);
    const auto u = [&](double units) { return design.px(units); };
    painter.setPen(QPen(palette.rim, u(3)));
    // The frame gradient runs from the handle's top colour to the body's bottom colour. The 3-unit
    // rim pen is centred on the rounded outline, as in paintBody.
    painter.setBrush(verticalGradient(bounds, palette.handleTop, palette.bodyBottom));
    painter.drawPath(outline);

    painter.setFont(pixelFont(design.fontFamily, static_cast<int>(u(12)), true));
    // The caption box runs from 2 units below the top down to the top of mapArea, and the text is
    // centred vertically within it.
    drawShadowedText(painter, QRectF(u(10), u(2), u(100), map.mapArea.top() - u(2)),
                     QStringLiteral("Map"), palette.title, withAlpha(QColor(0, 0, 0), 0.5), u(1),
                     Qt::AlignLeft | Qt::AlignVCenter);

    const QRectF area(map.mapArea);
    painter.setPen(QPen(palette.rim, u(1)));
    painter.setBrush(
        verticalGradient(area, palette.cellPaper.lighter(104), palette.cellPaper.darker(106)));
    // Growing the rectangle by half a unit puts the 1-unit border just outside mapArea, leaving
    // the area itself fully gradient.
    painter.drawRect(area.adjusted(-u(0.5), -u(0.5), u(0.5), u(0.5)));

    // The legend: the X and O dot pictures the map copies for every mark, with their names.
    const int s = map.cellPixels;
    // Example: a scale of 1.5 gives pad 3, so each dot sits on a paper square of s + 6 pixels.
    const int pad = static_cast<int>(std::lround(design.scale * 2));
    painter.setFont(pixelFont(design.fontFamily, static_cast<int>(u(10)), false));
    for (const bool isX : {true, false}) {
        const QPoint dot = isX ? map.xDot : map.oDot;
        painter.fillRect(QRect(dot - QPoint(pad, pad), QSize(s + 2 * pad, s + 2 * pad)),
                         palette.cellPaper);
        painter.fillRect(QRect(dot, QSize(s, s)), isX ? palette.x : palette.o);
        painter.setPen(palette.label);
        // The label box starts 5 units right of the dot and extends 6 units above and below it, so
        // the vertically centred letter lines up with the dot.
        painter.drawText(QRectF(dot.x() + s + u(5), dot.y() - u(6), u(40), s + u(12)),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         isX ? QStringLiteral("X") : QStringLiteral("O"));
    }
    // Painting must be finished before the image's pixels are written directly. The antialiased
    // fill may blend the dot's edges, so the loop below rewrites all s × s pixels of each dot.
    painter.end();
    // The dot pictures must be exactly the mark colours, unblended.
    for (const bool isX : {true, false}) {
        const QPoint dot = isX ? map.xDot : map.oDot;
        for (int y = 0; y < s; ++y) {
            for (int x = 0; x < s; ++x) {
                picture.setPixel(dot + QPoint(x, y), (isX ? palette.x : palette.o).rgb());
            }
        }
    }
    return picture;
}

// The rounded frame is grey, so it drags the mini map. mapArea is then filled white over it.
QImage makeMiniMapMask(const SkinDesign& design) {
    const MiniMapSpec& map = design.miniMap;
    QImage mask = blankImage(map.size.width(), map.size.height());
    QPainter painter(&mask);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMaskInside);
    painter.drawPath(miniMapOutline(design));
    painter.fillRect(map.mapArea, Qt::white);
    return mask;
}

}  // namespace tessarine::skingen
