#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tessarine::skin {

// The eighteen pictures of the main window that tell the state of the game. The numbers are
// the order of their sections in skin.ini.
enum class SkinMessage : std::uint8_t {
    MsgFocus = 0,
    MsgPressNew = 1,
    MsgXWon = 2,
    MsgOWon = 3,
    MsgXMove = 4,
    MsgOMove = 5,
    MsgTournament = 6,
    MsgTraining = 7,
    MsgEasy = 8,
    MsgNormal = 9,
    MsgGood = 10,
    MsgScore = 11,
    MsgNetPlay = 12,
    MsgXHuman = 13,
    MsgXNetPlay = 14,
    MsgOHuman = 15,
    MsgONetPlay = 16,
    MsgMaster = 17,
};

inline constexpr int kSkinMessageCount = 18;

// Messages from MsgMaster on came after the first skins were drawn: a skin may leave their
// sections out and is still whole (its Level plate then offers three strengths).
inline constexpr SkinMessage kFirstOptionalMessage = SkinMessage::MsgMaster;

constexpr bool isOptionalMessage(SkinMessage message) {
    return message >= kFirstOptionalMessage;
}

// The skin.ini section of each message, indexed by its number.
inline constexpr std::array<std::string_view, kSkinMessageCount> kSkinMessageSections{
    "MsgFocus",      "MsgPressNew", "MsgXWon",     "MsgOWon",   "MsgXMove",    "MsgOMove",
    "MsgTournament", "MsgTraining", "MsgEasy",     "MsgNormal", "MsgGood",     "MsgScore",
    "MsgNetPlay",    "MsgXHuman",   "MsgXNetPlay", "MsgOHuman", "MsgONetPlay", "MsgMaster",
};

}  // namespace tessarine::skin
