#pragma once

#include "app/early_skin_load.h"

// The program's windows live in a module of their own that the program loads once it has begun
// to load the skin, so that the window system's libraries load and start up meanwhile. This is
// the module's entry: it runs the game and returns the program's exit code. `early` is the skin
// load begun before, or null.
extern "C" int tessarineDesktopMain(int argc, char** argv, tessarine::app::EarlySkinLoad* early);

namespace tessarine::app {

// The entry's name, for the program to look it up in the module.
inline constexpr const char* kDesktopEntryName = "tessarineDesktopMain";
using DesktopEntry = int (*)(int, char**, EarlySkinLoad*);

}  // namespace tessarine::app
