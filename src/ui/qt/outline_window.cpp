#include "ui/qt/outline_window.h"

#include <QPainter>

namespace tessarine::ui {

OutlineWindow::OutlineWindow()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowTransparentForInput) {
    setObjectName(QStringLiteral("Tessarine[Outline]"));
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void OutlineWindow::begin(const QRegion& outline, QPoint topLeft) {
    const QRect bounds = outline.boundingRect();
    resize(bounds.right() + 1, bounds.bottom() + 1);
    setMask(outline);
    move(topLeft);
    show();
}

void OutlineWindow::moveTo(QPoint topLeft) {
    move(topLeft);
}

void OutlineWindow::end() {
    hide();
}

// A dotted line that stands out on light and dark screens alike, as an inverted outline does.
void OutlineWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    for (int x = 0; x < width(); x += 2) {
        painter.fillRect(x, 0, 1, height(), Qt::black);
    }
}

}  // namespace tessarine::ui
