#include "message_art.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "paint_helpers.h"

namespace tessarine::skingen {

namespace {

QPainterPath pill(const QRectF& area) {
    QPainterPath path;
    const double radius = std::min(area.height() / 2.0, 9.0);
    path.addRoundedRect(area, radius, radius);
    return path;
}

// 0 to 1 and back over the frames, a smooth wave.
double wave(int frame, int frames) {
    return 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * frame / std::max(1, frames));
}

void paintLamp(QPainter& painter, const SkinDesign& design, const QRectF& area, double glow) {
    const QPointF c = area.center();
    const double r = area.width() / 2.0 - 1.5;
    // Lit, the lamp is bright and warm with a halo; dimmed, it sinks towards the rim colour.
    const QColor lit =
        mix(design.palette.accent.darker(260), design.palette.accent.lighter(125), glow);
    QRadialGradient halo(c, r + 1.5);
    halo.setColorAt(0.6, withAlpha(design.palette.accent, 0.5 * glow));
    halo.setColorAt(1.0, withAlpha(design.palette.accent, 0.0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(c, r + 1.5, r + 1.5);
    QRadialGradient light(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    light.setColorAt(0.0, lit.lighter(100 + static_cast<int>(70 * glow)));
    light.setColorAt(0.6, lit);
    light.setColorAt(1.0, lit.darker(160));
    painter.setPen(QPen(design.palette.rim, 1.0));
    painter.setBrush(light);
    painter.drawEllipse(c, r - 0.5, r - 0.5);
}

}  // namespace

QImage messageFrame(const SkinDesign& design, const MessageSpec& message, int frame,
                    const QImage& mainPicture) {
    const Palette& palette = design.palette;
    QImage image = mainPicture.copy(message.rect).convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    smooth(painter);
    const QRectF area = QRectF(0, 0, message.rect.width(), message.rect.height());
    const double t = wave(frame, message.frames);

    if (message.style == MessageStyle::Lamp) {
        paintLamp(painter, design, area, 1.0 - 0.7 * t);
        return image;
    }

    QColor back = palette.messageBack;
    QColor text = palette.messageText;
    if (message.style == MessageStyle::Victory) {
        back = mix(palette.win.darker(150), palette.win, 0.55);
        text = QColor(40, 28, 6);
    }
    const QPainterPath shape = pill(area.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setPen(QPen(back.darker(150), 1.0));
    painter.setBrush(verticalGradient(area, back.lighter(118), back.darker(108)));
    painter.drawPath(shape);

    if (message.style == MessageStyle::Victory) {
        // A band of light sweeps across the plate, one step per frame.
        const double x = -30 + (area.width() + 60) * frame / std::max(1, message.frames - 1);
        QLinearGradient shine(QPointF(x - 26, 0), QPointF(x + 26, area.height()));
        shine.setColorAt(0.0, withAlpha(QColor(255, 255, 255), 0.0));
        shine.setColorAt(0.5, withAlpha(QColor(255, 255, 255), 0.55));
        shine.setColorAt(1.0, withAlpha(QColor(255, 255, 255), 0.0));
        painter.setClipPath(shape);
        painter.fillRect(area, shine);
        painter.setClipping(false);
    }

    QRectF textArea = area;
    if (message.style == MessageStyle::Turn || message.style == MessageStyle::Victory) {
        const double side = area.height() - 6;
        const QRectF cell(6, 3, side, side);
        const double scale = message.style == MessageStyle::Turn ? 0.9 + 0.18 * t : 1.0;
        if (message.markIsX) {
            drawMarkX(painter, cell, message.markColour, scale, 1.0);
        } else {
            drawMarkO(painter, cell, message.markColour, scale, 1.0);
        }
        textArea.setLeft(cell.right() + 2);
    }
    if (message.style == MessageStyle::Blink) {
        text = mix(back, text, 0.35 + 0.65 * (1.0 - t));
    }
    painter.setFont(
        pixelFont(design.fontFamily, std::clamp(message.rect.height() * 11 / 20, 10, 15), true));
    drawShadowedText(painter, textArea, message.text, text, withAlpha(QColor(0, 0, 0), 0.35));
    return image;
}

MessageSheet makeMessageSheet(const SkinDesign& design, const QImage& mainPicture) {
    int width = 0;
    int height = 0;
    for (const MessageSpec& message : design.messages) {
        width = std::max(width, message.rect.width() * message.frames);
        height += message.rect.height() + 2;
    }
    MessageSheet sheet;
    sheet.images = blankImage(width, height);
    sheet.masks = blankImage(width, height);
    QPainter images(&sheet.images);
    QPainter masks(&sheet.masks);
    masks.setPen(Qt::NoPen);
    masks.setBrush(Qt::white);
    int y = 0;
    for (const MessageSpec& message : design.messages) {
        const MessagePlace place{{0, y}, {0, y}};
        for (int frame = 0; frame < message.frames; ++frame) {
            images.drawImage(place.frames + QPoint(frame * message.rect.width(), 0),
                             messageFrame(design, message, frame, mainPicture));
        }
        const QRectF area(place.mask, message.rect.size());
        if (message.style == MessageStyle::Lamp) {
            masks.drawEllipse(area);
        } else {
            masks.drawPath(pill(area));
        }
        sheet.places.push_back(place);
        y += message.rect.height() + 2;
    }
    return sheet;
}

}  // namespace tessarine::skingen
