#include "field_art.h"

#include <QPainter>
#include <QPen>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <functional>

#include "paint_helpers.h"

namespace tessarine::skingen {

namespace {

using CellPainter = std::function<void(QPainter&, const QRectF&)>;

// One sprite: the empty tile with something painted over it. With transparent sprites every
// pixel the painting left unchanged becomes black (see-through), and a painted pixel that
// happens to be black is nudged to the darkest grey so it stays visible. Because the marks are
// anti-aliased against the very tile the main picture shows, their edges blend without a halo.
QImage sprite(const SkinDesign& design, const CellPainter& paint) {
    const QImage tile = cellTile(design);
    QImage cell = tile.copy();
    {
        QPainter painter(&cell);
        smooth(painter);
        paint(painter, QRectF(0, 0, design.cellSize, design.cellSize));
    }
    if (design.drawMode == DrawMode::Paint) {
        for (int y = 0; y < cell.height(); ++y) {
            auto* out = reinterpret_cast<QRgb*>(cell.scanLine(y));
            const auto* base = reinterpret_cast<const QRgb*>(tile.constScanLine(y));
            for (int x = 0; x < cell.width(); ++x) {
                if (out[x] == base[x]) {
                    out[x] = qRgb(0, 0, 0);
                } else if (qRed(out[x]) == 0 && qGreen(out[x]) == 0 && qBlue(out[x]) == 0) {
                    out[x] = qRgb(1, 1, 1);
                }
            }
        }
    }
    return cell;
}

void drawMark(QPainter& painter, const QRectF& cell, const Palette& palette, bool isX, double scale,
              double alpha) {
    if (isX) {
        drawMarkX(painter, cell, palette.x, scale, alpha);
    } else {
        drawMarkO(painter, cell, palette.o, scale, alpha);
    }
}

// A rounded soft square behind a mark: the most recent moves and the winning line.
void drawHalo(QPainter& painter, const QRectF& cell, QColor colour, double strength) {
    QRadialGradient glow(cell.center(), cell.width() * 0.7);
    glow.setColorAt(0.0, withAlpha(colour.lighter(118), strength));
    glow.setColorAt(0.75, withAlpha(colour, strength));
    glow.setColorAt(1.0, withAlpha(colour.darker(112), strength));
    painter.setPen(QPen(withAlpha(colour.darker(135), strength), 1.0));
    painter.setBrush(glow);
    painter.drawRoundedRect(cell.adjusted(1.5, 1.5, -2.5, -2.5), 3.5, 3.5);
}

void drawWall(QPainter& painter, const QRectF& cell, const Palette& palette) {
    const QRectF block = cell.adjusted(0.5, 0.5, -1.5, -1.5);
    painter.setPen(QPen(palette.wall.darker(160), 1.0));
    painter.setBrush(verticalGradient(block, palette.wall.lighter(125), palette.wall.darker(115)));
    painter.drawRoundedRect(block, 2.5, 2.5);
    painter.setPen(QPen(withAlpha(palette.wall.lighter(170), 0.6), 1.0));
    painter.drawLine(block.topLeft() + QPointF(2, 1.5), block.topRight() + QPointF(-2, 1.5));
}

void drawDanger(QPainter& painter, const QRectF& cell, QColor colour) {
    const QPointF c = cell.center();
    const double r = cell.width() * 0.26;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withAlpha(colour, 0.85), std::max(1.2, cell.width() * 0.07), Qt::DashLine));
    painter.drawEllipse(c, r, r);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(colour, 0.9));
    painter.drawEllipse(c, r * 0.32, r * 0.32);
}

void drawGlyph(QPainter& painter, const SkinDesign& design, const QRect& box, int glyph) {
    painter.fillRect(box, design.palette.displayBack);
    if (glyph == 12) {
        return;  // the blank
    }
    const QString text = glyph < 10 ? QString::number(glyph) : QStringLiteral(":");
    painter.setFont(pixelFont(design.fontFamily, box.height() * 3 / 4, true));
    // A dim "8" behind each digit makes the display read like a lit panel.
    if (glyph < 10) {
        painter.setPen(withAlpha(design.palette.displayDigit, 0.10));
        painter.drawText(box, Qt::AlignCenter, QStringLiteral("8"));
    }
    painter.setPen(withAlpha(design.palette.displayDigit, 0.35));
    painter.drawText(QRectF(box).translated(0, 0.7), Qt::AlignCenter, text);
    painter.setPen(design.palette.displayDigit);
    painter.drawText(box, Qt::AlignCenter, text);
}

}  // namespace

FieldSheet fieldSheet(const SkinDesign& design) {
    FieldSheet sheet;
    sheet.glyphs = QPoint(0, 5 * design.cellSize + 2);
    return sheet;
}

QImage cellTile(const SkinDesign& design) {
    const int c = design.cellSize;
    QImage tile = blankImage(c, c, design.palette.cellPaper);
    QPainter painter(&tile);
    // Light from the top left: the paper is a shade brighter there.
    painter.fillRect(QRect(0, 0, c, c),
                     verticalGradient(QRectF(0, 0, c, c), design.palette.cellPaper.lighter(104),
                                      design.palette.cellPaper.darker(103)));
    painter.setPen(design.palette.cellLine);
    painter.drawLine(c - 1, 0, c - 1, c - 1);
    painter.drawLine(0, c - 1, c - 1, c - 1);
    return tile;
}

QImage makeFieldPicture(const SkinDesign& design) {
    const int c = design.cellSize;
    const FieldSheet sheet = fieldSheet(design);
    const int width = std::max(8 * c, FieldSheet::kGlyphCount * design.glyph.width());
    const int height = sheet.glyphs.y() + design.glyph.height();
    QImage picture = blankImage(width, height);
    QPainter painter(&picture);
    const Palette& palette = design.palette;

    const auto put = [&](QPoint cell, const CellPainter& paint) {
        painter.drawImage(cell * c, sprite(design, paint));
    };

    // Placing: the mark grows in, overshoots a little and settles; the last frame is the rest.
    constexpr std::array<double, FieldSheet::kPlacingFrames> kScale{0.45, 0.72, 0.95, 1.1, 1.0};
    constexpr std::array<double, FieldSheet::kPlacingFrames> kFade{0.45, 0.75, 1.0, 1.0, 1.0};
    // Winning: the glow swells twice and stays lit.
    constexpr std::array<double, FieldSheet::kVictoryFrames> kGlow{0.25, 0.6, 1.0, 0.5, 0.9, 0.85};
    for (const bool isX : {true, false}) {
        const QPoint placing = isX ? sheet.x : sheet.o;
        const QPoint victory = isX ? sheet.xVictory : sheet.oVictory;
        for (int i = 0; i < FieldSheet::kPlacingFrames; ++i) {
            put(placing + QPoint(i, 0), [&](QPainter& p, const QRectF& r) {
                drawMark(p, r, palette, isX, kScale[i], kFade[i]);
            });
        }
        for (int i = 0; i < FieldSheet::kVictoryFrames; ++i) {
            put(victory + QPoint(i, 0), [&](QPainter& p, const QRectF& r) {
                drawHalo(p, r, palette.win, kGlow[i]);
                Palette ink = palette;
                if (palette.winInk.isValid()) {
                    // Marks lighter than the glow are drawn dark on it, fading in with the glow.
                    ink.x = mix(palette.x, palette.winInk, kGlow[i]);
                    ink.o = mix(palette.o, palette.winInk, kGlow[i]);
                }
                drawMark(p, r, ink, isX, i == 2 ? 1.08 : 1.0, 1.0);
            });
        }
        put(isX ? sheet.xLast : sheet.oLast, [&](QPainter& p, const QRectF& r) {
            drawHalo(p, r, palette.lastTint, 0.75);
            drawMark(p, r, palette, isX, 1.0, 1.0);
        });
        put(isX ? sheet.xHelp : sheet.oHelp,
            [&](QPainter& p, const QRectF& r) { drawMark(p, r, palette, isX, 0.9, 0.38); });
        put(isX ? sheet.xDanger : sheet.oDanger,
            [&](QPainter& p, const QRectF& r) { drawDanger(p, r, isX ? palette.x : palette.o); });
    }
    put(sheet.empty, [](QPainter&, const QRectF&) {});
    put(sheet.wall, [&](QPainter& p, const QRectF& r) { drawWall(p, r, palette); });

    smooth(painter);
    for (int glyph = 0; glyph < FieldSheet::kGlyphCount; ++glyph) {
        drawGlyph(painter, design,
                  QRect(sheet.glyphs + QPoint(glyph * design.glyph.width(), 0), design.glyph),
                  glyph);
    }
    return picture;
}

void paintDisplay(QPainter& painter, const SkinDesign& design, const QRect& glyphArea) {
    const QRectF bezel = QRectF(glyphArea).adjusted(-5, -4, 5, 4);
    painter.setPen(QPen(design.palette.well.darker(130), 1.0));
    painter.setBrush(design.palette.well);
    painter.drawRoundedRect(bezel, 5, 5);
    painter.setPen(QPen(withAlpha(QColor(255, 255, 255), 0.12), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(bezel.adjusted(-1, -1, 1, 1), 6, 6);
    painter.fillRect(glyphArea.adjusted(-3, -2, 3, 2), design.palette.displayBack);
}

}  // namespace tessarine::skingen
