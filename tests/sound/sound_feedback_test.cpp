/*
 * Tests SoundFeedback by sending it field and windowless events while a RecordingPlayer logs each
 * play and stop call in order. SessionFixture opens a game and plays moves from kXWinsGame, so the
 * session's state decides which sound a placement gets: a move sound for the side that placed, or
 * Victory once the game is won. The switches given to setSwitches apply from the next event on.
 */
#include "sound/sound_feedback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/session_fixture.h"
#include "sound/recording_player.h"

namespace tessarine::sound {
namespace {

using game::PlayerKind;
using game::testing::kXWinsGame;
using settings::FeedbackEvent;
using test::played;
using Calls = std::vector<std::string>;

class SoundFeedbackTest : public game::testing::SessionFixture {
protected:
    test::RecordingPlayer player;
    // Default SoundSwitches leave sound on, as the first test's recorded plays show.
    SoundFeedback feedback{player, settings::SoundSwitches{}};
};

TEST_F(SoundFeedbackTest, PlaysTheSoundOfEachEventAndLeavesTheOthersAlone) {
    open(PlayerKind::Human, PlayerKind::Computer);
    // After X's first move FB_PLACED plays XMove, after O's move OMove; FB_REFRESH and FB_NEW_GAME
    // must add no call at all.
    play({kXWinsGame[0]});
    feedback.onFieldEvent(*session, FeedbackEvent::FB_REFRESH);
    feedback.onFieldEvent(*session, FeedbackEvent::FB_PLACED);
    play({kXWinsGame[1]});
    feedback.onFieldEvent(*session, FeedbackEvent::FB_PLACED);
    feedback.onWindowlessEvent(FeedbackEvent::FB_BUTTON);
    feedback.onWindowlessEvent(FeedbackEvent::FB_NEW_GAME);
    feedback.onWindowlessEvent(FeedbackEvent::FB_CHAMPION);
    // An event without a sound neither plays nor stops anything: the sound playing goes on.
    EXPECT_EQ(player.calls, (Calls{played(SoundEntry::XMove), played(SoundEntry::OMove),
                                   played(SoundEntry::Button), played(SoundEntry::Champion)}));

    // The remaining moves give X the win, so the last placement plays Victory rather than XMove;
    // the log is cleared first so only that event is checked.
    play({kXWinsGame.begin() + 2, kXWinsGame.end()});
    player.calls.clear();
    feedback.onFieldEvent(*session, FeedbackEvent::FB_PLACED);
    EXPECT_EQ(player.calls, Calls{played(SoundEntry::Victory)});
}

TEST_F(SoundFeedbackTest, NewSwitchesTakeEffectAtTheNextEvent) {
    open(PlayerKind::Human, PlayerKind::Human);
    play({kXWinsGame[0]});
    settings::SoundSwitches quiet;
    quiet.sound = false;
    // With sound off, neither the field event nor the windowless one records any call, not even a
    // stop.
    feedback.setSwitches(quiet);
    feedback.onFieldEvent(*session, FeedbackEvent::FB_PLACED);
    feedback.onWindowlessEvent(FeedbackEvent::FB_BUTTON);
    EXPECT_TRUE(player.calls.empty());

    // Default switches turn sound back on, and the very next event plays.
    feedback.setSwitches(settings::SoundSwitches{});
    feedback.onWindowlessEvent(FeedbackEvent::FB_BUTTON);
    EXPECT_EQ(player.calls, Calls{played(SoundEntry::Button)});
}

}  // namespace
}  // namespace tessarine::sound
