#pragma once

#include <cstdint>
#include <optional>

#include "skin/geometry.h"
#include "skin/image.h"

namespace tessarine::ui {

// A 64-bit value brought into the 32-bit coordinate range, for positions worked out from skin
// numbers that may be absurd.
std::int32_t clamp32(std::int64_t value);

// The rectangle of that size at `at`; far edges stop at the end of the coordinate range.
skin::Rect areaAt(skin::Point at, std::int64_t width, std::int64_t height);

using skin::bounding;

// Fills the part of the area that lies in the target.
void fillArea(skin::Image& target, const skin::Rect& area, skin::Pixel value);

// Copies `from` of the source to `at`. What the source lacks (no picture at all, or the area
// reaching past its edge) comes out opaque black, as from a freshly made bitmap, so nothing of
// an earlier drawing stays behind.
void copyArea(skin::Image& target, skin::Point at, const skin::Image* source,
              const skin::Rect& from);

inline const skin::Image* pictureOf(const std::optional<skin::Image>& image) {
    return image ? &*image : nullptr;
}

}  // namespace tessarine::ui
