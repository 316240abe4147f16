#pragma once

#include "skin/geometry.h"
#include "skin/image.h"
#include "skin/region.h"

namespace tessarine::skin {

// Copies the pixels of `from` (a rectangle of `source`) unchanged into `target` with the
// rectangle's top-left corner at `at`. Only pixels that lie inside both pictures are copied;
// the rest of `target` keeps its pixels. Any coordinates are safe, however large or negative.
// `target` and `source` may be the same picture, overlapping or not.
void blit(Image& target, Point at, const Image& source, const Rect& from);

// The same, copying only the target pixels that lie in `clip` moved by `clipOffset`. The clip
// region is in the target's coordinates: it plays the part of a clipping region selected into
// the target, and the offset saves moving a cached shape before each copy.
void blit(Image& target, Point at, const Image& source, const Rect& from, const Region& clip,
          Point clipOffset = {});

}  // namespace tessarine::skin
