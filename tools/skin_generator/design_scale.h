#pragma once

#include "skin_design.h"

namespace tessarine::skingen {

// The same design `factor` times as large: every place, size, shape, font size and cell, and
// the scale the painting applies to its own fixed sizes. Pixel numbers are rounded to the
// nearest; with a factor of 1.5 a design whose cells, field and glyphs have even sizes keeps
// whole cells and glyphs. Name and description stay as they were; a larger skin gives itself
// its own.
SkinDesign scaledDesign(SkinDesign design, double factor);

}  // namespace tessarine::skingen
