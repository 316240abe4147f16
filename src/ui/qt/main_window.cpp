#include "ui/qt/main_window.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "ui/qt/qt_conversions.h"

namespace tessarine::ui {

QPoint centredWindowPosition(const skin::LoadedSkin& skin, const QRect& workArea) {
    const int blockWidth = std::max(skin.main.width, skin.miniMap.dockTo.x + skin.miniMap.width);
    const int blockHeight =
        std::max(skin.main.height, skin.miniMap.dockTo.y + skin.miniMap.height);
    return {workArea.left() + (workArea.width() - blockWidth) / 2,
            workArea.top() + (workArea.height() - blockHeight) / 2};
}

MainWindow::MainWindow(const skin::LoadedSkin& skin)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_skin(skin) {
    setObjectName(QStringLiteral("Tessarine"));
    setWindowTitle(QStringLiteral("Tessarine"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(std::max(1, skin.main.width), std::max(1, skin.main.height));
    if (skin.mainPicture) {
        m_mainPicture = toQImage(*skin.mainPicture);
    }
    if (skin.mainShape) {
        setMask(toQRegion(*skin.mainShape));
    }
    centreOnWorkArea();
}

void MainWindow::centreOnWorkArea() {
    const QScreen* screen = QApplication::primaryScreen();
    move(centredWindowPosition(m_skin, screen ? screen->availableGeometry() : QRect()));
}

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.drawImage(QPoint(0, 0), m_mainPicture);
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
    activateWindow();
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton && m_skin.mainDragHandle &&
        m_skin.mainDragHandle->contains(p.x(), p.y())) {
        m_dragging = true;
        m_dragStart = event->globalPosition().toPoint();
        m_windowAtStart = pos();
    }
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragging) {
        move(m_windowAtStart + event->globalPosition().toPoint() - m_dragStart);
    }
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (m_dragging && event->button() == Qt::LeftButton) {
        move(m_windowAtStart + event->globalPosition().toPoint() - m_dragStart);
        m_dragging = false;
    }
}

}  // namespace tessarine::ui
