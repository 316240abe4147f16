#pragma once

// The composition root of one game: it owns the core's objects and wires them to the windows by
// the roles those play.

#include <functional>
#include <memory>

#include "ai/random_source.h"
#include "app/computer_choice.h"
#include "app/computer_player.h"
#include "app/window_thread.h"
#include "board/board.h"
#include "game/game_session.h"
#include "game/prompter.h"
#include "net/net_session.h"
#include "settings/sound_switches.h"
#include "skin/loaded_skin.h"
#include "sound/sound_player.h"
#include "tournament/tournament.h"
#include "ui/command_dispatcher.h"
#include "ui/field_host.h"
#include "ui/field_input.h"
#include "ui/field_presenter.h"
#include "ui/field_sound.h"
#include "ui/game_loop.h"

namespace tessarine::app {

// It owns the session, the field's presenter and input, the command dispatcher and the computer
// players, and hands each window only what it needs: the field window the picture, the input
// and the commands; the others are reached through their roles. The core's policies for the
// windows live here, without Qt: work posted to the window thread is dropped once the game is
// gone, a question holds the computer's move, and an engine or the game's own player answers
// the computer's turn.
class GameCore final : public ui::GameLoop, private ui::FieldSound, private game::Prompter {
public:
    // The windows around the game by their roles, and the window thread's queue.
    struct Windows {
        ui::FieldSurface& surface;
        ui::MainPanel& panel;
        ui::MiniMapPanel& miniMap;
        ui::ProgramWindows& windows;
        ui::ProgramControl& control;
        game::Prompter& prompter;
        WindowThread& thread;
    };

    // `builtIn` answers the computer's turns no engine takes; without one, the game's own levels
    // on the computer's thread.
    GameCore(const skin::LoadedSkin& skin, board::Board& board, Windows windows,
             game::SessionSetup setup = {}, std::unique_ptr<ComputerPlayer> builtIn = nullptr);
    ~GameCore() override;

    GameCore(const GameCore&) = delete;
    GameCore& operator=(const GameCore&) = delete;

    // Opens the game once the windows are wired: the menu and messages of a fresh run, the
    // buttons in line with the game, and the first New game.
    void start();

    game::GameSession& session() { return m_session; }
    const game::GameSession& session() const { return m_session; }
    ui::FieldPresenter& presenter() { return m_presenter; }
    const ui::FieldPresenter& presenter() const { return m_presenter; }
    const ui::FieldView& view() const { return m_presenter.view(); }
    // The game's view and controls, through which a tournament and network play show their
    // messages, menu items and buttons.
    ui::FieldPresenter& gameView() { return m_presenter; }
    ui::FieldInput& input() { return m_input; }
    ui::CommandDispatcher& commands() { return m_commands; }

    // Carries out a command number, whatever its source, now.
    void runCommand(game::Command command, game::Origin origin = game::Origin::Player) {
        m_commands.run(command, origin);
    }
    void syncButtons() { m_commands.syncButtons(); }
    // The Options dialog has closed: the end of the Options command.
    void finishOptions(bool showMiniMap) { m_commands.finishOptions(showMiniMap); }
    // Shows the running frames' last one at once, as a command does first.
    void finishFrames() { m_presenter.finishFrames(); }
    // Runs `work` once the frames on the field have ended and no question is open.
    void whenIdle(std::function<void()> work) { m_presenter.runWhenIdle(std::move(work)); }
    // Places the field anew by the skin and resets the view, cell (0, 0) in the middle.
    void layOut() { m_presenter.layOut(); }
    // The mini map moves the field's view.
    void centreFieldOn(board::Move cell);
    // The tournament: the session counts its games, the commands reach it.
    void attachTournament(tournament::Tournament* tournament);
    // The network session Internet play starts and stops.
    void attachNet(net::NetSession* net) { m_commands.attachNet(net); }
    // The player's sound switches and the player of the sounds; null keeps the field silent.
    void attachSounds(const settings::SoundSwitches* switches, sound::SoundPlayer* player);
    // The engines, which take the computer's turn for the sides they play; null for none.
    void setEngine(ComputerPlayer* engine) { m_computer.setEngine(engine); }

    // ui::GameLoop.
    void postCommand(game::Command command) override;
    void postNewGameReset() override;
    void wakeComputer() override;
    void withdrawComputer() override;

private:
    // ui::FieldSound.
    void feedback(settings::FeedbackEvent) override {}
    void playSound(sound::SoundEntry sound) override;
    // game::Prompter: work held for the field waits while the question is open.
    bool askYesNo(game::Question question) override;

    // Posts work to the window thread that is dropped if the game is gone by then.
    void later(std::function<void()> work);

    WindowThread& m_thread;
    game::Prompter& m_prompter;
    // Work queued for the window thread checks it, so that none runs after the game.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    sound::SoundPlayer* m_player = nullptr;
    ui::FieldPresenter m_presenter;
    game::GameSession m_session;
    ui::CommandDispatcher m_commands;
    ui::FieldInput m_input;
    // Last: the computer's thread is joined while everything it reaches still exists.
    std::unique_ptr<ComputerPlayer> m_builtIn;
    ComputerChoice m_computer;
};

}  // namespace tessarine::app
