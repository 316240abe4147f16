/*
 * Tests the decoding of .cur, .ico and animated cursor files built byte by byte by the test
 * builders. They cover how colour and mask combine per pixel, every colour depth, alpha against
 * the mask, where the hot spot lands, which directory picture is chosen and which animation frame
 * is shown. A table of damaged files follows, and every one of them must be refused. pictureOf
 * turns a decoded Image into rows of Pixel, so a whole picture compares in one EXPECT_EQ. A last
 * test checks that system cursor names match only when exact.
 */
#include "skin/cursor_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "skin/cursor_builder.h"
#include "skin/system_cursor.h"

namespace tessarine::skin {
namespace {

using test::buildAni;
using test::buildIconFile;
using test::IconPicture;
using Picture = std::vector<std::vector<Pixel>>;

constexpr std::uint16_t kIcon = 1;
constexpr std::uint16_t kCursor = 2;

// Copies the picture row by row, top row first as row(0) gives it.
Picture pictureOf(const Image& image) {
    Picture rows;
    for (std::int32_t y = 0; y < image.height(); ++y) {
        const auto row = image.row(y);
        rows.emplace_back(row.begin(), row.end());
    }
    return rows;
}

// A plain square picture whose pixels all have one 24-bit colour.
IconPicture square(std::int32_t side, std::uint32_t colour, unsigned bitCount = 24) {
    IconPicture p;
    p.width = side;
    p.height = side;
    p.bitCount = bitCount;
    // A paletted depth gets a one-entry palette, and every pixel holds index 0. Because 1 entry is
    // fewer than 2^bits, the builder writes a used count of 1.
    if (bitCount <= 8) {
        p.palette = {colour};
        colour = 0;
    }
    p.colours.assign(static_cast<std::size_t>(side),
                     std::vector<std::uint32_t>(static_cast<std::size_t>(side), colour));
    return p;
}

// Colour and mask together: unmasked pixels show their colour, masked black ones are
// transparent, masked coloured ones (which would invert the screen) are black.
TEST(CursorFile, MonochromeCursorJoinsColourAndMaskAndKeepsItsHotSpot) {
    IconPicture p;
    p.width = 3;
    p.height = 2;
    p.bitCount = 1;
    p.palette = {0x000000, 0xFFFFFF};
    // Traced left to right. Row 0: black unmasked, white unmasked, black masked, giving black,
    // white, transparent. Row 1: white masked, which would invert and so becomes black; then black
    // and white, both unmasked.
    p.colours = {{0, 1, 0}, {1, 0, 1}};
    p.mask = {{0, 0, 1}, {1, 0, 0}};
    p.hotX = 2;
    p.hotY = 1;
    const auto cursor = decodeCursorFile(buildIconFile(kCursor, {p}));
    ASSERT_TRUE(cursor.has_value());
    EXPECT_EQ(pictureOf(cursor->image), (Picture{{kOpaqueBlack, kOpaqueWhite, kTransparent},
                                                 {kOpaqueBlack, kOpaqueBlack, kOpaqueWhite}}));
    EXPECT_EQ(cursor->hotSpot, (Point{2, 1}));
}

TEST(CursorFile, DecodesEveryColourDepth) {
    struct Case {
        unsigned bitCount;
        std::vector<std::uint32_t> palette;
        std::vector<std::vector<std::uint32_t>> colours;
    };
    // In every case the bottom row is masked. Its 0x778899 pixel comes out black and its black
    // pixel transparent, while the unmasked top row gains full alpha.
    const Case cases[] = {
        {4, {0x112233, 0x445566, 0, 0x778899}, {{0, 1}, {3, 2}}},
        {8, {0x112233, 0x445566, 0, 0x778899}, {{0, 1}, {3, 2}}},
        {24, {}, {{0x112233, 0x445566}, {0x778899, 0}}},
        {32, {}, {{0x112233, 0x445566}, {0x778899, 0}}},  // no alpha anywhere: the mask counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bitCount);
        IconPicture p;
        p.width = 2;
        p.height = 2;
        p.bitCount = c.bitCount;
        p.palette = c.palette;
        p.colours = c.colours;
        p.mask = {{0, 0}, {1, 1}};
        const auto cursor = decodeCursorFile(buildIconFile(kCursor, {p}));
        ASSERT_TRUE(cursor.has_value());
        EXPECT_EQ(pictureOf(cursor->image),
                  (Picture{{0xFF112233, 0xFF445566}, {kOpaqueBlack, kTransparent}}));
    }
}

TEST(CursorFile, AlphaOfThirtyTwoBitPicturesWinsOverTheMask) {
    IconPicture p;
    p.width = 3;
    p.height = 1;
    p.bitCount = 32;
    p.colours = {{0x80FF0000, 0x00000000, 0xFF00FF00}};
    // A mask over every pixel would hide them all, yet each keeps its own alpha, even the fully
    // transparent middle one.
    p.mask = {{1, 1, 1}};
    const auto cursor = decodeCursorFile(buildIconFile(kCursor, {p}));
    ASSERT_TRUE(cursor.has_value());
    EXPECT_EQ(pictureOf(cursor->image), (Picture{{0x80FF0000, 0x00000000, 0xFF00FF00}}));
}

TEST(CursorFile, HotSpotOfIconsIsTheCentreAndAlwaysInsideThePicture) {
    auto icon = decodeCursorFile(buildIconFile(kIcon, {square(32, 0x123456)}));
    ASSERT_TRUE(icon.has_value());
    // The centre of a 32 by 32 icon is 32 / 2 = 16 on each axis.
    EXPECT_EQ(icon->hotSpot, (Point{16, 16}));

    IconPicture outside = square(32, 0x123456);
    outside.hotX = 40;
    outside.hotY = 3;
    const auto cursor = decodeCursorFile(buildIconFile(kCursor, {outside}));
    ASSERT_TRUE(cursor.has_value());
    // The hot spot's x of 40 lies past the 32 columns and is pulled back to the last one, 31; y =
    // 3 already lies inside and stays.
    EXPECT_EQ(cursor->hotSpot, (Point{31, 3}));
}

// The directory's picture closest to 32 by 32 is taken, the deeper colour among equals;
// pictures that cannot be decoded (PNG, broken) give way to the next best.
TEST(CursorFile, PicksThePictureClosestToTheStandardSize) {
    struct Case {
        std::string name;
        std::vector<IconPicture> pictures;
        std::int32_t side;
        Pixel colour;
    };
    IconPicture png = square(32, 0);
    png.png = true;
    IconPicture broken = square(32, 0x0000FF);
    // The directory byte for 300 is 0, and the header says 300, which is wider than the 256 the
    // decoder accepts.
    broken.width = 300;
    // Traced: in "size first" the 32 wins at distance 0, even though it has the shallowest colour.
    // In "equal in both", 30 and 34 are both 2 away at 24 bits, so the first wins. In "PNG
    // skipped", 24 is 8 away and 48 is 16 away.
    const Case cases[] = {
        {"size first",
         {square(16, 0x010101, 8), square(48, 0x020202), square(32, 0x030303, 4),
          square(31, 0x040404)},
         32,
         0xFF030303},
        {"then colour depth", {square(32, 0x010101, 4), square(32, 0x020202, 8)}, 32, 0xFF020202},
        {"equal in both: the first", {square(30, 0x010101), square(34, 0x020202)}, 30, 0xFF010101},
        {"PNG skipped", {png, square(48, 0x020202), square(24, 0x030303)}, 24, 0xFF030303},
        {"broken skipped", {broken, square(64, 0x020202)}, 64, 0xFF020202},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto cursor = decodeCursorFile(buildIconFile(kIcon, c.pictures));
        ASSERT_TRUE(cursor.has_value());
        EXPECT_EQ(cursor->image.width(), c.side);
        EXPECT_EQ(cursor->image.pixel(0, 0), c.colour);
    }
}

TEST(CursorFile, AnimatedCursorShowsTheFrameItShowsFirst) {
    // The frames differ in size as well as colour, so a mix-up cannot pass unseen.
    const auto red = buildIconFile(kCursor, {square(32, 0xFF0000)});
    const auto green = buildIconFile(kCursor, {square(16, 0x00FF00)});
    struct Case {
        std::string name;
        std::vector<std::uint32_t> sequence;
        Pixel colour;
    };
    // {1, 0} starts on the second frame, green. A lone step of 7 points past the two frames and
    // falls back to frame 0.
    const Case cases[] = {
        {"no sequence: the first frame", {}, 0xFFFF0000},
        {"the first step of the sequence", {1, 0}, 0xFF00FF00},
        {"a step past the frames: the first frame", {7}, 0xFFFF0000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto cursor = decodeCursorFile(buildAni({red, green}, c.sequence));
        ASSERT_TRUE(cursor.has_value());
        EXPECT_EQ(cursor->image.pixel(0, 0), c.colour);
    }
}

std::vector<std::uint8_t> truncated(std::vector<std::uint8_t> bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// Writes the low `width` bytes of value over existing bytes, lowest first; the offset must lie
// inside the file.
std::vector<std::uint8_t> patched(std::vector<std::uint8_t> bytes, std::size_t offset,
                                  std::uint32_t value, int width = 4) {
    for (int i = 0; i < width; ++i) {
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    return bytes;
}

// Cuts the only picture of a file short and makes the directory agree, so that the picture's
// own sizes are what must catch it.
std::vector<std::uint8_t> pictureCut(std::vector<std::uint8_t> bytes, std::size_t size) {
    bytes.resize(size);
    // 6 + 8 is the only entry's length field. The length becomes what remains after the 22 bytes
    // of header and entry.
    return patched(bytes, 6 + 8, static_cast<std::uint32_t>(size - (6 + 16)));
}

TEST(CursorFile, RefusesBrokenAndHostileFiles) {
    IconPicture indexed = square(4, 0x112233, 8);
    const auto valid = buildIconFile(kCursor, {indexed});
    const auto truecolour = buildIconFile(kCursor, {square(4, 0x112233)});
    ASSERT_TRUE(decodeCursorFile(valid).has_value());
    ASSERT_TRUE(decodeCursorFile(truecolour).has_value());
    constexpr std::size_t picture = 6 + 16;  // where the only picture starts
    IconPicture wide = square(300, 0x112233);
    IconPicture png = square(32, 0);
    png.png = true;
    const auto ani = buildAni({valid});
    ASSERT_TRUE(decodeCursorFile(ani).has_value());

    struct Case {
        std::string name;
        std::vector<std::uint8_t> bytes;
    };
    // The directory offsets used: 0 is reserved, 2 is type, 4 is count, and the entry's length is
    // at 6 + 8 and its offset at 6 + 12. Inside the picture, width is at +4, height at +8, bit
    // count at +14 and compression at +16. A height of 1 cannot be split into colour and mask
    // rows. For the animation, 12 + 4 is the size of the first chunk after the RIFF header.
    const Case cases[] = {
        {"zero length", {}},
        {"directory cut short", truncated(valid, 4)},
        {"reserved field not 0", patched(valid, 0, 1, 2)},
        {"unknown type", patched(valid, 2, 3, 2)},
        {"no pictures", patched(valid, 4, 0, 2)},
        {"more pictures than bytes", patched(valid, 4, 500, 2)},
        {"picture offset past the end", patched(valid, 6 + 12, 0xFFFFFFF0)},
        {"picture length past the end", patched(valid, 6 + 8, 0x7FFFFFFF)},
        {"zero width", patched(valid, picture + 4, 0)},
        {"negative height", patched(valid, picture + 8, static_cast<std::uint32_t>(-8))},
        {"height of one row", patched(valid, picture + 8, 1)},
        {"wider than 256", buildIconFile(kCursor, {wide})},
        {"unknown header size", patched(valid, picture, 20)},
        {"compressed picture", patched(valid, picture + 16, 1)},
        {"bit count 0", patched(valid, picture + 14, 0, 2)},
        {"picture cut short", truncated(valid, valid.size() - 1)},
        {"colour table cut short", pictureCut(valid, picture + 40 + 2)},
        {"colour pixels cut short", pictureCut(truecolour, truecolour.size() - 16 - 1)},
        {"mask cut short", pictureCut(valid, valid.size() - 1)},
        {"only a PNG picture", buildIconFile(kIcon, {png})},
        {"animation without frames", buildAni({})},
        {"animation of a broken frame", buildAni({truncated(valid, 30)})},
        {"animation inside an animation", buildAni({ani})},
        {"animation chunk past the end", patched(ani, 12 + 4, 0x7FFFFFF0)},
        {"animation cut in its frame list", truncated(ani, ani.size() - 10)},
        {"RIFF of another kind", patched(ani, 8, 0x45564157)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(decodeCursorFile(c.bytes).has_value());
    }
}

TEST(SystemCursor, NamesMatchExactlyWithLetterCase) {
    // Every table entry must resolve by its own name.
    for (const SystemCursorName& entry : kSystemCursorNames) {
        EXPECT_EQ(systemCursorNamed(entry.name), entry.cursor) << entry.name;
    }
    // Letter case, a trailing space or a file name all fail to match.
    EXPECT_EQ(systemCursorNamed("Wait"), SystemCursor::Wait);
    EXPECT_EQ(systemCursorNamed("arrow"), std::nullopt);
    EXPECT_EQ(systemCursorNamed("Arrow "), std::nullopt);
    EXPECT_EQ(systemCursorNamed("cursor.cur"), std::nullopt);
}

}  // namespace
}  // namespace tessarine::skin
