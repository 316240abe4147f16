/*
 * Turns the core's skin pictures, regions and cursors into Qt types. toQImage copies the pixels
 * row by row, while imageView wraps them without a copy. toQRegion translates rectangle bounds,
 * and toQCursor combines toQImage with the cursor's hot spot. The cursor-shape mapping holds no
 * state and maps some skin cursors onto the same Qt shape.
 */
#include "ui/qt/qt_conversions.h"

#include <QPixmap>
#include <QRect>
#include <cstring>
#include <vector>

namespace tessarine::ui {

QImage toQImage(const skin::Image& image) {
    if (image.isEmpty()) {
        return {};
    }
    QImage result(image.width(), image.height(), QImage::Format_ARGB32);
    for (std::int32_t y = 0; y < image.height(); ++y) {
        const auto row = image.row(y);
        // Each row is copied to the start of its own QImage scan line, so the copy does not depend
        // on the two images sharing a row stride.
        std::memcpy(result.scanLine(y), row.data(), row.size_bytes());
    }
    return result;
}

QImage imageView(const skin::Image& image, QImage::Format format) {
    if (image.isEmpty()) {
        return {};
    }
    // The view reads rows as packed width times four bytes; widening to qsizetype keeps that
    // product from overflowing int for wide pictures.
    return QImage(reinterpret_cast<const uchar*>(image.pixels().data()), image.width(),
                  image.height(), static_cast<qsizetype>(image.width()) * 4, format);
}

QRegion toQRegion(const skin::Region& region) {
    std::vector<QRect> rects;
    rects.reserve(region.rects().size());
    for (const skin::Rect& r : region.rects()) {
        // The core's rectangles exclude right and bottom; QRect's width and height say the same.
        rects.emplace_back(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
    QRegion result;
    // For an empty rectangle list setRects is skipped, which leaves an empty region.
    if (!rects.empty()) {
        result.setRects(rects.data(), static_cast<int>(rects.size()));
    }
    return result;
}

Qt::CursorShape toCursorShape(skin::SystemCursor cursor) {
    switch (cursor) {
        // Icon has no Qt shape of its own and falls back to the arrow, as Arrow does; Size and
        // SizeAll likewise share one shape below.
        case skin::SystemCursor::Arrow:
        case skin::SystemCursor::Icon:
            return Qt::ArrowCursor;
        case skin::SystemCursor::IBeam:
            return Qt::IBeamCursor;
        case skin::SystemCursor::Wait:
            return Qt::WaitCursor;
        case skin::SystemCursor::Crosshair:
            return Qt::CrossCursor;
        case skin::SystemCursor::UpArrow:
            return Qt::UpArrowCursor;
        case skin::SystemCursor::Size:
        case skin::SystemCursor::SizeAll:
            return Qt::SizeAllCursor;
        case skin::SystemCursor::SizeNWSE:
            return Qt::SizeFDiagCursor;
        case skin::SystemCursor::SizeNESW:
            return Qt::SizeBDiagCursor;
        case skin::SystemCursor::SizeWE:
            return Qt::SizeHorCursor;
        case skin::SystemCursor::SizeNS:
            return Qt::SizeVerCursor;
        case skin::SystemCursor::No:
            return Qt::ForbiddenCursor;
        case skin::SystemCursor::AppStarting:
            return Qt::BusyCursor;
    }
    // Reached only for a value outside the listed enumerators, such as one cast from a number.
    return Qt::ArrowCursor;
}

QCursor toQCursor(const skin::CursorImage& cursor) {
    // An empty image gives a null QImage and so a null pixmap.
    return QCursor(QPixmap::fromImage(toQImage(cursor.image)), cursor.hotSpot.x, cursor.hotSpot.y);
}

}  // namespace tessarine::ui
