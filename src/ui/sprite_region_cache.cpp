#include "ui/sprite_region_cache.h"

#include "skin/mask_region.h"
#include "ui/picture_copy.h"

namespace tessarine::ui {

namespace {

skin::Region regionOfSquare(const skin::Image* fieldPicture, std::int32_t checkSize,
                            skin::Point sprite) {
    if (fieldPicture == nullptr || checkSize <= 0) {
        return {};
    }
    // Parts of the square outside the picture come out black, hence transparent.
    const skin::Image square = fieldPicture->section(spriteSquare(sprite, checkSize));
    return skin::RegionFromMask(square, skin::kBlackKey, skin::kExactTolerance);
}

}  // namespace

skin::Rect spriteSquare(skin::Point sprite, std::int32_t checkSize) {
    const std::int64_t left = std::int64_t{sprite.x} * checkSize;
    const std::int64_t top = std::int64_t{sprite.y} * checkSize;
    return {clamp32(left), clamp32(top), clamp32(left + checkSize), clamp32(top + checkSize)};
}

std::optional<std::size_t> SpriteRegionCache::slotOf(skin::Point sprite) {
    if (sprite.x < 0 || sprite.y < 0 || sprite.x >= kSlots || sprite.y >= kSlots) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(sprite.y) * kSlots + static_cast<std::size_t>(sprite.x);
}

const skin::Region& SpriteRegionCache::region(const skin::Image* fieldPicture,
                                              std::int32_t checkSize, skin::Point sprite) {
    const auto slot = slotOf(sprite);
    if (!slot) {
        m_unslotted = regionOfSquare(fieldPicture, checkSize, sprite);
        return m_unslotted;
    }
    std::optional<skin::Region>& cached = m_slots[*slot];
    if (!cached) {
        cached = regionOfSquare(fieldPicture, checkSize, sprite);
    }
    return *cached;
}

bool SpriteRegionCache::isFilled(skin::Point sprite) const {
    const auto slot = slotOf(sprite);
    return slot && m_slots[*slot].has_value();
}

void SpriteRegionCache::clear() {
    for (auto& slot : m_slots) {
        slot.reset();
    }
    m_unslotted = {};
}

}  // namespace tessarine::ui
