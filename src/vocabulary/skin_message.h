#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tessarine::skin {

// The seventeen pictures of the main window that tell the state of the game. The numbers are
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
};

inline constexpr int kSkinMessageCount = 17;

// The skin.ini section of each message, indexed by its number.
inline constexpr std::array<std::string_view, kSkinMessageCount> kSkinMessageSections{
    "MsgFocus",      "MsgPressNew", "MsgXWon",     "MsgOWon",   "MsgXMove",    "MsgOMove",
    "MsgTournament", "MsgTraining", "MsgEasy",     "MsgNormal", "MsgGood",     "MsgScore",
    "MsgNetPlay",    "MsgXHuman",   "MsgXNetPlay", "MsgOHuman", "MsgONetPlay",
};

}  // namespace tessarine::skin
