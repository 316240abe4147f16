#pragma once

#include <string_view>

#include "ai/random_source.h"
#include "game/game_session.h"
#include "game/prompter.h"
#include "net/net_session.h"
#include "tournament/tournament.h"
#include "ui/field_cursor.h"
#include "ui/field_host.h"
#include "ui/field_presenter.h"
#include "vocabulary/commands.h"

namespace tessarine::ui {

// What every command does, whatever its source: a key, the context menu, a skin button, the
// mini map, a dialog or the network peer. The windows only hand command numbers in here.
//
// A command first jumps any running frames to their end, so that it acts on the game the
// player sees, then presses the skin buttons bound to it, then acts.
class CommandDispatcher {
public:
    CommandDispatcher(game::GameSession& session, FieldPresenter& presenter, FieldHost host,
                      game::Prompter& prompter, ai::RandomSource& random)
        : m_session(session),
          m_presenter(presenter),
          m_host(host),
          m_prompter(prompter),
          m_random(random) {}

    // New game, Undo and Redo take `origin` to the session; other commands come from the player.
    void run(game::Command command, game::Origin origin = game::Origin::Player);

    // The tournament the tournament commands reach; without one they do nothing.
    void attachTournament(tournament::Tournament* tournament) { m_tournament = tournament; }
    // The network session Internet play starts and stops; without one the command does nothing.
    void attachNet(net::NetSession* net) { m_net = net; }

    // The end of the Options command once its dialog has closed, whatever the answer: the mini
    // map shown or hidden as the dialog's note says, the field and the clock back, the danger
    // marks as the options now say, the focus back on the main window.
    void finishOptions(bool showMiniMap);

    // Brings the skin's buttons in line with the game: the menu's grayed Undo, Redo and Hint
    // disable their groups, and the player kinds, Play as, the tournament state and the skill
    // press their buttons. Who plays is not for choosing during a network game (the groups are
    // hidden) or a tournament (they are disabled).
    void syncButtons();

    // The text of a record the player chose to open: the game it holds replaces the one on the
    // board, by GameSession::loadGame's rules; a record that cannot be read changes nothing and
    // the player is told which line is at fault.
    void loadRecord(std::string_view text);

private:
    // The commands by kind; each returns false for a command not its own.
    bool runGameCommand(game::Command command, game::Origin origin);
    bool runFieldCommand(game::Command command);
    bool runProgramCommand(game::Command command);
    void beginOptions();
    void saveRecord();
    void openRecord();

    game::GameSession& m_session;
    FieldPresenter& m_presenter;
    FieldHost m_host;
    game::Prompter& m_prompter;
    ai::RandomSource& m_random;
    tournament::Tournament* m_tournament = nullptr;
    net::NetSession* m_net = nullptr;
    FieldCursor m_cursor{m_session, m_presenter};
};

}  // namespace tessarine::ui
