/*
 * Checks that the skin library's images, regions and cursors reach their Qt types unchanged pixel
 * for pixel, and that empty inputs give empty Qt values.
 */
#include "ui/qt/qt_conversions.h"

#include <gtest/gtest.h>

#include <QPixmap>
#include <vector>

namespace tessarine::ui {
namespace {

TEST(QtConversions, ImagesKeepEveryPixel) {
    skin::Image image(3, 2);
    // One opaque and one half-transparent ARGB value, so reordered channels or a lost alpha show
    // up.
    image.setPixel(0, 0, 0xFF112233u);
    image.setPixel(2, 1, 0x80AABBCCu);
    const QImage converted = toQImage(image);
    ASSERT_EQ(converted.size(), QSize(3, 2));
    EXPECT_EQ(converted.pixel(0, 0), 0xFF112233u);
    EXPECT_EQ(converted.pixel(2, 1), 0x80AABBCCu);
    // An untouched pixel must come out as opaque black.
    EXPECT_EQ(converted.pixel(1, 0), 0xFF000000u);
    EXPECT_TRUE(toQImage(skin::Image()).isNull());
}

// A shape with holes and several bands: Qt must see exactly the same pixels.
TEST(QtConversions, RegionsCoverTheSamePixels) {
    // Four rects in three bands: a top bar, two side posts with a hole between them, and a
    // narrower bottom bar.
    const std::vector<skin::Rect> rects = {
        {0, 0, 10, 2}, {0, 2, 3, 6}, {7, 2, 10, 6}, {2, 6, 8, 7}};
    const skin::Region region = skin::Region::fromRects(rects);
    const QRegion converted = toQRegion(region);
    // The scan runs one pixel past every edge so that the outside is checked too.
    for (int y = -1; y < 9; ++y) {
        for (int x = -1; x < 12; ++x) {
            EXPECT_EQ(converted.contains(QPoint(x, y)), region.contains(x, y)) << x << "," << y;
        }
    }
    EXPECT_TRUE(toQRegion(skin::Region()).isEmpty());
}

TEST(QtConversions, CursorsKeepTheirHotSpot) {
    skin::CursorImage cursor{skin::Image(16, 16), {3, 5}};
    const QCursor converted = toQCursor(cursor);
    EXPECT_EQ(converted.hotSpot(), QPoint(3, 5));
    EXPECT_EQ(converted.pixmap().size(), QSize(16, 16));
    // System cursors map to Qt's built-in shapes rather than to images.
    EXPECT_EQ(toCursorShape(skin::SystemCursor::Wait), Qt::WaitCursor);
    EXPECT_EQ(toCursorShape(skin::SystemCursor::SizeAll), Qt::SizeAllCursor);
}

}  // namespace
}  // namespace tessarine::ui
