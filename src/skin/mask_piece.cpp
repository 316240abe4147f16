/*
 * Turns a width-by-height piece of the masks picture either into a rectangle clipped to the
 * picture or into a region. Both paths start from pieceRect, which rejects a piece without size
 * and computes the far edges in 64 bits, so a corner near the top of the range cannot overflow.
 */
#include "skin/mask_piece.h"

#include <algorithm>
#include <limits>

#include "skin/mask_region.h"

namespace tessarine::skin {

namespace {

// The piece as a rectangle; an edge past the 32-bit range stops at it, where no picture
// reaches.
Rect pieceRect(Point at, std::int32_t width, std::int32_t height) {
    // A zero or negative size gives the empty rectangle, so neither caller reads any pixel.
    if (width <= 0 || height <= 0) {
        return {};
    }
    constexpr std::int64_t kHighest = std::numeric_limits<std::int32_t>::max();
    // Example: at.x = 2147483000 with width 1000 gives 2147484000 in 64 bits, which stops at
    // 2147483647.
    return {at.x, at.y, static_cast<std::int32_t>(std::min(std::int64_t{at.x} + width, kHighest)),
            static_cast<std::int32_t>(std::min(std::int64_t{at.y} + height, kHighest))};
}

}  // namespace

Rect maskPieceOnPicture(const Image& masks, Point at, std::int32_t width, std::int32_t height) {
    const Rect part = intersect(pieceRect(at, width, height), masks.bounds());
    return part.isEmpty() ? Rect{} : part;
}

Region maskPieceRegion(const Image& masks, Point at, std::int32_t width, std::int32_t height,
                       Rgb tolerance, Point position) {
    const Rect piece = pieceRect(at, width, height);
    if (piece.isEmpty()) {
        return {};
    }
    // RegionFromMask puts the piece's corner at (0, 0), so translating by position moves that
    // corner to position.
    return RegionFromMask(masks, piece, kBlackKey, tolerance).translated(position.x, position.y);
}

}  // namespace tessarine::skin
