#pragma once

#include <QMessageBox>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/computer_player.h"
#include "app/game_core.h"
#include "engine/qt/engine_log_window.h"
#include "engine/qt/engine_players.h"
#include "engine/qt/engines_dialog.h"
#include "settings/engine_settings.h"

namespace tessarine::game {

// The engines in the program's windows: to the game, the computer player of the sides an engine
// plays; to the player, the Engines dialog, the log window and the message when one is given up.
class EngineWindows final : public app::ComputerPlayer {
public:
    // `settings` belongs to the program; `changed` is told when a new choice is stored in it.
    EngineWindows(app::GameCore& game, QWidget& window, settings::EngineSettings& settings,
                  std::function<void()> changed);
    // Running engines are told to end; the game's own player takes every turn again.
    ~EngineWindows() override;

    EngineWindows(const EngineWindows&) = delete;
    EngineWindows& operator=(const EngineWindows&) = delete;

    // Opens the Engines dialog without waiting for it, or raises the one open.
    void openDialog();
    // Shows the engine log window beside the main window, made when first asked for.
    void openLog();

    engine::EnginePlayers& players() { return m_players; }
    engine::EnginesDialog* dialog() const { return m_dialog.get(); }
    engine::EngineLogWindow* log() const { return m_log.get(); }
    QMessageBox* message() const { return m_message.get(); }

    // app::ComputerPlayer: the engine's move comes back to `answer` like the game's own
    // player's.
    bool playsSide(board::Side side) const override { return m_players.playsSide(side); }
    void think(const ComputerRequest& request, Answer answer) override;

private:
    void closed(bool accepted);
    void givenUp(const QString& message);

    app::GameCore& m_game;
    QWidget& m_window;
    settings::EngineSettings& m_settings;
    std::function<void()> m_changed;
    engine::EnginePlayers m_players;
    std::unique_ptr<engine::EnginesDialog> m_dialog;
    std::unique_ptr<engine::EngineLogWindow> m_log;
    std::unique_ptr<QMessageBox> m_message;
};

}  // namespace tessarine::game
