/*
 * Checks which pointer fieldPointer chooses for a session and a feedback event, one table row per
 * situation. Each row builds a fresh session with its own board, view and prompter, starts a new
 * game, clicks the human moves along row 0 and, between two computers, stops them before asking.
 */
#include "ui/field_pointer.h"

#include <gtest/gtest.h>

#include "game/recording_view.h"

namespace tessarine::ui {
namespace {

using game::GameSession;
using game::PlayerKind;
using game::SessionSetup;
using settings::FeedbackEvent;
using skin::SkinCursor;

TEST(FieldPointer, ShowsWhoseTurnItIs) {
    struct Case {
        const char* name;
        PlayerKind x, o;
        int moves;  // human moves clicked after New game
        bool stop;  // Esc between two computers
        FeedbackEvent event;
        std::optional<SkinCursor> pointer;
    };
    // A dragging event gives FieldMoving even with X to move. After one click X has played, so the
    // pointer turns to O's. While two computers place, the expected value is std::nullopt, and
    // FieldNormal once they are stopped.
    const Case cases[] = {
        {"drag", PlayerKind::Human, PlayerKind::Human, 0, false, FeedbackEvent::FB_DRAG,
         SkinCursor::FieldMoving},
        {"X to move", PlayerKind::Human, PlayerKind::Human, 0, false, FeedbackEvent::FB_REFRESH,
         SkinCursor::XMove},
        {"O to move", PlayerKind::Human, PlayerKind::Human, 1, false, FeedbackEvent::FB_PLACED,
         SkinCursor::OMove},
        {"two computers placing", PlayerKind::Computer, PlayerKind::Computer, 0, false,
         FeedbackEvent::FB_PLACED, std::nullopt},
        {"two computers stopped", PlayerKind::Computer, PlayerKind::Computer, 0, true,
         FeedbackEvent::FB_NORMAL, SkinCursor::FieldNormal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        board::Board board;
        game::testing::RecordingView view;
        game::testing::ScriptedPrompter prompter;
        SessionSetup setup;
        setup.playerKinds = {c.x, c.o};
        GameSession session(board, view, prompter, setup);
        session.newGame();
        // Both calls run before any click, as the fixture's new-game reset does.
        session.resetForNewGame();
        for (int i = 0; i < c.moves; ++i) {
            // Moves fall on (0, 0), (1, 0) and so on, so repeated clicks never hit a taken cell.
            session.clickCell({i, 0});
        }
        if (c.stop) {
            session.stopComputers();
        }
        EXPECT_EQ(fieldPointer(session, c.event), c.pointer);
    }
}

}  // namespace
}  // namespace tessarine::ui
