#include "net/peer_dialog_texts.h"

#include <array>

#include "game/peer_link.h"
#include "vocabulary/shown_text.h"

namespace tessarine::net {

namespace {

using K = ui::ControlKind;
using ui::DialogControl;

constexpr std::array kWaiting = {
    DialogControl{1054, K::CentredText, "", 9, 13, 142, 11},
    DialogControl{2040, K::CentredText, SHOWN_TEXT("Tessarine", "Waiting for confirmation ..."), 7,
                  27, 142, 9},
};

constexpr std::array kConfirmation = {
    DialogControl{1, K::DefaultButton, SHOWN_TEXT("Tessarine", "Yes"), 19, 33, 50, 14},
    DialogControl{2, K::Button, SHOWN_TEXT("Tessarine", "No"), 90, 33, 50, 14},
    DialogControl{1062, K::Icon, "", 7, 7, 21, 20},
    DialogControl{1061, K::StaticText, "", 36, 7, 119, 20},
};

constexpr const char* kUnknownAction = SHOWN_TEXT("Tessarine", "Unknown action");

}  // namespace

std::span<const DialogControl> waitingControls() {
    return kWaiting;
}
std::span<const DialogControl> confirmationControls() {
    return kConfirmation;
}

const char* waitingText(std::int32_t action) {
    switch (action) {
        case static_cast<std::int32_t>(game::PeerAction::NewGame):
            return SHOWN_TEXT("Tessarine", "You've asked remote player to start new game.");
        case static_cast<std::int32_t>(game::PeerAction::Undo):
            return SHOWN_TEXT("Tessarine", "You've asked remote player to undo last move.");
        case static_cast<std::int32_t>(game::PeerAction::Redo):
            return SHOWN_TEXT("Tessarine", "You've asked remote player to redo move.");
        default:
            return kUnknownAction;
    }
}

const char* confirmationText(std::int32_t action) {
    switch (action) {
        case static_cast<std::int32_t>(game::PeerAction::NewGame):
            return SHOWN_TEXT("Tessarine", "Remote player asked to start new game. Accept ?");
        case static_cast<std::int32_t>(game::PeerAction::Undo):
            return SHOWN_TEXT("Tessarine", "Remote player asked to undo last move. Accept ?");
        case static_cast<std::int32_t>(game::PeerAction::Redo):
            return SHOWN_TEXT("Tessarine", "Remote player asked to redo move. Accept ?");
        default:
            return kUnknownAction;
    }
}

}  // namespace tessarine::net
