#include "skin/blit.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

namespace tessarine::skin {

namespace {

// A copy worked out in 64 bits: the target rectangle that receives pixels, and how far the
// source lies from it.
struct Placement {
    std::int64_t left, top, right, bottom;  // in the target, right and bottom excluded
    std::int64_t sourceDx, sourceDy;        // source x = target x + sourceDx
};

std::optional<Placement> place(const Image& target, Point at, const Image& source,
                               const Rect& from) {
    // The part of `from` that the source holds, then where it lands, then the part of that the
    // target holds.
    const Rect inSource = intersect(from, source.bounds());
    if (inSource.isEmpty()) {
        return std::nullopt;
    }
    const std::int64_t dx = std::int64_t{at.x} - from.left;
    const std::int64_t dy = std::int64_t{at.y} - from.top;
    Placement p{std::max<std::int64_t>(inSource.left + dx, 0),
                std::max<std::int64_t>(inSource.top + dy, 0),
                std::min<std::int64_t>(inSource.right + dx, target.width()),
                std::min<std::int64_t>(inSource.bottom + dy, target.height()),
                -dx,
                -dy};
    if (p.right <= p.left || p.bottom <= p.top) {
        return std::nullopt;
    }
    return p;
}

// Copies the target rectangle [left, right) x [top, bottom), which lies inside both pictures.
void copyArea(Image& target, const Image& source, const Placement& p, std::int64_t left,
              std::int64_t top, std::int64_t right, std::int64_t bottom) {
    const auto width = static_cast<std::size_t>(right - left);
    for (std::int64_t y = top; y < bottom; ++y) {
        const Pixel* from =
            source.row(static_cast<std::int32_t>(y + p.sourceDy)).data() + (left + p.sourceDx);
        Pixel* to = target.row(static_cast<std::int32_t>(y)).data() + left;
        std::memcpy(to, from, width * sizeof(Pixel));
    }
}

}  // namespace

void blit(Image& target, Point at, const Image& source, const Rect& from) {
    if (&target == &source) {
        const Image copy = source;
        blit(target, at, copy, from);
        return;
    }
    if (const auto p = place(target, at, source, from)) {
        copyArea(target, source, *p, p->left, p->top, p->right, p->bottom);
    }
}

void blit(Image& target, Point at, const Image& source, const Rect& from, const Region& clip,
          Point clipOffset) {
    if (&target == &source) {
        const Image copy = source;
        blit(target, at, copy, from, clip, clipOffset);
        return;
    }
    const auto p = place(target, at, source, from);
    if (!p) {
        return;
    }
    for (const Rect& r : clip.rects()) {
        const std::int64_t top = std::max<std::int64_t>(std::int64_t{r.top} + clipOffset.y, p->top);
        const std::int64_t bottom =
            std::min<std::int64_t>(std::int64_t{r.bottom} + clipOffset.y, p->bottom);
        if (std::int64_t{r.top} + clipOffset.y >= p->bottom) {
            break;  // bands are sorted by top: the rest lie lower still
        }
        const std::int64_t left =
            std::max<std::int64_t>(std::int64_t{r.left} + clipOffset.x, p->left);
        const std::int64_t right =
            std::min<std::int64_t>(std::int64_t{r.right} + clipOffset.x, p->right);
        if (left < right && top < bottom) {
            copyArea(target, source, *p, left, top, right, bottom);
        }
    }
}

}  // namespace tessarine::skin
