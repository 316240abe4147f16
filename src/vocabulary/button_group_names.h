#pragma once

#include <string_view>

namespace tessarine::skin {

// Button groups are named by the skin; these are the ones the program enables, disables, shows
// and hides by name. A skin without one of them simply has nothing to change.
namespace group {
inline constexpr std::string_view Undo = "Undo";
inline constexpr std::string_view Redo = "Redo";
inline constexpr std::string_view Hint = "Hint";
inline constexpr std::string_view XPlayer = "XPlayer";
inline constexpr std::string_view OPlayer = "OPlayer";
inline constexpr std::string_view ComputerLevel = "ComputerLevel";
// Our skins' groups of the buttons that choose a side against the computer and that start and
// stop a tournament; network play disables them, as it grays their menu items.
inline constexpr std::string_view PlayAs = "PlayAs";
inline constexpr std::string_view Tournament = "Tournament";
}  // namespace group

}  // namespace tessarine::skin
