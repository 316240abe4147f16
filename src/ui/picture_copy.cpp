#include "ui/picture_copy.h"

#include <algorithm>
#include <limits>

#include "skin/blit.h"

namespace tessarine::ui {

std::int32_t clamp32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

skin::Rect areaAt(skin::Point at, std::int64_t width, std::int64_t height) {
    return {at.x, at.y, clamp32(at.x + std::max<std::int64_t>(width, 0)),
            clamp32(at.y + std::max<std::int64_t>(height, 0))};
}

void fillArea(skin::Image& target, const skin::Rect& area, skin::Pixel value) {
    const skin::Rect inside = intersect(area, target.bounds());
    if (inside.isEmpty()) {
        return;
    }
    for (std::int32_t y = inside.top; y < inside.bottom; ++y) {
        auto row = target.row(y);
        std::fill(row.begin() + inside.left, row.begin() + inside.right, value);
    }
}

void copyArea(skin::Image& target, skin::Point at, const skin::Image* source,
              const skin::Rect& from) {
    const skin::Rect whole = areaAt(at, from.width(), from.height());
    if (source == nullptr) {
        fillArea(target, whole, skin::kOpaqueBlack);
        return;
    }
    // The part of the area that receives source pixels; the bands around it are filled.
    const skin::Rect inSource = intersect(from, source->bounds());
    if (inSource.isEmpty()) {
        fillArea(target, whole, skin::kOpaqueBlack);
        return;
    }
    const skin::Rect covered{clamp32(std::int64_t{at.x} + inSource.left - from.left),
                             clamp32(std::int64_t{at.y} + inSource.top - from.top),
                             clamp32(std::int64_t{at.x} + inSource.right - from.left),
                             clamp32(std::int64_t{at.y} + inSource.bottom - from.top)};
    fillArea(target, {whole.left, whole.top, whole.right, covered.top}, skin::kOpaqueBlack);
    fillArea(target, {whole.left, covered.bottom, whole.right, whole.bottom}, skin::kOpaqueBlack);
    fillArea(target, {whole.left, covered.top, covered.left, covered.bottom}, skin::kOpaqueBlack);
    fillArea(target, {covered.right, covered.top, whole.right, covered.bottom}, skin::kOpaqueBlack);
    skin::blit(target, at, *source, from);
}

}  // namespace tessarine::ui
