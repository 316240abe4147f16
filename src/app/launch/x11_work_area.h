#pragma once

#include <optional>

#include "skin/geometry.h"

namespace tessarine::launch {

// The work area of the X display the environment names: the default screen less the panels
// the window manager reserves on the current desktop, as the window system library reports it
// for a single screen. None when no display answers.
std::optional<skin::Rect> x11WorkArea();

}  // namespace tessarine::launch
