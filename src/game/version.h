#pragma once

namespace tessarine::game {

// The program's name and version as the player reads them: in the status box while the skin
// loads, in the About box and in the window titles.
inline constexpr const char* kProgramName = "Tessarine";
inline constexpr const char* kVersionText = "Tessarine v2.4";
// Each version keeps its stored settings under a key of its own, named by this label.
inline constexpr const char* kVersionLabel = "Version 2.4";

}  // namespace tessarine::game
