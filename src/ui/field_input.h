#pragma once

#include <optional>

#include "board/move.h"
#include "game/game_session.h"
#include "skin/geometry.h"
#include "ui/field_presenter.h"

namespace tessarine::ui {

// The field's pointer handling, from press to release: a click places a mark, a press that
// reaches another cell drags the board (once the game has begun), and the advisor's mark follows
// the pointer. Points are field-window pixels. While frames run the field takes no click and no
// drag, as while the computer thinks; the window keeps answering everything else.
class FieldInput {
public:
    FieldInput(game::GameSession& session, FieldPresenter& presenter)
        : m_session(session), m_presenter(presenter) {}

    void leftDown(skin::Point pixel);
    void pointerMoved(skin::Point pixel, bool leftHeld);
    void leftUp(skin::Point pixel);
    // The pointer left the field window.
    void pointerLeft();
    // The context menu is about to open over the field.
    void contextMenuOpens();

    bool dragging() const { return m_dragMoved; }

private:
    void moveHover(std::optional<board::Move> cell);

    game::GameSession& m_session;
    FieldPresenter& m_presenter;

    std::optional<board::Move> m_pressCell;
    bool m_buttonDown = false;
    bool m_dragArmed = false;
    bool m_dragMoved = false;
};

}  // namespace tessarine::ui
