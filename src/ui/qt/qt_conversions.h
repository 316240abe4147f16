#pragma once

// The one place where the core's pictures, shapes and cursors become Qt's.

#include <QCursor>
#include <QImage>
#include <QRegion>

#include "skin/cursor_file.h"
#include "skin/image.h"
#include "skin/region.h"
#include "skin/system_cursor.h"

namespace tessarine::ui {

// A deep copy in 32-bit ARGB, the layout of the core's pixels.
QImage toQImage(const skin::Image& image);

// The picture seen as a QImage without a copy; valid while the picture keeps its pixels. An
// opaque picture shown as RGB32 is copied to the screen without blending.
QImage imageView(const skin::Image& image, QImage::Format format);

// Built in one go from the region's banded rectangles (sorted by y, then x), never by uniting
// rectangles one at a time, which is quadratic.
QRegion toQRegion(const skin::Region& region);

// The closest standard shape Qt has for a pointer a skin names.
Qt::CursorShape toCursorShape(skin::SystemCursor cursor);

QCursor toQCursor(const skin::CursorImage& cursor);

}  // namespace tessarine::ui
