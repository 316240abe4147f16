#pragma once

#include <cstdint>
#include <span>

#include "vocabulary/dialog_control.h"
#include "vocabulary/shown_text.h"

namespace tessarine::net {

namespace peer_id {
inline constexpr int WaitingAction = 1054;
inline constexpr int WaitingNote = 2040;
inline constexpr int Yes = 1;
inline constexpr int No = 2;
inline constexpr int QuestionIcon = 1062;
inline constexpr int Question = 1061;
}  // namespace peer_id

inline constexpr const char* kPeerDialogFont = "MS Sans Serif";
inline constexpr int kPeerDialogFontPoints = 8;

// The dialog shown while the other player decides on what this one asked.
inline constexpr const char* kWaitingCaption = SHOWN_TEXT("Tessarine", " Confirmation");
inline constexpr int kWaitingWidth = 161;
inline constexpr int kWaitingHeight = 50;

// The dialog that asks this player to agree to what the other one asked.
inline constexpr const char* kConfirmationCaption = SHOWN_TEXT("Tessarine", "Confirmation");
inline constexpr int kConfirmationWidth = 162;
inline constexpr int kConfirmationHeight = 54;

// The answers the confirmation dialog ends with.
inline constexpr int kPeerAgreed = 1;
inline constexpr int kPeerRefused = 2;

std::span<const ui::DialogControl> waitingControls();
std::span<const ui::DialogControl> confirmationControls();

// What the player asked, and what the other player asks, for an action as it travels: an
// action this program does not know reads "Unknown action".
const char* waitingText(std::int32_t action);
const char* confirmationText(std::int32_t action);

}  // namespace tessarine::net
