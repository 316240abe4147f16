#include "button_art.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

#include "paint_helpers.h"

namespace tessarine::skingen {

namespace {

QPainterPath buttonPath(const SkinDesign& design, const ButtonSpec& button, double inset) {
    const QRectF area = QRectF(0, 0, button.rect.width(), button.rect.height())
                            .adjusted(inset, inset, -inset, -inset);
    QPainterPath path;
    if (button.shape == ButtonShape::Circle) {
        path.addEllipse(area);
    } else {
        path.addRoundedRect(area, design.buttonRadius - inset, design.buttonRadius - inset);
    }
    return path;
}

void drawIcon(QPainter& painter, const SkinDesign& design, const ButtonSpec& button,
              const QRectF& area, QColor colour) {
    const QPointF c = area.center();
    const double s = std::min(area.width(), area.height()) * 0.22;
    painter.setPen(QPen(colour, std::max(1.5, s * 0.45), Qt::SolidLine, Qt::RoundCap));
    switch (button.icon) {
        case ButtonIcon::Minimize:
            painter.drawLine(QPointF(c.x() - s, c.y() + s * 0.4),
                             QPointF(c.x() + s, c.y() + s * 0.4));
            break;
        case ButtonIcon::Close:
            painter.drawLine(QPointF(c.x() - s, c.y() - s), QPointF(c.x() + s, c.y() + s));
            painter.drawLine(QPointF(c.x() + s, c.y() - s), QPointF(c.x() - s, c.y() + s));
            break;
        case ButtonIcon::MarkX:
        case ButtonIcon::MarkO: {
            const QRectF cell(area.left() + 4, c.y() - 8, 16, 16);
            if (button.icon == ButtonIcon::MarkX) {
                drawMarkX(painter, cell, design.palette.x.lighter(115), 1.0, 1.0);
            } else {
                drawMarkO(painter, cell, design.palette.o.lighter(115), 1.0, 1.0);
            }
            break;
        }
        case ButtonIcon::None:
            break;
    }
}

}  // namespace

QImage buttonImage(const SkinDesign& design, const ButtonSpec& button, ButtonState state,
                   const QImage& backdrop) {
    const Palette& palette = design.palette;
    const QRect bounds(0, 0, button.rect.width(), button.rect.height());
    QImage image = backdrop.copy(button.rect).convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    smooth(painter);

    QColor top = palette.buttonTop;
    QColor bottom = palette.buttonBottom;
    QColor edge = palette.buttonEdge;
    QColor text = palette.buttonText;
    switch (state) {
        case ButtonState::Normal:
            break;
        case ButtonState::Pressed:
            // Pressed in: the light comes from below and the face darkens.
            std::swap(top, bottom);
            top = top.darker(118);
            bottom = bottom.darker(108);
            break;
        case ButtonState::Over:
            top = mix(top, palette.accent, 0.28);
            bottom = mix(bottom, palette.accent, 0.18);
            edge = palette.accent;
            break;
        case ButtonState::Disabled: {
            const int grey = qGray(top.rgb());
            top = mix(top, QColor(grey, grey, grey), 0.7).darker(115);
            bottom = mix(bottom, QColor(grey, grey, grey), 0.7).darker(115);
            edge = edge.darker(125);
            text = mix(text, bottom, 0.62);
            break;
        }
    }

    const QPainterPath outer = buttonPath(design, button, 0.5);
    painter.setPen(QPen(edge, 1.0));
    painter.setBrush(verticalGradient(bounds, top, bottom));
    painter.drawPath(outer);
    if (state != ButtonState::Pressed && state != ButtonState::Disabled) {
        // A gloss on the upper half.
        painter.setPen(Qt::NoPen);
        painter.setBrush(verticalGradient(QRectF(0, 0, bounds.width(), bounds.height() / 2.0),
                                          withAlpha(QColor(255, 255, 255), 0.22),
                                          withAlpha(QColor(255, 255, 255), 0.02)));
        painter.setClipPath(buttonPath(design, button, 1.5));
        painter.drawRect(QRectF(0, 0, bounds.width(), bounds.height() / 2.0));
        painter.setClipping(false);
    }
    if (state == ButtonState::Over) {
        painter.setPen(QPen(withAlpha(palette.accent, 0.45), 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(buttonPath(design, button, 1.5));
    }

    const QRectF face = QRectF(bounds).translated(state == ButtonState::Pressed ? 1 : 0,
                                                  state == ButtonState::Pressed ? 1 : 0);
    drawIcon(painter, design, button, face, text);
    if (!button.label.isEmpty()) {
        painter.setFont(
            pixelFont(design.fontFamily, std::clamp(bounds.height() / 2, 10, 13), true));
        QRectF textArea = face;
        if (button.icon == ButtonIcon::MarkX || button.icon == ButtonIcon::MarkO) {
            textArea.setLeft(face.left() + 20);
        }
        drawShadowedText(painter, textArea, button.label, text, withAlpha(QColor(0, 0, 0), 0.45));
    }
    return image;
}

ButtonSheet makeButtonSheet(const SkinDesign& design, const QImage& mainPicture,
                            const QImage& miniMapPicture) {
    std::vector<const ButtonSpec*> all;
    for (const GroupSpec& group : design.groups) {
        for (const ButtonSpec& button : group.buttons) {
            all.push_back(&button);
        }
    }
    ButtonSpec hide;
    hide.rect = design.miniMap.button;
    hide.shape = ButtonShape::Circle;
    hide.icon = ButtonIcon::Minimize;
    all.push_back(&hide);

    int width = 0;
    int height = 0;
    for (const ButtonSpec* button : all) {
        width = std::max(width, 4 * button->rect.width());
        height += button->rect.height() + 2;
    }
    ButtonSheet sheet;
    sheet.images = blankImage(width, height);
    sheet.masks = blankImage(width / 4, height);
    QPainter images(&sheet.images);
    QPainter masks(&sheet.masks);
    int y = 0;
    for (const ButtonSpec* button : all) {
        const int w = button->rect.width();
        ButtonPlace place{{0, y}, {w, y}, {2 * w, y}, {3 * w, y}, {0, y}};
        const QImage& backdrop = button == &hide ? miniMapPicture : mainPicture;
        images.drawImage(place.normal, buttonImage(design, *button, ButtonState::Normal, backdrop));
        images.drawImage(place.pressed,
                         buttonImage(design, *button, ButtonState::Pressed, backdrop));
        images.drawImage(place.over, buttonImage(design, *button, ButtonState::Over, backdrop));
        images.drawImage(place.disabled,
                         buttonImage(design, *button, ButtonState::Disabled, backdrop));
        // The mask is hard-edged: white is both the painted shape and where clicks count.
        masks.setRenderHint(QPainter::Antialiasing, false);
        masks.setPen(Qt::NoPen);
        masks.setBrush(Qt::white);
        masks.drawPath(buttonPath(design, *button, 0.0).translated(place.mask));
        if (button == &hide) {
            sheet.miniMapButton = place;
        } else {
            sheet.places.push_back(place);
        }
        y += button->rect.height() + 2;
    }
    return sheet;
}

}  // namespace tessarine::skingen
