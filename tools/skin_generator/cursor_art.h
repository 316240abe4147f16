#pragma once

#include <cstdint>
#include <vector>

#include "skin_design.h"

namespace tessarine::skingen {

// The pointer over the field when X or O is to move: an arrow with the side's mark beside it,
// as a .cur file.
std::vector<std::uint8_t> makeMoveCursor(const SkinDesign& design, bool isX);

}  // namespace tessarine::skingen
