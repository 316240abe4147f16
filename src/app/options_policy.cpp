/*
 * Moves state between the game session and the Options dialog. optionsStart snapshots the
 * session's options, players, skill and tournament state, together with the program-side sound,
 * mini map and skin values. takeAcceptedOptions copies the accepted dialog's immediate options
 * back into the game's options.
 */
#include "app/options_policy.h"

#include <utility>

namespace tessarine::app {

// True only while a game is in progress and both sides are played by the computer; a finished or
// not yet started game counts as false even with two computer players.
bool computersPlaying(const game::GameSession& session) {
    return session.state() == game::GameState::Playing &&
           session.playerKind(board::Side::X) == game::PlayerKind::Computer &&
           session.playerKind(board::Side::O) == game::PlayerKind::Computer;
}

ui::OptionsStart optionsStart(const game::GameSession& session,
                              const settings::SoundSwitches& sounds, bool miniMapShown,
                              bool miniMapDocked, std::string skinName) {
    ui::OptionsStart start;
    start.options = session.options();
    start.sounds = sounds;
    start.players = {session.playerKind(board::Side::X), session.playerKind(board::Side::O)};
    start.skill = session.skill();
    start.miniMapShown = miniMapShown;
    start.miniMapDocked = miniMapDocked;
    start.skinName = std::move(skinName);
    start.tournamentRuns = session.tournamentRuns();
    start.peerConnected = session.peerConnected();
    start.computersPlaying = computersPlaying(session);
    return start;
}

// Only these five fields are written; every other field of `options` keeps its current value.
void takeAcceptedOptions(const ui::OptionsAccepted& chosen, game::GameOptions& options) {
    options.advisor = chosen.advisor;
    options.askNewGame = chosen.askNewGame;
    options.askQuit = chosen.askQuit;
    options.showDanger = chosen.showDanger;
    options.masterMoveMs = chosen.masterMoveMs;
}

}  // namespace tessarine::app
