#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

#include "board/board.h"
#include "board/move.h"
#include "skin/loaded_skin.h"
#include "ui/mini_map_input.h"
#include "ui/qt/outline_window.h"

namespace tessarine::ui {

// The small shaped window beside the main window that shows a larger stretch of the board. The
// core decides what every press and drag means (MiniMapInput); this window only shows the map
// and carries the decisions out.
class MiniMapWindow : public QWidget {
public:
    MiniMapWindow(skin::LoadedSkin& skin, const board::Board& board, QWidget* mainWindow);

    // Takes the size, shape and pointer of the skin as it is now loaded.
    void applySkin();

    // Centres the map on a board cell (the field's "centre minimap" command).
    void centreOn(board::Move cell);
    // Frames the cells the field shows, and moves the map to keep them in sight.
    void showFieldCells(const FieldCells& cells);
    // Moves the map to the main window's docking point and marks it docked.
    void dock();
    bool docked() const { return m_input.docked; }
    // The map stays where it is but no longer follows the main window.
    void undock() { m_input.docked = false; }
    // Undocks the map and puts it at a place of the screen, as much of it as stays reachable.
    void undockTo(skin::Point corner);

    // The field's view is to be centred on a cell.
    std::function<void(board::Move)> onCentreField;
    // Where the mini map's button shows its tooltip.
    std::function<void(const skin::TooltipRequest&)> onTooltip;
    std::function<bool()> tooltipVisible;
    // A command for the field window.
    std::function<void(std::uint16_t)> onCommand;
    // The map's own button was pressed (its sound).
    std::function<void()> onButtonPressed;
    // Whether a move has been made in this game (the map scrolls by the right button only then).
    std::function<bool()> movesMade;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    MiniMapContext context(const QPointF& position, const QPointF& screen,
                           Qt::MouseButtons buttons) const;
    void apply(const MiniMapReaction& reaction);
    void moveReachable(skin::Point corner);

    skin::LoadedSkin& m_skin;
    const board::Board& m_board;
    QWidget* m_mainWindow;
    MiniMapInput m_input;
    std::optional<FieldCells> m_field;
    OutlineWindow m_outline;
};

}  // namespace tessarine::ui
