#include "ui/game_event_controls.h"

#include "vocabulary/button_group_names.h"

namespace tessarine::ui {

using game::Command;
using game::GameEvent;
using game::ItemState;

namespace {

ItemState itemState(bool enabled) {
    return enabled ? ItemState::Enabled : ItemState::Grayed;
}

void setUndoAvailable(game::ControlsView& controls, bool available) {
    controls.setGroupEnabled(skin::group::Undo, available);
    controls.setMenuItem(Command::Undo, itemState(available));
}

void setRedoAvailable(game::ControlsView& controls, bool available) {
    controls.setGroupEnabled(skin::group::Redo, available);
    controls.setMenuItem(Command::Redo, itemState(available));
}

}  // namespace

void showGameEvent(GameEvent event, game::ControlsView& controls) {
    switch (event) {
        case GameEvent::Opened:
            controls.setMenuItem(Command::OpponentLastMove, ItemState::Grayed);
            controls.setMenuItem(Command::OwnLastMove, ItemState::Grayed);
            controls.setMenuItem(Command::StopTournament, ItemState::Grayed);
            controls.setMenuItem(Command::StartTournament, ItemState::Enabled);
            break;
        case GameEvent::LastMovesGone:
            controls.setMenuItem(Command::OpponentLastMove, ItemState::Grayed);
            controls.setMenuItem(Command::OwnLastMove, ItemState::Grayed);
            break;
        case GameEvent::FirstMovePlayed:
            controls.setMenuItem(Command::OpponentLastMove, ItemState::Enabled);
            break;
        case GameEvent::SecondMovePlayed:
            controls.setMenuItem(Command::OwnLastMove, ItemState::Enabled);
            break;
        case GameEvent::UndoAvailable:
        case GameEvent::UndoUnavailable:
            setUndoAvailable(controls, event == GameEvent::UndoAvailable);
            break;
        case GameEvent::RedoAvailable:
        case GameEvent::RedoUnavailable:
            setRedoAvailable(controls, event == GameEvent::RedoAvailable);
            break;
        case GameEvent::ComputerMoved:
            setUndoAvailable(controls, true);
            controls.setGroupEnabled(skin::group::Redo, false);
            break;
        case GameEvent::PeerMoved:
            controls.setMenuItem(Command::Undo, ItemState::Enabled);
            controls.setGroupEnabled(skin::group::Redo, false);
            break;
        case GameEvent::HintAvailable:
        case GameEvent::HintUnavailable:
            controls.setGroupEnabled(skin::group::Hint, event == GameEvent::HintAvailable);
            controls.setMenuItem(Command::Hint, itemState(event == GameEvent::HintAvailable));
            break;
    }
}

}  // namespace tessarine::ui
