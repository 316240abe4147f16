#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

#include "skin/loaded_skin.h"

namespace tessarine::ui {

// The skin made visible: a frameless window cut to the skin's shape, showing its main picture,
// dragged by the skin's drag handle.
class MainWindow : public QWidget {
public:
    explicit MainWindow(const skin::LoadedSkin& skin);

    // Puts the window in the middle of the screen's work area, counting the mini map in its
    // docked place, as the skin lays them out.
    void centreOnWorkArea();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const skin::LoadedSkin& m_skin;
    QImage m_mainPicture;
    bool m_dragging = false;
    QPoint m_dragStart;      // screen point where the drag began
    QPoint m_windowAtStart;  // the window's place then
};

// The top-left corner that centres a block of the skin's window, widened to take in the docked
// mini map, in the work area.
QPoint centredWindowPosition(const skin::LoadedSkin& skin, const QRect& workArea);

}  // namespace tessarine::ui
