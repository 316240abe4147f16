/*
 * Checks which sound, if any, fieldEventSound picks for an event on the field and
 * windowlessEventSound picks for one without a window. The fixture opens a session for a given
 * pair of player kinds, optionally attaches a fake peer for a network game, plays a list of plies
 * and then asks for the sound. Each table row runs through check, which first clears everything a
 * previous row left behind. The tables cover who placed the mark, who won and what each switch in
 * SoundSwitches silences, with the Sound switch silencing all.
 */
#include "sound/feedback_sound.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/fake_peer_link.h"
#include "game/session_fixture.h"

namespace tessarine::sound {
namespace {

using board::Move;
using board::Side;
using game::Command;
using game::PlayerKind;
using game::testing::kOWinsGame;
using game::testing::kXWinsGame;
using game::testing::RecordingView;
using game::testing::ScriptedPrompter;
using settings::FeedbackEvent;
using settings::SoundSwitches;

// Short names keep each case row on few lines.
constexpr PlayerKind Human = PlayerKind::Human;
constexpr PlayerKind Computer = PlayerKind::Computer;

// The first plies of a game that nobody wins.
std::vector<Move> firstMoves(int count) {
    // count must stay within kXWinsGame; 1, 2 and 3 leave X, O and X as the last to move, as the
    // cases' expected sounds show.
    return {kXWinsGame.begin(), kXWinsGame.begin() + count};
}

// A default SoundSwitches has every switch on, as the tables' `on` shows; the member pointer picks
// the one switch turned off, so each row tests a single switch.
SoundSwitches allOnBut(bool SoundSwitches::*off) {
    SoundSwitches switches;
    switches.*off = false;
    return switches;
}

// Builds on SessionFixture, which supplies the session, board, view, prompter and the open, run
// and play helpers used below.
class FieldEventSoundTest : public game::testing::SessionFixture {
protected:
    // Kept in the fixture so the pointer passed to attachPeer outlives each check.
    game::testing::FakePeerLink peer;

    struct Case {
        const char* name;
        PlayerKind x, o;
        std::optional<Side> networkSide;  // the side played here when a peer is connected
        std::vector<Move> moves;
        SoundSwitches switches;
        // Field rows pass FB_PLACED except in the last field test, which tries the other events.
        FeedbackEvent event;
        // nullopt means no sound is expected.
        std::optional<SoundEntry> sound;
    };

    // Rows share one fixture, so every piece of state a row touched is reset; the session goes
    // first because a network row attached it to peer, which is then replaced.
    void startOver() {
        session.reset();
        board.assignFrom(board::Board{});
        view = RecordingView{};
        prompter = ScriptedPrompter{};
        peer = game::testing::FakePeerLink{};
        postedElsewhere.clear();
    }

    void check(const Case& c) {
        SCOPED_TRACE(c.name);
        startOver();
        open(c.x, c.o);
        if (c.networkSide) {
            // The peer is given networkSide and attached before its New game starts the network
            // game.
            peer.side = *c.networkSide;
            session->attachPeer(&peer);
            runFromPeer(Command::NewGame);
        } else if (c.x == Computer && c.o == Computer) {
            run(Command::NewGame);  // two computers wait for a New game of the player's
        }
        // A row whose setup did not start a game stops here rather than reporting a sound for
        // moves that were never played.
        ASSERT_EQ(session->state(), game::GameState::Playing);
        play(c.moves);
        // The sound is asked for after the last ply, so it reflects who placed that mark and
        // whether it ended the game.
        EXPECT_EQ(fieldEventSound(*session, c.event, c.switches), c.sound);
    }
};

// Between humans a mark sounds its side and any win sounds End; against the computer a win becomes
// Victory or Loss for the human; two computers make no sound; over the network every win is End.
TEST_F(FieldEventSoundTest, APlacedMarkSoundsItsSideOrTheEndOfTheGame) {
    const SoundSwitches on;
    const Case cases[] = {
        {"humans: X moved",
         Human,
         Human,
         {},
         firstMoves(1),
         on,
         FeedbackEvent::FB_PLACED,
         SoundEntry::XMove},
        {"humans: O moved",
         Human,
         Human,
         {},
         firstMoves(2),
         on,
         FeedbackEvent::FB_PLACED,
         SoundEntry::OMove},
        {"humans: X won",
         Human,
         Human,
         {},
         kXWinsGame,
         on,
         FeedbackEvent::FB_PLACED,
         SoundEntry::End},
        {"humans: O won",
         Human,
         Human,
         {},
         kOWinsGame,
         on,
         FeedbackEvent::FB_PLACED,
         SoundEntry::End},
        {"human X: the computer's move",
         Human,
         Computer,
         {},
         firstMoves(2),
         on,
         FeedbackEvent::FB_PLACED,
         SoundEntry::OMove},
        {"human X won",
         Human,
         Computer,
         {},
         kXWinsGame,
         on,
         FeedbackEvent::FB_PLACED,
         SoundEntry::Victory},
        {"computer O won",
         Human,
         Computer,
         {},
         kOWinsGame,
         on,
         FeedbackEvent::FB_PLACED,
         SoundEntry::Loss},
        {"computer X won",
         Computer,
         Human,
         {},
         kXWinsGame,
         on,
         FeedbackEvent::FB_PLACED,
         SoundEntry::Loss},
        {"human O won",
         Computer,
         Human,
         {},
         kOWinsGame,
         on,
         FeedbackEvent::FB_PLACED,
         SoundEntry::Victory},
        {"two computers: a move",
         Computer,
         Computer,
         {},
         firstMoves(3),
         on,
         FeedbackEvent::FB_PLACED,
         std::nullopt},
        {"two computers: X won",
         Computer,
         Computer,
         {},
         kXWinsGame,
         on,
         FeedbackEvent::FB_PLACED,
         std::nullopt},
        // The kinds left from a training game against the computer do not count over the
        // network: whoever wins, the game just ended.
        {"network: X here won", Human, Computer, Side::X, kXWinsGame, on, FeedbackEvent::FB_PLACED,
         SoundEntry::End},
        {"network: the peer's O won", Human, Computer, Side::X, kOWinsGame, on,
         FeedbackEvent::FB_PLACED, SoundEntry::End},
        {"network: the peer's move", Human, Computer, Side::X, firstMoves(2), on,
         FeedbackEvent::FB_PLACED, SoundEntry::OMove},
    };
    for (const Case& c : cases) {
        check(c);
    }
}

// Each switch silences only its own sound: End off leaves Victory and Loss, Victory off leaves
// Loss and the reverse, Move off leaves End, while Sound off silences every row.
TEST_F(FieldEventSoundTest, TheSwitchesSilenceTheirOwnSoundsAndTheMasterSilencesAll) {
    // Member pointers to pass to allOnBut, each turning off one switch.
    const auto sound = &SoundSwitches::sound;
    const auto end = &SoundSwitches::end;
    const Case cases[] = {
        {"Sound off: a move",
         Human,
         Human,
         {},
         firstMoves(1),
         allOnBut(sound),
         FeedbackEvent::FB_PLACED,
         std::nullopt},
        {"Sound off: the end",
         Human,
         Human,
         {},
         kXWinsGame,
         allOnBut(sound),
         FeedbackEvent::FB_PLACED,
         std::nullopt},
        {"Sound off: a victory",
         Human,
         Computer,
         {},
         kXWinsGame,
         allOnBut(sound),
         FeedbackEvent::FB_PLACED,
         std::nullopt},
        {"Sound off: a loss",
         Human,
         Computer,
         {},
         kOWinsGame,
         allOnBut(sound),
         FeedbackEvent::FB_PLACED,
         std::nullopt},
        {"SoundEnd off: the end",
         Human,
         Human,
         {},
         kOWinsGame,
         allOnBut(end),
         FeedbackEvent::FB_PLACED,
         std::nullopt},
        {"SoundEnd off: a move",
         Human,
         Human,
         {},
         firstMoves(2),
         allOnBut(end),
         FeedbackEvent::FB_PLACED,
         SoundEntry::OMove},
        {"SoundEnd off: a victory",
         Human,
         Computer,
         {},
         kXWinsGame,
         allOnBut(end),
         FeedbackEvent::FB_PLACED,
         SoundEntry::Victory},
        {"SoundEnd off: a loss",
         Human,
         Computer,
         {},
         kOWinsGame,
         allOnBut(end),
         FeedbackEvent::FB_PLACED,
         SoundEntry::Loss},
        {"SoundEnd off: over the network", Human, Human, Side::O, kXWinsGame, allOnBut(end),
         FeedbackEvent::FB_PLACED, std::nullopt},
        {"SoundMove off: a move",
         Human,
         Human,
         {},
         firstMoves(1),
         allOnBut(&SoundSwitches::move),
         FeedbackEvent::FB_PLACED,
         std::nullopt},
        {"SoundMove off: the end",
         Human,
         Human,
         {},
         kXWinsGame,
         allOnBut(&SoundSwitches::move),
         FeedbackEvent::FB_PLACED,
         SoundEntry::End},
        {"SoundVictory off: a victory",
         Human,
         Computer,
         {},
         kXWinsGame,
         allOnBut(&SoundSwitches::victory),
         FeedbackEvent::FB_PLACED,
         std::nullopt},
        {"SoundVictory off: a loss",
         Human,
         Computer,
         {},
         kOWinsGame,
         allOnBut(&SoundSwitches::victory),
         FeedbackEvent::FB_PLACED,
         SoundEntry::Loss},
        {"SoundLoss off: a loss",
         Human,
         Computer,
         {},
         kOWinsGame,
         allOnBut(&SoundSwitches::loss),
         FeedbackEvent::FB_PLACED,
         std::nullopt},
        {"SoundLoss off: a victory",
         Human,
         Computer,
         {},
         kXWinsGame,
         allOnBut(&SoundSwitches::loss),
         FeedbackEvent::FB_PLACED,
         SoundEntry::Victory},
    };
    for (const Case& c : cases) {
        check(c);
    }
}

TEST_F(FieldEventSoundTest, OnlyAPlacedMarkSoundsInTheField) {
    const SoundSwitches on;
    // Every event but FB_PLACED yields no field sound, checked for both a plain move and a
    // victory.
    for (const FeedbackEvent event :
         {FeedbackEvent::FB_DRAG, FeedbackEvent::FB_NORMAL, FeedbackEvent::FB_NEW_GAME,
          FeedbackEvent::FB_REFRESH, FeedbackEvent::FB_UNDO, FeedbackEvent::FB_REDO,
          FeedbackEvent::FB_BUTTON, FeedbackEvent::FB_MAP_DRAG, FeedbackEvent::FB_MAP_NORMAL,
          FeedbackEvent::FB_CHAMPION}) {
        // The cast lets the trace print the event's number.
        SCOPED_TRACE(static_cast<int>(event));
        check({"a move", Human, Human, {}, firstMoves(1), on, event, std::nullopt});
        check({"a victory", Human, Computer, {}, kXWinsGame, on, event, std::nullopt});
    }
}

// Button and Champion each answer to the Sound switch and their own switch only; events that
// belong to the field give nothing here.
TEST(WindowlessEventSound, AButtonAndANewChampionSoundAsTheSwitchesAllow) {
    struct Case {
        const char* name;
        FeedbackEvent event;
        SoundSwitches switches;
        std::optional<SoundEntry> sound;
    };
    const SoundSwitches on;
    const Case cases[] = {
        {"button", FeedbackEvent::FB_BUTTON, on, SoundEntry::Button},
        {"champion", FeedbackEvent::FB_CHAMPION, on, SoundEntry::Champion},
        {"button, Sound off", FeedbackEvent::FB_BUTTON, allOnBut(&SoundSwitches::sound),
         std::nullopt},
        {"champion, Sound off", FeedbackEvent::FB_CHAMPION, allOnBut(&SoundSwitches::sound),
         std::nullopt},
        {"button, its switch off", FeedbackEvent::FB_BUTTON,
         allOnBut(&SoundSwitches::buttonPressed), std::nullopt},
        {"button, the champion's switch off", FeedbackEvent::FB_BUTTON,
         allOnBut(&SoundSwitches::newChampion), SoundEntry::Button},
        {"champion, its switch off", FeedbackEvent::FB_CHAMPION,
         allOnBut(&SoundSwitches::newChampion), std::nullopt},
        {"champion, the button's switch off", FeedbackEvent::FB_CHAMPION,
         allOnBut(&SoundSwitches::buttonPressed), SoundEntry::Champion},
        {"a placed mark", FeedbackEvent::FB_PLACED, on, std::nullopt},
        {"a new game", FeedbackEvent::FB_NEW_GAME, on, std::nullopt},
        {"a drag", FeedbackEvent::FB_DRAG, on, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No session is needed: the sound depends on the event and the switches alone.
        EXPECT_EQ(windowlessEventSound(c.event, c.switches), c.sound);
    }
}

}  // namespace
}  // namespace tessarine::sound
