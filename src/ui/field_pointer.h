#pragma once

#include <optional>

#include "game/game_session.h"
#include "vocabulary/feedback_event.h"
#include "vocabulary/skin_cursor.h"

namespace tessarine::ui {

// The pointer the field shows after a feedback event: the skin's dragging pointer while the
// board is dragged; otherwise the X or O pointer while a side can move here, the waiting pointer
// while the network peer is to move, the plain one when no game runs. None means the pointer is
// left as it is (a mark placed or a new game between two computers).
std::optional<skin::SkinCursor> fieldPointer(const game::GameSession& session,
                                             settings::FeedbackEvent event);

}  // namespace tessarine::ui
