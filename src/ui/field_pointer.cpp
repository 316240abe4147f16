#include "ui/field_pointer.h"

namespace tessarine::ui {

std::optional<skin::SkinCursor> fieldPointer(const game::GameSession& session,
                                             settings::FeedbackEvent event) {
    using game::GameState;
    using game::PlayerKind;
    using settings::FeedbackEvent;
    using skin::SkinCursor;
    if (event == FeedbackEvent::FB_DRAG) {
        return SkinCursor::FieldMoving;
    }
    const bool bothComputers = session.playerKind(board::Side::X) == PlayerKind::Computer &&
                               session.playerKind(board::Side::O) == PlayerKind::Computer;
    if ((event == FeedbackEvent::FB_PLACED || event == FeedbackEvent::FB_NEW_GAME) &&
        bothComputers) {
        return std::nullopt;
    }
    if (session.state() != GameState::Playing) {
        return SkinCursor::FieldNormal;
    }
    if (session.peerConnected() && !session.isLocalTurn()) {
        return SkinCursor::Wait;
    }
    return session.sideToMove() == board::Side::X ? SkinCursor::XMove : SkinCursor::OMove;
}

}  // namespace tessarine::ui
