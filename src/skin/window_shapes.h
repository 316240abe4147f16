#pragma once

#include <cstddef>

#include "skin/loaded_skin.h"
#include "skin/region.h"
#include "skin/skin_load_notes.h"

namespace tessarine::skin {

// The most rectangles a window's shape may have. A window takes its shape from the window
// system in one request that lists every rectangle, 8 bytes each after a 16-byte header, and
// only requests of up to 65535 four-byte words (256 KiB, 32765 rectangles) work everywhere:
// a longer one goes through the BIG-REQUESTS extension, whose length the X.Org server's shape
// extension does not read (it counts the rectangles from the short length field, 0 there, and
// shapes the window to nothing: the window stays invisible), and one past the server's limit
// (16 MiB with BIG-REQUESTS) breaks the connection, which ends the program. Real shapes are a
// few hundred rectangles, a large round window a few thousand; a finely patterned mask gives
// one per run of pixels, up to millions.
//
// Each window sends its shape in a request of its own, so the budget holds per window and none
// is kept for the sum: a main window shaped by 28800 rectangles shows within a tenth of a second
// of a plain one.
inline constexpr std::size_t kMaxWindowShapeRects = 32000;

// An upper bound of the rectangles of the union of `a` with `b` moved by any offset. Each band
// of the union lies in at most one band of each; a band of `a` is cut into more bands of the
// union only where an edge (a top or bottom) of a band of `b` falls inside it, and each such cut
// repeats at most the widest band of `a`. So the union has at most the rectangles of both, plus
// the widest band of each times the other's count of edges. The drag outline joins the main
// window's outline with the docked mini map's wherever the mini map lies.
std::size_t unionRectBound(const Region& a, const Region& b);

// Weighs every region of the loaded skin that a window hands to the window system as its shape
// (the main window, the field, the mini map, and the outlines drawn while dragging them), notes
// each weight, and returns false, with the shape budget noted as spent, when one passes
// kMaxWindowShapeRects.
bool weighWindowShapes(const LoadedSkin& skin, SkinLoadNotes& notes);

}  // namespace tessarine::skin
