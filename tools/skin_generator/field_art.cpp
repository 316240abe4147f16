#include "field_art.h"

#include <QPainter>
#include <QPen>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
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

void drawMark(QPainter& painter, const SkinDesign& design, const QRectF& cell,
              const Palette& palette, bool isX, double scale, double alpha) {
    if (isX) {
        drawMarkX(painter, cell, palette.x, scale, alpha, design.scale);
    } else {
        drawMarkO(painter, cell, palette.o, scale, alpha, design.scale);
    }
}

// The square a tint or ring fills: inside the cell, clear of its grid lines.
QRectF innerSquare(const SkinDesign& design, const QRectF& cell) {
    return cell.adjusted(design.px(1.5), design.px(1.5), -design.px(2.5), -design.px(2.5));
}

// A soft rounded square behind a mark, without an edge: the move before the latest.
void drawTint(QPainter& painter, const SkinDesign& design, const QRectF& cell, QColor colour,
              double strength) {
    QRadialGradient glow(cell.center(), cell.width() * 0.7);
    glow.setColorAt(0.0, withAlpha(colour.lighter(106), strength));
    glow.setColorAt(1.0, withAlpha(colour, strength));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    const double radius = design.px(3.5);
    painter.drawRoundedRect(innerSquare(design, cell), radius, radius);
}

// A fine ring around a mark: the move before the latest, with its tint.
void drawPreviousRing(QPainter& painter, const SkinDesign& design, const QRectF& cell,
                      QColor colour) {
    const double width = std::max(design.px(1.0), cell.width() * 0.05);
    const double inset = design.px(1.0) + width / 2;
    const QRectF ring = cell.adjusted(inset, inset, -inset - design.px(1), -inset - design.px(1));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withAlpha(colour, 0.5), width));
    painter.drawRoundedRect(ring, design.px(4), design.px(4));
}

// A bold ring around a mark: the latest move. It has no fill of the winning colour, so a
// latest mark beside a winning line never reads as part of it.
void drawLatestRing(QPainter& painter, const SkinDesign& design, const QRectF& cell,
                    QColor colour) {
    const double width = std::max(design.px(1.8), cell.width() * 0.085);
    const double inset = design.px(0.5) + width / 2;
    const QRectF ring = cell.adjusted(inset, inset, -inset - design.px(1), -inset - design.px(1));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, width));
    painter.drawRoundedRect(ring, design.px(4), design.px(4));
}

// The winning line: the whole cell, grid lines included, glows in the winning colour, so
// the cells of the line join into one lit band.
void drawWinBand(QPainter& painter, const QRectF& cell, QColor colour, double strength) {
    QRadialGradient glow(cell.center(), cell.width() * 0.75);
    glow.setColorAt(0.0, withAlpha(colour.lighter(125), strength));
    glow.setColorAt(0.6, withAlpha(colour, strength));
    glow.setColorAt(1.0, withAlpha(colour.darker(108), strength));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawRect(cell);
}

void drawWall(QPainter& painter, const SkinDesign& design, const QRectF& cell,
              const Palette& palette) {
    const QRectF block =
        cell.adjusted(design.px(0.5), design.px(0.5), -design.px(1.5), -design.px(1.5));
    painter.setPen(QPen(palette.wall.darker(160), design.px(1)));
    painter.setBrush(verticalGradient(block, palette.wall.lighter(125), palette.wall.darker(115)));
    painter.drawRoundedRect(block, design.px(2.5), design.px(2.5));
    painter.setPen(QPen(withAlpha(palette.wall.lighter(170), 0.6), design.px(1)));
    const QPointF inset(design.px(2), design.px(1.5));
    painter.drawLine(block.topLeft() + inset, block.topRight() + QPointF(-inset.x(), inset.y()));
}

// A cell where the opponent would make five: a tinted disc in a firm ring with a dot, large
// enough to be seen at a glance across the board, yet plainly not a mark.
void drawDanger(QPainter& painter, const SkinDesign& design, const QRectF& cell, QColor colour) {
    const QPointF c = cell.center();
    const double r = cell.width() * 0.34;
    painter.setBrush(withAlpha(colour, 0.22));
    painter.setPen(QPen(withAlpha(colour, 0.95), std::max(design.px(1.6), cell.width() * 0.1)));
    painter.drawEllipse(c, r, r);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(colour, 0.95));
    painter.drawEllipse(c, r * 0.3, r * 0.3);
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
    painter.drawText(QRectF(box).translated(0, design.px(0.7)), Qt::AlignCenter, text);
    painter.setPen(design.palette.displayDigit);
    painter.drawText(box, Qt::AlignCenter, text);
}

}  // namespace

FieldSheet fieldSheet(const SkinDesign& design) {
    FieldSheet sheet;
    sheet.glyphs = QPoint(0, 5 * design.cellSize + static_cast<int>(design.px(2)));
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
    // The grid line, on the right and bottom of each cell: whole pixels, so it stays crisp.
    const int line = std::max(1, static_cast<int>(std::lround(design.scale)));
    painter.fillRect(QRect(c - line, 0, line, c), design.palette.cellLine);
    painter.fillRect(QRect(0, c - line, c, line), design.palette.cellLine);
    return tile;
}

QImage makeFieldPicture(const SkinDesign& design) {
    const int c = design.cellSize;
    const FieldSheet sheet = fieldSheet(design);
    const int width =
        std::max(FieldSheet::kColumns * c, FieldSheet::kGlyphCount * design.glyph.width());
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
                drawMark(p, design, r, palette, isX, kScale[i], kFade[i]);
            });
        }
        for (int i = 0; i < FieldSheet::kVictoryFrames; ++i) {
            put(victory + QPoint(i, 0), [&](QPainter& p, const QRectF& r) {
                drawWinBand(p, r, palette.win, kGlow[i]);
                Palette ink = palette;
                if (palette.winInk.isValid()) {
                    // Marks lighter than the glow are drawn dark on it, fading in with the glow.
                    ink.x = mix(palette.x, palette.winInk, kGlow[i]);
                    ink.o = mix(palette.o, palette.winInk, kGlow[i]);
                }
                drawMark(p, design, r, ink, isX, i == 2 ? 1.08 : 1.0, 1.0);
            });
        }
        // The move before the latest: a tint in a fine ring. The latest: the same tint in a
        // bold ring.
        put(isX ? sheet.xLast : sheet.oLast, [&](QPainter& p, const QRectF& r) {
            drawTint(p, design, r, palette.lastTint, 1.0);
            drawPreviousRing(p, design, r, palette.latestRing);
            drawMark(p, design, r, palette, isX, 1.0, 1.0);
        });
        put(isX ? sheet.xLatest : sheet.oLatest, [&](QPainter& p, const QRectF& r) {
            drawTint(p, design, r, palette.lastTint, 1.0);
            drawLatestRing(p, design, r, palette.latestRing);
            drawMark(p, design, r, palette, isX, 0.92, 1.0);
        });
        put(isX ? sheet.xHelp : sheet.oHelp,
            [&](QPainter& p, const QRectF& r) { drawMark(p, design, r, palette, isX, 0.9, 0.38); });
        put(isX ? sheet.xDanger : sheet.oDanger, [&](QPainter& p, const QRectF& r) {
            drawDanger(p, design, r, isX ? palette.x : palette.o);
        });
    }
    put(sheet.empty, [](QPainter&, const QRectF&) {});
    put(sheet.wall, [&](QPainter& p, const QRectF& r) { drawWall(p, design, r, palette); });

    smooth(painter);
    for (int glyph = 0; glyph < FieldSheet::kGlyphCount; ++glyph) {
        drawGlyph(painter, design,
                  QRect(sheet.glyphs + QPoint(glyph * design.glyph.width(), 0), design.glyph),
                  glyph);
    }
    return picture;
}

void paintDisplay(QPainter& painter, const SkinDesign& design, const QRect& glyphArea) {
    const auto u = [&](double units) { return design.px(units); };
    const QRectF bezel = QRectF(glyphArea).adjusted(-u(5), -u(4), u(5), u(4));
    painter.setPen(QPen(design.palette.well.darker(130), u(1)));
    painter.setBrush(design.palette.well);
    painter.drawRoundedRect(bezel, u(5), u(5));
    painter.setPen(QPen(withAlpha(QColor(255, 255, 255), 0.12), u(1)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(bezel.adjusted(-u(1), -u(1), u(1), u(1)), u(6), u(6));
    painter.fillRect(QRectF(glyphArea).adjusted(-u(3), -u(2), u(3), u(2)),
                     design.palette.displayBack);
}

}  // namespace tessarine::skingen
