#include "design_scale.h"

#include <QTransform>

#include <cmath>

namespace tessarine::skingen {

namespace {

int scaled(int value, double factor) {
    return static_cast<int>(std::lround(value * factor));
}

}  // namespace

SkinDesign scaledDesign(SkinDesign design, double factor) {
    // A rectangle's edges are scaled, not its size, so that rectangles that touch or line up at
    // one size still do at a size that is not a whole multiple.
    const auto rect = [factor](QRect& r) {
        const int left = scaled(r.left(), factor);
        const int top = scaled(r.top(), factor);
        r = QRect(left, top, scaled(r.left() + r.width(), factor) - left,
                  scaled(r.top() + r.height(), factor) - top);
    };
    const auto point = [factor](QPoint& p) {
        p = QPoint(scaled(p.x(), factor), scaled(p.y(), factor));
    };
    const auto size = [factor](QSize& s) {
        s = QSize(scaled(s.width(), factor), scaled(s.height(), factor));
    };
    const auto number = [factor](int& n) { n = scaled(n, factor); };

    design.scale *= factor;
    number(design.cellSize);
    size(design.window);
    const QTransform grow = QTransform::fromScale(factor, factor);
    design.outline = grow.map(design.outline);
    design.handle = grow.map(design.handle);
    rect(design.fieldCells);
    rect(design.xTimer);
    rect(design.oTimer);
    rect(design.score);
    size(design.glyph);
    for (GroupSpec& group : design.groups) {
        for (ButtonSpec& button : group.buttons) {
            rect(button.rect);
        }
    }
    for (MessageSpec& message : design.messages) {
        rect(message.rect);
    }
    for (Caption& caption : design.captions) {
        rect(caption.rect);
        number(caption.pixelSize);
    }
    for (MarkDecal& decal : design.decals) {
        rect(decal.rect);
    }
    for (QRect& panel : design.panels) {
        rect(panel);
    }
    MiniMapSpec& map = design.miniMap;
    size(map.size);
    number(map.cellPixels);
    rect(map.mapArea);
    number(map.cornerRadius);
    rect(map.button);
    point(map.xDot);
    point(map.oDot);
    rect(map.dockRect);
    point(map.dockPoint);
    point(map.dockTo);
    number(design.buttonRadius);
    number(design.tooltipFontHeight);
    return design;
}

}  // namespace tessarine::skingen
