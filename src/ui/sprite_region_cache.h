#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "skin/geometry.h"
#include "skin/image.h"
#include "skin/region.h"

namespace tessarine::ui {

// The transparent shapes of the field's sprites in "SRCPAINT" mode: one slot per sprite
// position (column 0 to 14, row 0 to 14), each holding the region of the sprite square's
// non-black pixels in the square's own coordinates. A slot is filled the first time its sprite
// is drawn; the front end owns the cache and clears it whenever the skin is unloaded.
class SpriteRegionCache {
public:
    static constexpr std::int32_t kSlots = 15;

    // The sprite's region. A sprite outside the slots gets its region made afresh at each call
    // (so it still draws with its transparency, only slower); the reference stays valid until
    // the next call. A missing picture gives the empty region.
    const skin::Region& region(const skin::Image* fieldPicture, std::int32_t checkSize,
                               skin::Point sprite);

    bool isFilled(skin::Point sprite) const;
    void clear();

private:
    static std::optional<std::size_t> slotOf(skin::Point sprite);

    std::array<std::optional<skin::Region>, kSlots * kSlots> m_slots;
    skin::Region m_unslotted;
};

// The square of a sprite in the field picture, c = CheckSize pixels per cell; far positions
// stop at the edge of the 32-bit range.
skin::Rect spriteSquare(skin::Point sprite, std::int32_t checkSize);

}  // namespace tessarine::ui
