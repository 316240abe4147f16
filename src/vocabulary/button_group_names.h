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
}  // namespace group

}  // namespace tessarine::skin
