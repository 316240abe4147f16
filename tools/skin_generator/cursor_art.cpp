#include "cursor_art.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>

#include "cursor_writer.h"
#include "paint_helpers.h"

namespace tessarine::skingen {

std::vector<std::uint8_t> makeMoveCursor(const SkinDesign& design, bool isX) {
    // Drawn on a grid of 32 units, so a larger design gets a larger pointer drawn afresh; the
    // cursor file holds pictures of up to 256 pixels a side.
    const int side = std::min(static_cast<int>(std::lround(32 * design.scale)), 256);
    const double unit = side / 32.0;
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    smooth(painter);
    painter.scale(unit, unit);

    QPainterPath arrow;
    arrow.moveTo(1.5, 1.5);
    arrow.lineTo(1.5, 17.5);
    arrow.lineTo(5.5, 13.8);
    arrow.lineTo(8.3, 20.0);
    arrow.lineTo(10.8, 18.9);
    arrow.lineTo(8.1, 12.8);
    arrow.lineTo(13.5, 12.8);
    arrow.closeSubpath();
    painter.setPen(QPen(QColor(20, 20, 24), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(250, 250, 250));
    painter.drawPath(arrow);

    // The badge: the side's mark on a small white disc, so it reads on any background.
    const QRectF badge(14, 14, 16, 16);
    painter.setPen(QPen(QColor(20, 20, 24, 200), 1.0));
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawEllipse(badge.adjusted(0.5, 0.5, -0.5, -0.5));
    if (isX) {
        drawMarkX(painter, badge, design.palette.x, 1.0, 1.0, 1.0);
    } else {
        drawMarkO(painter, badge, design.palette.o, 1.0, 1.0, 1.0);
    }
    painter.end();
    const int hot = static_cast<int>(unit);  // the arrow's tip
    return encodeCursor(image, QPoint(hot, hot));
}

}  // namespace tessarine::skingen
