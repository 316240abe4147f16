/*
 * Shows the mini map as a frameless tool window owned by the main window, and carries out the
 * reactions MiniMapInput returns for each press, release and move. Each mouse event becomes a
 * MiniMapContext built from the pointer, the screen and the main window's corner; it goes to
 * m_input, and apply acts on the resulting MiniMapReaction in a fixed order: focus, field
 * centring, moving, outline, cursor, tooltips, repaint, command, sound. The view and docked flag
 * live in m_input and the framed cells in m_field, and each paint composes the whole map afresh
 * from them and the board. Dock, undockTo and the reactions all place the window through
 * moveReachable.
 */
#include "ui/qt/mini_map_window.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "ui/main_window_placement.h"
#include "ui/mini_map_composer.h"
#include "ui/qt/qt_conversions.h"
#include "ui/qt/skin_cursors.h"

namespace tessarine::ui {

// The tool window is parented to the main window; applySkin sizes and shapes it before the input
// state is reset from the skin's mini map settings.
MiniMapWindow::MiniMapWindow(skin::LoadedSkin& skin, const board::Board& board, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool | Qt::FramelessWindowHint),
      m_skin(skin),
      m_board(board),
      m_mainWindow(mainWindow) {
    setObjectName(QStringLiteral("Tessarine[MiniMap]"));
    // Tells Qt the paint event draws every pixel itself, so the background is not erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Showing the map leaves keyboard focus with the window that had it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Move events arrive with no button held too, so the input sees every pointer move.
    setMouseTracking(true);
    applySkin();
    m_input.reset(skin.miniMap);
}

void MiniMapWindow::applySkin() {
    // A skin with a zero or negative map size still gives a window of at least one pixel, e.g.
    // width 0 becomes 1.
    setFixedSize(std::max(1, m_skin.miniMap.width), std::max(1, m_skin.miniMap.height));
    if (m_skin.miniMapShape) {
        setMask(toQRegion(*m_skin.miniMapShape));
    } else {
        clearMask();
    }
    setCursor(skinCursor(m_skin, skin::SkinCursor::MiniMapNormal));
    update();
}

void MiniMapWindow::centreOn(board::Move cell) {
    // Only the view changes; the repaint composes the map around the new centre.
    m_input.view = miniMapCentredOn(m_skin.miniMap, cell);
    update();
}

void MiniMapWindow::showFieldCells(const FieldCells& cells) {
    // Following uses the skin's map area, or the whole window when the skin defines none.
    const skin::Rect area = m_skin.miniMapArea ? m_skin.miniMapArea->boundingRect()
                                               : skin::Rect{0, 0, width(), height()};
    const MiniMapView view = miniMapFollowing(m_skin.miniMap, m_input.view, area, cells);
    // Nothing is stored or repainted when neither the cells nor the resulting view differ from the
    // last call.
    if (m_field == cells && view == m_input.view) {
        return;
    }
    m_field = cells;
    m_input.view = view;
    update();
}

void MiniMapWindow::dock() {
    // The main window's client corner in screen coordinates; DockTo derives the map's corner from
    // it.
    const QPoint client = m_mainWindow->mapToGlobal(QPoint(0, 0));
    const skin::Point to = DockTo(m_skin.miniMap, {client.x(), client.y()});
    moveReachable(to);
    m_input.docked = true;
}

void MiniMapWindow::undockTo(skin::Point corner) {
    m_input.docked = false;
    moveReachable(corner);
}

// The whole mini map is its handle: wherever it is put, enough of it stays on a screen to be
// dragged back.
void MiniMapWindow::moveReachable(skin::Point corner) {
    // The screen under the target corner, else the primary screen; with no screen at all the move
    // happens unclamped.
    const QScreen* screen = QGuiApplication::screenAt(QPoint(corner.x, corner.y));
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen != nullptr) {
        const QRect work = screen->availableGeometry();
        // The whole window serves as the handle rectangle, and the work area is given as left,
        // top, right, bottom.
        corner = keepDragHandleReachable(
            corner, {0, 0, width(), height()},
            {work.left(), work.top(), work.left() + work.width(), work.top() + work.height()});
    }
    move(corner.x, corner.y);
}

void MiniMapWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Composes the whole map at each paint, whatever region Qt asked to repaint.
    painter.drawImage(QPoint(0, 0),
                      toQImage(composeMiniMap(m_skin, m_input.view, m_board, m_field)));
}

MiniMapContext MiniMapWindow::context(const QPointF& position, const QPointF& screen,
                                      Qt::MouseButtons buttons) const {
    const QPoint p = position.toPoint();
    const QPoint s = screen.toPoint();
    const QPoint main = m_mainWindow->mapToGlobal(QPoint(0, 0));
    MiniMapContext c;
    c.pointer = {p.x(), p.y()};
    c.screen = {s.x(), s.y()};
    c.windowTopLeft = {pos().x(), pos().y()};
    c.mainClientTopLeft = {main.x(), main.y()};
    c.hasCapture = true;
    // An unset callback counts as false.
    c.tooltipVisible = tooltipVisible && tooltipVisible();
    c.visible = isVisible();
    c.leftHeld = buttons & Qt::LeftButton;
    c.movesMade = movesMade && movesMade();
    return c;
}

void MiniMapWindow::apply(const MiniMapReaction& reaction) {
    if (reaction.focusMainWindow) {
        m_mainWindow->activateWindow();
    }
    if (reaction.centerFieldOn && onCentreField) {
        onCentreField(*reaction.centerFieldOn);
    }
    if (reaction.moveWindowTo) {
        moveReachable(*reaction.moveWindowTo);
    }
    if (reaction.outline) {
        const QPoint at(reaction.outline->topLeft.x, reaction.outline->topLeft.y);
        switch (reaction.outline->change) {
            case DragOutline::Change::Show:
                // The drag outline takes the skin's outline shape, or the window's rectangle when
                // the skin has none.
                m_outline.begin(
                    m_skin.miniMapOutline ? toQRegion(*m_skin.miniMapOutline) : QRegion(rect()),
                    at);
                break;
            case DragOutline::Change::Move:
                m_outline.moveTo(at);
                break;
            case DragOutline::Change::Erase:
                m_outline.end();
                break;
        }
    }
    if (reaction.feedback) {
        using settings::FeedbackEvent;
        // FB_DRAG gives the window-moving cursor, FB_MAP_DRAG the map-moving one, any other
        // feedback the normal cursor.
        const auto which =
            *reaction.feedback == FeedbackEvent::FB_DRAG ? skin::SkinCursor::MiniMapWindowMoving
            : *reaction.feedback == FeedbackEvent::FB_MAP_DRAG ? skin::SkinCursor::MiniMapMoving
                                                               : skin::SkinCursor::MiniMapNormal;
        setCursor(skinCursor(m_skin, which));
    }
    if (onTooltip) {
        for (const skin::TooltipRequest& request : reaction.tooltip) {
            onTooltip(request);
        }
    }
    // One update serves both a map and a button repaint.
    if (reaction.repaintMap || reaction.repaintButton) {
        update();
    }
    // The command goes out after the repaint is scheduled, and the button sound comes last.
    if (reaction.postCommand && onCommand) {
        onCommand(*reaction.postCommand);
    }
    if (reaction.buttonSound && onButtonPressed) {
        onButtonPressed();
    }
}

void MiniMapWindow::mousePressEvent(QMouseEvent* event) {
    const MiniMapContext c = context(event->position(), event->globalPosition(), event->buttons());
    // Only left and right presses reach the input; other buttons are ignored.
    if (event->button() == Qt::LeftButton) {
        apply(m_input.leftDown(m_skin, c));
    } else if (event->button() == Qt::RightButton) {
        apply(m_input.rightDown(m_skin, c));
    }
}

void MiniMapWindow::mouseReleaseEvent(QMouseEvent* event) {
    const MiniMapContext c = context(event->position(), event->globalPosition(), event->buttons());
    if (event->button() == Qt::LeftButton) {
        apply(m_input.leftUp(m_skin, c));
    } else if (event->button() == Qt::RightButton) {
        // A right release needs no context.
        apply(m_input.rightUp());
    }
}

void MiniMapWindow::mouseMoveEvent(QMouseEvent* event) {
    apply(m_input.pointerMoved(
        m_skin, context(event->position(), event->globalPosition(), event->buttons())));
}

}  // namespace tessarine::ui
