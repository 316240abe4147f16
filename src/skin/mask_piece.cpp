#include "skin/mask_piece.h"

#include <cstdint>

namespace tessarine::skin {

Image maskPiece(const Image& masks, Point at, std::int32_t width, std::int32_t height) {
    const std::int64_t right = std::int64_t{at.x} + width;
    const std::int64_t bottom = std::int64_t{at.y} + height;
    if (!Image::fits(width, height) || right > INT32_MAX || bottom > INT32_MAX) {
        return {};
    }
    return masks.section(
        {at.x, at.y, static_cast<std::int32_t>(right), static_cast<std::int32_t>(bottom)});
}

}  // namespace tessarine::skin
