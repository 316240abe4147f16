#pragma once

#include <QImage>
#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "board/board.h"
#include "game/computer_turn.h"
#include "game/game_session.h"
#include "game/game_view.h"
#include "game/prompter.h"
#include "skin/image.h"
#include "skin/loaded_skin.h"
#include "ui/field_view.h"
#include "ui/sprite_region_cache.h"

namespace tessarine::game {

// The field window: the board as the skin draws it, and the one place every command of the game
// arrives. It carries out the session's drawing requests with the core's field composer and
// turns mouse input and command numbers into session operations.
class FieldWindow : public QWidget, public GameView, public Prompter {
public:
    FieldWindow(const skin::LoadedSkin& skin, board::Board& board, QWidget* mainWindow);
    ~FieldWindow() override;

    GameSession& session() { return m_session; }
    // The context menu's item for a command, for looking at its state.
    const QAction* menuAction(Command command) const {
        auto it = m_menuActions.find(command);
        return it == m_menuActions.end() ? nullptr : it->second;
    }
    const ui::FieldView& view() const { return m_view; }

    // Places the window by the skin's FieldRect and resets the view, cell (0, 0) in the middle.
    void layOut();

    // Opens the game once the windows around the field are wired: the menu and messages of a
    // fresh run, the buttons in line with the game, the clock timer, and the first New game.
    void start();

    // Brings the skin's buttons in line with the game: the menu's grayed items disable their
    // groups, and the player kinds, the tournament state and the skill press their buttons.
    void syncButtons();

    // Carries out a command number, whatever its source.
    void runCommand(Command command);

    // Called for a message the main window shows; the main window passes its own here.
    std::function<void(skin::SkinMessage, bool)> onShowMessage;
    // Called when the clocks need drawing again.
    std::function<void()> onClocksChanged;
    // Called by Quit.
    std::function<void()> onQuit;
    // The skin's buttons: a group enabled or disabled, the buttons bound to a command pressed.
    std::function<void(std::string_view group, bool enabled)> onGroupEnabled;
    std::function<void(Command)> onPressButton;
    // The mini map: repaint it, centre it on a cell, show or hide it, dock it.
    std::function<void()> onMiniMapChanged;
    std::function<void(board::Move)> onCentreMiniMap;
    std::function<void()> onToggleMiniMap;
    std::function<void()> onDockMiniMap;
    // Minimise the main window.
    std::function<void()> onMinimise;

    // GameView.
    void showMessage(skin::SkinMessage message, bool shown) override;
    void drawPlacing(board::Move cell, board::Side side) override;
    void drawPastMove(board::Move cell, board::Side side, MarkLook look) override;
    void drawCell(board::Move cell, board::CellValue value) override;
    void drawVictory() override;
    void redrawField() override;
    void centerViewOn(board::Move cell) override;
    void scrollIntoView(board::Move cell) override;
    void pointerToCell(board::Move cell) override;
    void forgetHoverCell() override;
    void drawDangerMarks(board::Side sideToMove, bool show) override;
    void repaintMiniMap() override;
    void repaintMiniMapCell(board::Move cell) override;
    void centerMiniMapOnView() override;
    void drawClock(int index, std::uint32_t milliseconds) override;
    void setMenuItem(Command item, ItemState state) override;
    void setGroupEnabled(std::string_view group, bool enabled) override;
    void feedback(settings::FeedbackEvent event) override;
    void postCommand(Command command) override;
    void postNewGameReset() override;
    void wakeComputer() override;

    // Prompter.
    bool askYesNo(Question question) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    std::optional<board::Move> cellAt(QPoint pixel) const;
    void showCanvas(const skin::Rect& changed);
    void waitAnimationStep();
    void placeComputerMove(const ComputerAnswer& answer);
    void buildContextMenu();
    void showHelp();
    // The advisor's mark under the pointer.
    void moveHover(std::optional<board::Move> cell);
    void eraseHover();

    const skin::LoadedSkin& m_skin;
    board::Board& m_board;
    ui::FieldView m_view;
    skin::Point m_origin;
    ui::SpriteRegionCache m_regions;
    skin::Image m_canvas;
    QImage m_shown;
    GameSession m_session;
    std::unique_ptr<ComputerTurn> m_computer;

    // Mouse state of the field.
    std::optional<board::Move> m_pressCell;
    bool m_buttonDown = false;
    bool m_dragArmed = false;
    bool m_dragMoved = false;
    std::optional<board::Move> m_hoverCell;

    QTimer m_clockTimer;
    QMenu m_contextMenu;
    std::map<Command, QAction*> m_menuActions;
    std::map<Command, ItemState> m_menuStates;
};

}  // namespace tessarine::game
