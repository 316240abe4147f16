#pragma once

#include <QImage>
#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

#include "board/board.h"
#include "game/computer_turn.h"
#include "game/game_session.h"
#include "game/prompter.h"
#include "skin/loaded_skin.h"
#include "ui/command_dispatcher.h"
#include "ui/field_host.h"
#include "ui/field_input.h"
#include "ui/field_presenter.h"

namespace tessarine::game {

// The field window: shows the picture the core's FieldPresenter composes, forwards the mouse
// to FieldInput and command numbers to the CommandDispatcher, runs the frame and clock timers,
// and owns the computer's thread. It decides no rule of the game.
class FieldWindow : public QWidget, public ui::FieldHost, public Prompter {
public:
    FieldWindow(const skin::LoadedSkin& skin, board::Board& board, QWidget* mainWindow,
                SessionSetup setup = {});
    ~FieldWindow() override;

    GameSession& session() { return m_session; }
    const ui::FieldPresenter& presenter() const { return m_presenter; }
    const ui::FieldView& view() const { return m_presenter.view(); }
    // The context menu's item for a command, with the state the game gave it.
    const QAction* menuAction(Command command);

    // Places the window by the skin's FieldRect and resets the view, cell (0, 0) in the middle.
    void layOut();

    // Opens the game once the windows around the field are wired: the menu and messages of a
    // fresh run, the buttons in line with the game, the clock timer, and the first New game.
    void start();

    void syncButtons() { m_commands.syncButtons(); }

    // The sound switches the field's events obey; null keeps the field silent.
    void attachSounds(const settings::SoundSwitches* switches) {
        m_presenter.attachSounds(switches);
    }

    // Carries out a command number, whatever its source: now, or from the event loop.
    void runCommand(Command command, Origin origin = Origin::Player) {
        m_commands.run(command, origin);
    }
    void postCommand(Command command) override;

    // Shows the running frames' last one at once, as a command does first.
    void finishFrames() { m_presenter.finishFrames(); }

    // The Options dialog has closed: the end of the Options command.
    void finishOptions(bool showMiniMap) { m_commands.finishOptions(showMiniMap); }

    // The tournament: the session counts its games, the commands reach it.
    void attachTournament(tournament::Tournament* tournament) {
        m_session.attachTournament(tournament);
        m_commands.attachTournament(tournament);
    }
    // The game's view, through which a tournament shows its messages and buttons.
    ui::FieldPresenter& gameView() { return m_presenter; }
    // Runs `work` once the frames on the field have ended and no question is open.
    void whenIdle(std::function<void()> work) { m_presenter.runWhenIdle(std::move(work)); }

    // The network session Internet play starts and stops.
    void attachNet(net::NetSession* net) { m_commands.attachNet(net); }
    // The text of a context menu item, for an item whose text changes with the game.
    void setMenuText(Command command, const QString& text);

    // The mini map moves the field's view.
    void centreFieldOn(board::Move cell);

    // Called for a message the main window shows; the main window passes its own here.
    std::function<void(skin::SkinMessage, bool)> onShowMessage;
    // Called when the clocks need drawing again.
    std::function<void()> onClocksChanged;
    // Called by Quit, after the short pause.
    std::function<void()> onQuit;
    // The skin's buttons: a group enabled or disabled, the buttons bound to a command pressed.
    std::function<void(std::string_view group, bool enabled)> onGroupEnabled;
    std::function<void(std::string_view group, bool shown)> onGroupShown;
    std::function<void(Command)> onPressButton;
    // The mini map: repaint it, centre it on a cell, show or hide it, show it, dock it.
    std::function<void()> onMiniMapChanged;
    std::function<void(board::Move)> onCentreMiniMap;
    std::function<void()> onToggleMiniMap;
    std::function<void()> onShowMiniMap;
    std::function<void()> onDockMiniMap;
    std::function<bool()> miniMapVisible;
    std::function<void()> onHideMiniMap;
    // Open the Options dialog; when it closes, finishOptions is called.
    std::function<void(bool miniMapNote)> onOpenOptions;
    std::function<void()> onFocusMainWindow;
    // Open the Internet-play dialog.
    std::function<void()> onOpenInternetPlay;
    // Engines: a side an engine plays is asked through wakeEngine, which returns false when
    // the built-in player is to move instead; and the Engines dialog and the log open.
    std::function<bool()> wakeEngine;
    std::function<void()> onOpenEngines;
    std::function<void()> onOpenEngineLog;
    // Play a sound.
    std::function<void(sound::SoundEntry)> onPlaySound;
    // Minimise the main window.
    std::function<void()> onMinimise;

    // Prompter: a modal question; held work of the game waits until it is answered.
    bool askYesNo(Question question) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // ui::FieldHost.
    void showFieldPixels(const skin::Rect& area) override;
    void scheduleFrames(std::int32_t delayMs) override;
    void movePointerTo(skin::Point fieldPixel) override;
    void setFieldPointer(skin::SkinCursor pointer) override;
    void feedback(settings::FeedbackEvent event) override;
    void playSound(sound::SoundEntry sound) override;
    void showMessage(skin::SkinMessage message, bool shown) override;
    void drawClock(int index, std::uint32_t milliseconds) override;
    void setGroupEnabled(std::string_view group, bool enabled) override;
    void setGroupShown(std::string_view group, bool shown) override;
    void pressButton(Command command) override;
    void repaintMiniMap() override;
    void centreMiniMapOn(board::Move cell) override;
    void toggleMiniMap() override;
    void showMiniMap() override;
    void dockMiniMap() override;
    bool miniMapShown() const override;
    void hideMiniMap() override;
    void postNewGameReset() override;
    void wakeComputer() override;
    void quitSoon() override;
    void minimise() override;
    void showHelp() override;
    void showAbout() override;
    void setFieldShown(bool shown) override;
    void focusMainWindow() override;
    void openOptions(bool miniMapNote) override;
    void openInternetPlay() override;
    void openEngines() override;
    void openEngineLog() override;
    void saveGameRecord(std::string text) override;
    void openGameRecord() override;
    void showRecordProblem(std::string_view text) override;

    void buildContextMenu();
    void refreshContextMenu();

    const skin::LoadedSkin& m_skin;
    ui::FieldPresenter m_presenter;
    GameSession m_session;
    ui::CommandDispatcher m_commands;
    ui::FieldInput m_input;
    std::unique_ptr<ComputerTurn> m_computer;

    // The presenter's picture seen as a QImage, without a copy.
    QImage m_shown;
    QTimer m_frameTimer;
    QTimer m_clockTimer;
    QMenu m_contextMenu;
    std::map<Command, QAction*> m_menuActions;
};

}  // namespace tessarine::game
