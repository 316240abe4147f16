/*
 * Draws the game field as a child of the main window and turns its mouse events into calls on the
 * field input. attach supplies the presenter, input and dispatcher, and it must come before
 * layout, painting or frames do anything useful. The presenter drives the widget through the
 * FieldSurface calls: repaint an area, schedule the next frame, move or change the pointer, and
 * show or hide. The context menu is built once from the shared entry table, and its enabled states
 * are taken from the presenter's menu each time it opens.
 */
#include "app/qt/field_window.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ui/context_menu.h"
#include "ui/qt/qt_conversions.h"
#include "ui/qt/skin_cursors.h"
#include "ui/qt/translated_text.h"

namespace tessarine::game {

namespace {

// position() is fractional; toPoint rounds it to the nearest field pixel.
skin::Point pixelOf(const QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}

}  // namespace

FieldWindow::FieldWindow(const skin::LoadedSkin& skin, QWidget* mainWindow)
    : QWidget(mainWindow), m_skin(skin) {
    setObjectName(QStringLiteral("Tessarine[Field]"));
    // paintEvent covers every dirty rectangle with the picture, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, pointerMoved would only be called while a button is held.
    setMouseTracking(true);
    // One frame per start: advance presumably asks for the next frame through scheduleFrames, and
    // restarting the timer replaces any pending frame.
    m_frameTimer.setSingleShot(true);
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_frameTimer, &QTimer::timeout, this, [this] {
        if (m_presenter) {
            m_presenter->advance();
        }
    });
    buildContextMenu();
}

void FieldWindow::attach(ui::FieldPresenter& presenter, ui::FieldInput& input,
                         ui::CommandDispatcher& commands) {
    m_presenter = &presenter;
    m_input = &input;
    m_commands = &commands;
    layOut();
}

void FieldWindow::layOut() {
    // Dereferences m_presenter, so layOut must not run before attach. A rectangle whose right or
    // bottom lies before its left or top gives a zero size rather than a negative one.
    const skin::Rect& r = m_presenter->placement().window;
    setGeometry(r.left, r.top, std::max(0, r.right - r.left), std::max(0, r.bottom - r.top));
    if (m_skin.fieldShape) {
        setMask(ui::toQRegion(*m_skin.fieldShape));
    }
    // A new picture: seen again, opaque, so that Qt copies its rows without blending.
    m_shown = ui::imageView(m_presenter->picture(), QImage::Format_RGB32);
    update();
}

const QAction* FieldWindow::menuAction(Command command) {
    // Enabled states are brought up to date first, so a caller sees them as the menu would show
    // them; commands without a menu entry give null.
    refreshContextMenu();
    const auto it = m_menuActions.find(command);
    return it == m_menuActions.end() ? nullptr : it->second;
}

// --- ui::FieldSurface ---

void FieldWindow::showFieldPixels(const skin::Rect& area) {
    // Field rectangles end one past their right and bottom edges, so their differences are QRect's
    // width and height.
    update(QRect(area.left, area.top, area.right - area.left, area.bottom - area.top));
}

void FieldWindow::scheduleFrames(std::int32_t delayMs) {
    // A negative delay runs the next frame as soon as the event loop is free.
    m_frameTimer.start(std::max(0, delayMs));
}

void FieldWindow::movePointerTo(skin::Point fieldPixel) {
    // Field pixels are relative to this widget, so they are mapped to screen coordinates before
    // moving the pointer.
    QCursor::setPos(mapToGlobal(QPoint(fieldPixel.x, fieldPixel.y)));
}

void FieldWindow::setFieldPointer(skin::SkinCursor pointer) {
    setCursor(ui::skinCursor(m_skin, pointer));
}

void FieldWindow::setFieldShown(bool shown) {
    setVisible(shown);
}

// --- the context menu ---

void FieldWindow::buildContextMenu() {
    // Runs in the constructor, before any dispatcher is attached, so each action checks m_commands
    // when it fires.
    for (const ui::ContextMenuEntry& entry : ui::contextMenuEntries()) {
        if (entry.isSeparator()) {
            m_contextMenu.addSeparator();
            continue;
        }
        QAction* action = m_contextMenu.addAction(ui::translated(entry.text));
        // The command's number is stored on the action so that it can be identified from the
        // QAction alone.
        action->setData(commandNumber(entry.command));
        const Command command = entry.command;
        connect(action, &QAction::triggered, this, [this, command] {
            if (m_commands) {
                m_commands->run(command);
            }
        });
        m_menuActions[entry.command] = action;
    }
    connect(&m_contextMenu, &QMenu::aboutToShow, this, [this] { refreshContextMenu(); });
}

void FieldWindow::setMenuText(Command command, const QString& text) {
    const auto it = m_menuActions.find(command);
    if (it != m_menuActions.end()) {
        it->second->setText(text);
    }
}

void FieldWindow::refreshContextMenu() {
    for (auto& [command, action] : m_menuActions) {
        // Before attach, with no presenter, every entry is disabled.
        action->setEnabled(m_presenter && !m_presenter->menu().grayed(command));
    }
}

// --- Qt events ---

void FieldWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    // Only the exposed part is copied, from the same position in the picture.
    painter.drawImage(area.topLeft(), m_shown, area);
}

void FieldWindow::mousePressEvent(QMouseEvent* event) {
    // Any click activates the field's top-level window, so that keys typed next go to the game's
    // window.
    window()->activateWindow();
    if (event->button() == Qt::LeftButton && m_input) {
        m_input->leftDown(pixelOf(event));
    }
}

void FieldWindow::mouseMoveEvent(QMouseEvent* event) {
    if (m_input) {
        m_input->pointerMoved(pixelOf(event), (event->buttons() & Qt::LeftButton) != 0);
    }
}

void FieldWindow::mouseReleaseEvent(QMouseEvent* event) {
    window()->activateWindow();
    if (event->button() == Qt::LeftButton && m_input) {
        m_input->leftUp(pixelOf(event));
    }
}

void FieldWindow::leaveEvent(QEvent*) {
    if (m_input) {
        m_input->pointerLeft();
    }
}

void FieldWindow::contextMenuEvent(QContextMenuEvent* event) {
    window()->activateWindow();
    if (m_input) {
        // The input hears of the menu before it pops up, so it can end a pointer interaction that
        // is under way.
        m_input->contextMenuOpens();
    }
    m_contextMenu.popup(event->globalPos());
}

}  // namespace tessarine::game
