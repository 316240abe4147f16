#pragma once

#include <QRegion>
#include <QWidget>

namespace tessarine::ui {

// The outline that follows the pointer while a window is dragged: a frameless window on top of
// everything, cut to a one-pixel outline of the dragged window's shape. The window itself moves
// only when the button comes up.
class OutlineWindow : public QWidget {
public:
    OutlineWindow();

    // Shows the outline, its top-left corner at a screen point. The region is in the outline's
    // own coordinates.
    void begin(const QRegion& outline, QPoint topLeft);
    void moveTo(QPoint topLeft);
    void end();

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tessarine::ui
