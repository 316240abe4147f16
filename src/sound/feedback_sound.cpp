/*
 * Chooses which sound, if any, a feedback event plays. fieldEventSound judges a placed mark by the
 * session's player kinds and state, and windowlessEventSound maps button and champion events. Both
 * stay silent when the general sound switch is off, and onlyIf applies each sound's own switch.
 */
#include "sound/feedback_sound.h"

namespace tessarine::sound {

namespace {

std::optional<SoundEntry> onlyIf(bool allowed, SoundEntry entry) {
    return allowed ? std::optional<SoundEntry>(entry) : std::nullopt;
}

}  // namespace

std::optional<SoundEntry> fieldEventSound(const game::GameSession& session,
                                          settings::FeedbackEvent event,
                                          const settings::SoundSwitches& switches) {
    using board::Side;
    using game::GameState;
    using game::PlayerKind;
    if (event != settings::FeedbackEvent::FB_PLACED || !switches.sound) {
        return std::nullopt;
    }
    const PlayerKind x = session.playerKind(Side::X);
    const PlayerKind o = session.playerKind(Side::O);
    if (x == PlayerKind::Computer && o == PlayerKind::Computer) {
        return std::nullopt;
    }
    switch (session.state()) {
        case GameState::Playing:
            // The side to move has changed already: the sound is the other side's.
            return onlyIf(switches.move,
                          session.sideToMove() == Side::X ? SoundEntry::OMove : SoundEntry::XMove);
        case GameState::XWon:
        case GameState::OWon: {
            // Between two humans, or whenever a peer is connected, the winner's kind is not
            // consulted: the end sound plays for either result.
            if ((x == PlayerKind::Human && o == PlayerKind::Human) || session.peerConnected()) {
                return onlyIf(switches.end, SoundEntry::End);
            }
            // Past the checks above, the two kinds are neither both Computer nor both Human. A
            // winner of kind Human gets the victory sound, and any other kind gets the loss sound.
            const Side winner = session.state() == GameState::XWon ? Side::X : Side::O;
            if (session.playerKind(winner) == PlayerKind::Human) {
                return onlyIf(switches.victory, SoundEntry::Victory);
            }
            return onlyIf(switches.loss, SoundEntry::Loss);
        }
        // A stopped game plays nothing, even after a placed mark.
        case GameState::Stopped:
            break;
    }
    return std::nullopt;
}

std::optional<SoundEntry> windowlessEventSound(settings::FeedbackEvent event,
                                               const settings::SoundSwitches& switches) {
    if (!switches.sound) {
        return std::nullopt;
    }
    switch (event) {
        case settings::FeedbackEvent::FB_BUTTON:
            return onlyIf(switches.buttonPressed, SoundEntry::Button);
        case settings::FeedbackEvent::FB_CHAMPION:
            return onlyIf(switches.newChampion, SoundEntry::Champion);
        default:
            return std::nullopt;
    }
}

}  // namespace tessarine::sound
