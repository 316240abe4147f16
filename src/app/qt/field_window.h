#pragma once

// The field window shows the picture the game's presenter composed and turns the mouse and its
// context menu into input and commands for the core.

#include <QImage>
#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <map>

#include "skin/loaded_skin.h"
#include "ui/command_dispatcher.h"
#include "ui/field_input.h"
#include "ui/field_presenter.h"
#include "ui/field_surface.h"

namespace tessarine::game {

// A view: it owns no part of the game and decides no rule. The core reaches it as the field's
// surface (pixels, the frame timer, the pointer).
class FieldWindow : public QWidget, public ui::FieldSurface {
public:
    FieldWindow(const skin::LoadedSkin& skin, QWidget* mainWindow);

    // The core the window shows and feeds; set once, before the window is shown. It lays the
    // window out.
    void attach(ui::FieldPresenter& presenter, ui::FieldInput& input,
                ui::CommandDispatcher& commands);

    // Places the window where the presenter laid the field out, with the skin's shape.
    void layOut();

    // The context menu's item for a command, with the state the game gave it.
    const QAction* menuAction(Command command);
    // The text of a context menu item, for an item whose text changes with the game.
    void setMenuText(Command command, const QString& text);

    // ui::FieldSurface.
    void showFieldPixels(const skin::Rect& area) override;
    void scheduleFrames(std::int32_t delayMs) override;
    void movePointerTo(skin::Point fieldPixel) override;
    void setFieldPointer(skin::SkinCursor pointer) override;
    void setFieldShown(bool shown) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void buildContextMenu();
    void refreshContextMenu();

    const skin::LoadedSkin& m_skin;
    ui::FieldPresenter* m_presenter = nullptr;
    ui::FieldInput* m_input = nullptr;
    ui::CommandDispatcher* m_commands = nullptr;

    // The presenter's picture seen as a QImage, without a copy.
    QImage m_shown;
    QTimer m_frameTimer;
    QMenu m_contextMenu;
    std::map<Command, QAction*> m_menuActions;
};

}  // namespace tessarine::game
