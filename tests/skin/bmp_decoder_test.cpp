/*
 * Checks BitmapFromBmpImage and bmpPictureSize on BMP files that buildBmp and packRows assemble in
 * memory from a BmpLayout. Every uncompressed bit depth and header kind is decoded in both row
 * orders and compared row by row with expected pixels. RLE8 and RLE4 streams, the reach of the
 * colour table, longer headers and the pixel offset each have their own tests. brokenFiles derives
 * defective files from valid ones by cutting, patching header fields or writing bad RLE streams,
 * and each must be refused. The size read from the first kBmpHeadBytes bytes must match both the
 * decoded picture and the whole-file answer.
 */
#include "skin/bmp_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "skin/bmp_builder.h"

namespace tessarine::skin {
namespace {

using test::BmpLayout;
using test::buildBmp;
using test::packRows;
using Rows = std::vector<std::vector<std::uint32_t>>;
using Picture = std::vector<std::vector<Pixel>>;

// Row 0 of the result is the image's top row, matching how FormatCase and the RLE tests list
// expected pixels.
Picture pictureOf(const Image& image) {
    Picture rows;
    for (std::int32_t y = 0; y < image.height(); ++y) {
        const auto row = image.row(y);
        rows.emplace_back(row.begin(), row.end());
    }
    return rows;
}

// Gives 0x00RRGGBB entries. The blue byte (i * 13 + 7) & 0xFF differs for every i below 256
// because 13 is odd, so no two entries coincide. Entry 1 is 0x305B14.
std::vector<std::uint32_t> distinctPalette(unsigned entries) {
    std::vector<std::uint32_t> palette;
    for (unsigned i = 0; i < entries; ++i) {
        palette.push_back(((i * 37 + 11) & 0xFF) << 16 | ((i * 91) & 0xFF) << 8 |
                          ((i * 13 + 7) & 0xFF));
    }
    return palette;
}

// One way of storing a 5-pixel-wide picture: the odd width exercises the row padding.
struct FormatCase {
    std::string name;
    BmpLayout::Header header;
    unsigned bitCount;
    std::uint32_t compression;
    std::vector<std::uint32_t> masks;
    std::vector<std::uint32_t> palette;
    Rows stored;       // from the top
    Picture expected;  // from the top
};

// Uses a full table of 2^bitCount colours and stores index (x * 7 + y * 3 + 1) mod that count; for
// 1 bit, pixel (1, 0) gets index 8 mod 2 = 0. The expected pixel is the table entry with its alpha
// byte set to 0xFF.
FormatCase indexedCase(std::string name, BmpLayout::Header header, unsigned bitCount) {
    const unsigned colours = 1u << bitCount;
    FormatCase c{std::move(name), header, bitCount, 0, {}, distinctPalette(colours), {}, {}};
    for (std::uint32_t y = 0; y < 3; ++y) {
        c.stored.emplace_back();
        c.expected.emplace_back();
        for (std::uint32_t x = 0; x < 5; ++x) {
            const std::uint32_t index = (x * 7 + y * 3 + 1) % colours;
            c.stored.back().push_back(index);
            c.expected.back().push_back(0xFF000000u | c.palette[index]);
        }
    }
    return c;
}

std::vector<FormatCase> formatCases() {
    using H = BmpLayout::Header;
    std::vector<FormatCase> cases{
        indexedCase("1 bit", H::Info, 1),       indexedCase("4 bits", H::Info, 4),
        indexedCase("8 bits", H::Info, 8),      indexedCase("core 1 bit", H::Core, 1),
        indexedCase("core 4 bits", H::Core, 4), indexedCase("core 8 bits", H::Core, 8),
    };
    // 5-5-5 without masks; each 5-bit value is scaled to the full 8-bit range.
    cases.push_back(
        {"16 bits 5-5-5",
         H::Info,
         16,
         0,
         {},
         {},
         {{0x7FFF, 0x7C00, 0x03E0, 0x001F, 0x4210}, {0, 0x0421, 0, 0, 0}},
         {{argb(255, 255, 255, 255), argb(255, 255, 0, 0), argb(255, 0, 255, 0),
           argb(255, 0, 0, 255), argb(255, 132, 132, 132)},
          {kOpaqueBlack, argb(255, 8, 8, 8), kOpaqueBlack, kOpaqueBlack, kOpaqueBlack}}});
    // Channels are scaled to 0..255 and rounded. Here 0x8410 holds red 16 of 31 and green 32 of
    // 63, giving 132 and 130, and green 1 of 63 gives 4. In the 5-5-5 case above, 0x4210 gives 132
    // in each channel and 0x0421 gives 8.
    cases.push_back(
        {"16 bits 5-6-5 masks",
         H::Info,
         16,
         3,
         {0xF800, 0x07E0, 0x001F},
         {},
         {{0xFFFF, 0xF800, 0x07E0, 0x001F, 0x8410}, {0, 0, 0, 0, 0x0020}},
         {{argb(255, 255, 255, 255), argb(255, 255, 0, 0), argb(255, 0, 255, 0),
           argb(255, 0, 0, 255), argb(255, 132, 130, 132)},
          {kOpaqueBlack, kOpaqueBlack, kOpaqueBlack, kOpaqueBlack, argb(255, 0, 4, 0)}}});
    // Each stored value is written low byte first, so 0x123456 is stored as blue 0x56, green 0x34,
    // red 0x12 and decodes to 0xFF123456.
    cases.push_back({"24 bits",
                     H::Info,
                     24,
                     0,
                     {},
                     {},
                     {{0x123456, 0xFFFFFF, 0, 0x808080, 0xFE0001}, {1, 2, 3, 4, 5}},
                     {{0xFF123456, 0xFFFFFFFF, 0xFF000000, 0xFF808080, 0xFFFE0001},
                      {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004, 0xFF000005}}});
    cases.push_back({"core 24 bits",
                     H::Core,
                     24,
                     0,
                     {},
                     {},
                     {{0x123456, 0xFFFFFF, 0, 0x808080, 0xFE0001}},
                     {{0xFF123456, 0xFFFFFFFF, 0xFF000000, 0xFF808080, 0xFFFE0001}}});
    // The fourth byte of a BMP pixel is never alpha: the pictures are opaque.
    cases.push_back({"32 bits",
                     H::Info,
                     32,
                     0,
                     {},
                     {},
                     {{0x00123456, 0x7FFFFFFF, 0xFF000000, 0x80808080, 0x01FE0001}},
                     {{0xFF123456, 0xFFFFFFFF, 0xFF000000, 0xFF808080, 0xFFFE0001}}});
    // With red in the lowest byte, 0x00563412 decodes to red 0x12, green 0x34, blue 0x56. In
    // 0xFF0000FF the top byte lies outside every mask and is dropped.
    cases.push_back({"32 bits masks, red low",
                     H::Info,
                     32,
                     3,
                     {0x000000FF, 0x0000FF00, 0x00FF0000},
                     {},
                     {{0x00563412, 0xFF0000FF, 0, 0, 0}},
                     {{0xFF123456, 0xFFFF0000, kOpaqueBlack, kOpaqueBlack, kOpaqueBlack}}});
    // Ten-bit channels are scaled down: red 0x200, that is 512 of 1023, becomes 128. The value
    // 0xC0000000 sets only bits outside all three masks and gives black.
    cases.push_back({"32 bits masks, 10 bits",
                     H::Info,
                     32,
                     3,
                     {0x3FF00000, 0x000FFC00, 0x000003FF},
                     {},
                     {{0x3FFFFFFF, 0x20000000, 0x00080000, 0x00000200, 0xC0000000}},
                     {{0xFFFFFFFF, argb(255, 128, 0, 0), argb(255, 0, 128, 0), argb(255, 0, 0, 128),
                       kOpaqueBlack}}});
    return cases;
}

TEST(BmpDecoder, DecodesEveryUncompressedFormatBothRowOrders) {
    for (const FormatCase& c : formatCases()) {
        for (const bool topDown : {false, true}) {
            if (topDown && c.header == BmpLayout::Header::Core) {
                continue;  // a core header's height is unsigned
            }
            SCOPED_TRACE(c.name + (topDown ? ", top-down" : ", bottom-up"));
            BmpLayout bmp;
            bmp.header = c.header;
            bmp.width = 5;
            // A negative height marks rows stored from the top, so packRows below is told not to
            // reverse them.
            bmp.height = static_cast<std::int32_t>(c.stored.size()) * (topDown ? -1 : 1);
            bmp.bitCount = c.bitCount;
            bmp.compression = c.compression;
            bmp.masks = c.masks;
            bmp.palette = c.palette;
            bmp.pixelData = packRows(c.stored, c.bitCount, !topDown);
            const auto image = BitmapFromBmpImage(buildBmp(bmp));
            ASSERT_TRUE(image.has_value());
            EXPECT_EQ(image->width(), 5);
            EXPECT_EQ(pictureOf(*image), c.expected);
        }
    }
}

// RLE8, bottom row first: runs, an odd absolute run with its padding byte, a move, a skipped
// row and the end mark. Skipped pixels are black.
TEST(BmpDecoder, DecodesRle8) {
    BmpLayout bmp;
    bmp.width = 6;
    bmp.height = 4;
    bmp.bitCount = 8;
    bmp.compression = 1;
    bmp.palette = distinctPalette(256);
    // Row 3 has a run of three 1s, then an absolute run of three indices padded by a 0 to an even
    // length, then 0, 0 to end the line. Row 2 uses 0, 2, 1, 0 to move one pixel right. Row 1 is
    // ended at once, and 0, 1 ends the picture.
    bmp.pixelData = {
        3, 1, 0, 3, 2, 3,  4, 0,  0, 0,  // row 3 (bottom): 1 1 1 2 3 4
        2, 5, 0, 2, 1, 0,  1, 6,  0, 0,  // row 2: 5 5 _ 6 _ _
        0, 0,                            // row 1: nothing
        0, 4, 7, 8, 9, 10, 2, 11,        // row 0 (top): 7 8 9 10 11 11
        0, 1,
    };
    const auto image = BitmapFromBmpImage(buildBmp(bmp));
    ASSERT_TRUE(image.has_value());
    const auto c = [&](unsigned i) { return 0xFF000000u | bmp.palette[i]; };
    const Pixel k = kOpaqueBlack;
    const Picture expected{
        {c(7), c(8), c(9), c(10), c(11), c(11)},
        {k, k, k, k, k, k},
        {c(5), c(5), k, c(6), k, k},
        {c(1), c(1), c(1), c(2), c(3), c(4)},
    };
    EXPECT_EQ(pictureOf(*image), expected);
}

TEST(BmpDecoder, DecodesRle4) {
    BmpLayout bmp;
    bmp.width = 5;
    bmp.height = 3;
    bmp.bitCount = 4;
    bmp.compression = 2;
    bmp.palette = distinctPalette(16);
    // In RLE4 a run alternates the high and low nibble of its byte. The five-pixel absolute run
    // takes three bytes plus one pad byte to stay on a 2-byte boundary. The top row starts with a
    // move of one to the right.
    bmp.pixelData = {
        5, 0x12, 0,    0,                       // bottom row: alternating nibbles 1 2 1 2 1
        0, 5,    0x34, 0x56, 0x70, 0,    0, 0,  // middle: absolute 3 4 5 6 7, three bytes and a pad
        0, 2,    1,    0,    2,    0x89,        // top: moved one right, _ 8 9 _ _
        0, 1,
    };
    const auto image = BitmapFromBmpImage(buildBmp(bmp));
    ASSERT_TRUE(image.has_value());
    const auto c = [&](unsigned i) { return 0xFF000000u | bmp.palette[i]; };
    const Pixel k = kOpaqueBlack;
    const Picture expected{
        {k, c(8), c(9), k, k},
        {c(3), c(4), c(5), c(6), c(7)},
        {c(1), c(2), c(1), c(2), c(1)},
    };
    EXPECT_EQ(pictureOf(*image), expected);
}

// An 8-bit picture always has 256 colours: a value past the used ones takes the bytes that
// follow the table, and entries past the end of the file are black rather than read.
TEST(BmpDecoder, EightBitTableIsAlwaysFullWhateverItsUsedCount) {
    BmpLayout bmp;
    bmp.width = 4;
    bmp.height = 1;
    bmp.bitCount = 8;
    bmp.coloursUsed = 2;
    // With no explicit offset the pixels follow the three written entries, so index 2 reads the
    // third entry. Index 255 would sit at byte 54 + 255 * 4 = 1074 of a 70-byte file.
    bmp.palette = {0x102030, 0x405060, 0x708090};  // the third lies past the used two
    bmp.pixelData = {0, 1, 2, 255};
    const auto image = BitmapFromBmpImage(buildBmp(bmp));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(pictureOf(*image), (Picture{{0xFF102030, 0xFF405060, 0xFF708090, kOpaqueBlack}}));
}

TEST(BmpDecoder, LongerHeadersKeepTheirTableAndMasksWhereTheyStand) {
    BmpLayout indexed;
    // A V4 header is 108 bytes and holds the four masks itself. The table and pixels come after
    // all 108 bytes, which this indexed file and the masked one below both check.
    indexed.header = BmpLayout::Header::V4;
    indexed.width = 2;
    indexed.bitCount = 4;
    indexed.palette = distinctPalette(16);
    indexed.pixelData = packRows({{3, 15}}, 4);
    auto image = BitmapFromBmpImage(buildBmp(indexed));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(pictureOf(*image),
              (Picture{{0xFF000000u | indexed.palette[3], 0xFF000000u | indexed.palette[15]}}));

    BmpLayout masked;
    masked.header = BmpLayout::Header::V4;
    masked.width = 2;
    masked.bitCount = 16;
    masked.compression = 3;
    masked.masks = {0xF800, 0x07E0, 0x001F, 0};
    masked.pixelData = packRows({{0xF800, 0x001F}}, 16);
    image = BitmapFromBmpImage(buildBmp(masked));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(pictureOf(*image), (Picture{{0xFFFF0000, 0xFF0000FF}}));
}

TEST(BmpDecoder, PixelsStartAtTheOffsetTheFileGives) {
    BmpLayout bmp;
    bmp.width = 1;
    bmp.bitCount = 24;
    bmp.pixelOffset = 54 + 10;  // ten bytes of gap after the header
    bmp.pixelData = {0x33, 0x22, 0x11, 0};
    const auto image = BitmapFromBmpImage(buildBmp(bmp));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->pixel(0, 0), 0xFF112233u);

    // A 16-bit picture without masks needs no bytes after its 40-byte header but its pixels.
    BmpLayout small;
    // The defaults give a 1 by 1 picture whose row is two bytes padded to four, so the file is 14
    // + 40 + 4 = 58 bytes.
    small.bitCount = 16;
    small.pixelData = {0xFF, 0x7F, 0, 0};
    const auto file = buildBmp(small);
    EXPECT_EQ(file.size(), 58u);
    EXPECT_TRUE(BitmapFromBmpImage(file).has_value());
}

std::vector<std::uint8_t> truncated(std::vector<std::uint8_t> bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// Writes `value` little-endian over `width` bytes at `offset`: 4 for 32-bit header fields, 2 for
// 16-bit ones, 1 for a single byte.
std::vector<std::uint8_t> patched(std::vector<std::uint8_t> bytes, std::size_t offset,
                                  std::uint32_t value, int width = 4) {
    for (int i = 0; i < width; ++i) {
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    return bytes;
}

// Four 8-bit pixels make 4-byte rows with no padding, so the file is 54 + 1024 + 8 = 1086 bytes
// and its last byte is pixel data.
BmpLayout validIndexed() {
    BmpLayout bmp;
    bmp.width = 4;
    bmp.height = 2;
    bmp.bitCount = 8;
    bmp.palette = distinctPalette(256);
    bmp.pixelData = packRows({{1, 2, 3, 4}, {5, 6, 7, 8}}, 8);
    return bmp;
}

BmpLayout rle8(std::int32_t width, std::int32_t height, std::vector<std::uint8_t> data) {
    BmpLayout bmp;
    bmp.width = width;
    bmp.height = height;
    bmp.bitCount = 8;
    bmp.compression = 1;
    bmp.palette = distinctPalette(256);
    bmp.pixelData = std::move(data);
    return bmp;
}

BmpLayout with(BmpLayout bmp, auto change) {
    change(bmp);
    return bmp;
}

// A 1 by 1 picture after a 12-byte core header, whose table entries take three bytes each; the
// single index byte is padded to four.
BmpLayout validCore() {
    BmpLayout core;
    core.header = BmpLayout::Header::Core;
    core.bitCount = 8;
    core.palette = distinctPalette(256);
    core.pixelData = {1, 0, 0, 0};
    return core;
}

// A 1 by 1 32-bit picture whose three masks follow the 40-byte header.
BmpLayout validMasked() {
    BmpLayout masked;
    masked.bitCount = 32;
    masked.compression = 3;
    masked.masks = {0xFF0000, 0xFF00, 0xFF};
    masked.pixelData = {1, 2, 3, 4};
    return masked;
}

struct FileCase {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// Broken and hostile files, each made from a valid one.
std::vector<FileCase> brokenFiles() {
    const auto valid = buildBmp(validIndexed());
    const BmpLayout core = validCore();
    const BmpLayout masked = validMasked();
    // Patched offsets follow buildBmp's write order: 10 is the pixel offset, 14 the header size,
    // 18 the width, 22 the height, 28 the bit count and 30 the compression, while 24 is the core
    // header's bit count. In the RLE cases, {5, 7, 0, 1} asks for five pixels in a row four wide,
    // and {0, 2, 0, 9} moves nine rows up in a picture four high.
    return {
        {"zero length", {}},
        {"only the signature", {'B', 'M'}},
        {"no signature", patched(valid, 0, 'X', 1)},
        {"cut before the header size", truncated(valid, 16)},
        {"info header cut short", truncated(valid, 14 + 30)},
        {"core header cut short", truncated(buildBmp(core), 20)},
        {"core colour table past the end",
         buildBmp(with(core, [](BmpLayout& b) { b.palette.resize(100); }))},
        {"colour table past the end",
         buildBmp(with(validIndexed(), [](BmpLayout& s) { s.palette.resize(16); }))},
        {"used colours past the end", truncated(buildBmp(with(validIndexed(),
                                                              [](BmpLayout& s) {
                                                                  // Sixteen used entries need 64 table bytes after the
                                                                  // 54 bytes of headers, but the file is cut after
                                                                  // only ten of them.
                                                                  s.coloursUsed = 16;
                                                                  s.palette.resize(16);
                                                                  s.pixelData.clear();
                                                              })),
                                                54 + 4 * 10)},
        {"header size pushing the table out", patched(valid, 14, 0xFFFFFFF0)},
        {"masks past the end", truncated(buildBmp(masked), 14 + 40 + 8)},
        {"pixel offset at the end", patched(valid, 10, static_cast<std::uint32_t>(valid.size()))},
        {"pixel offset far beyond", patched(valid, 10, 0xFFFFFFFF)},
        {"pixel rows one byte short", truncated(valid, valid.size() - 1)},
        {"zero width", patched(valid, 18, 0)},
        {"zero height", patched(valid, 22, 0)},
        {"negative width", patched(valid, 18, static_cast<std::uint32_t>(-4))},
        {"lowest height", patched(valid, 22, 0x80000000u)},
        {"absurd width", buildBmp(rle8(1 << 30, 1, {0, 1}))},
        {"absurd width and height", buildBmp(rle8(30000, 30000, {0, 1}))},
        {"absurd top-down height", patched(valid, 22, static_cast<std::uint32_t>(-(1 << 30)))},
        {"side over the limit", buildBmp(rle8(40000, 1, {0, 1}))},
        {"bit count 0", patched(valid, 28, 0, 2)},
        {"bit count 2", patched(valid, 28, 2, 2)},
        {"bit count 64", patched(valid, 28, 64, 2)},
        {"core with 16 bits", patched(buildBmp(core), 24, 16, 2)},
        {"core with 32 bits", patched(buildBmp(core), 24, 32, 2)},
        {"JPEG compression", patched(valid, 30, 4)},
        {"PNG compression", patched(valid, 30, 5)},
        {"RLE8 with 4 bits", patched(buildBmp(rle8(2, 1, {2, 7, 0, 1})), 28, 4, 2)},
        {"RLE4 with 8 bits", patched(buildBmp(rle8(2, 1, {2, 7, 0, 1})), 30, 2)},
        {"masks with 24 bits", patched(buildBmp(masked), 28, 24, 2)},
        {"top-down RLE", buildBmp(rle8(2, -1, {2, 7, 0, 1}))},
        {"run past the row's end", buildBmp(rle8(4, 2, {5, 7, 0, 1}))},
        {"runs adding up past the row's end", buildBmp(rle8(4, 2, {3, 7, 2, 7, 0, 1}))},
        {"absolute run past the row's end", buildBmp(rle8(2, 2, {0, 3, 1, 2, 3, 0, 0, 1}))},
        {"run above the top row", buildBmp(rle8(2, 1, {0, 0, 1, 7, 0, 1}))},
        {"move past the top, then a run", buildBmp(rle8(4, 4, {0, 2, 0, 9, 1, 7}))},
        {"move past the row's end, then a run", buildBmp(rle8(4, 4, {0, 2, 200, 0, 1, 7}))},
        {"absolute run cut short", buildBmp(rle8(8, 1, {0, 6, 1, 2, 3}))},
        {"move cut short", buildBmp(rle8(8, 1, {0, 2, 1}))},
    };
}

// Broken and hostile files: each gives none, without reading or writing out of bounds (the
// sanitizer build checks that), and the absurd sizes without allocating.
TEST(BmpDecoder, RefusesBrokenAndHostileFiles) {
    // Each base layout decodes, so any refusal below comes from the defect applied to it.
    ASSERT_TRUE(BitmapFromBmpImage(buildBmp(validIndexed())).has_value());
    ASSERT_TRUE(BitmapFromBmpImage(buildBmp(validCore())).has_value());
    ASSERT_TRUE(BitmapFromBmpImage(buildBmp(validMasked())).has_value());
    ASSERT_TRUE(BitmapFromBmpImage(buildBmp(rle8(2, 1, {2, 7, 0, 1}))).has_value());
    for (const FileCase& c : brokenFiles()) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(BitmapFromBmpImage(c.bytes).has_value());
    }
}

// The size read from a file's first bytes is the size of the picture it decodes to, and a size
// it refuses is one the decoder refuses too, so a picture can be weighed before it is decoded.
TEST(BmpDecoder, SizeFromTheHeadAgreesWithTheDecoder) {
    const auto head = [](const std::vector<std::uint8_t>& file) {
        // The head is the first kBmpHeadBytes bytes, or the whole file when it is shorter.
        return std::span<const std::uint8_t>(file.data(), std::min(file.size(), kBmpHeadBytes));
    };
    std::vector<FileCase> files = brokenFiles();
    files.push_back({"indexed", buildBmp(validIndexed())});
    files.push_back({"core", buildBmp(validCore())});
    files.push_back({"masked", buildBmp(validMasked())});
    files.push_back({"rle8", buildBmp(rle8(2, 1, {2, 7, 0, 1}))});
    files.push_back(
        {"top-down", buildBmp(with(validIndexed(), [](BmpLayout& b) { b.height = -2; }))});
    files.push_back({"V4 header", buildBmp(with(validMasked(), [](BmpLayout& b) {
                         b.header = BmpLayout::Header::V4;
                     }))});
    // Every broken file is refused, so only the six valid files appended above decode.
    int decoded = 0;
    for (const FileCase& c : files) {
        SCOPED_TRACE(c.name);
        const std::optional<PictureSize> size = bmpPictureSize(head(c.bytes));
        const std::optional<Image> image = BitmapFromBmpImage(c.bytes);
        // A decodable file must yield a size from its head alone, equal to the decoded width and
        // height.
        if (image) {
            ++decoded;
            ASSERT_TRUE(size);
            EXPECT_EQ(*size, (PictureSize{image->width(), image->height()}));
        }
        // For every file, refused ones included, reading the whole file gives the same answer as
        // reading its head.
        EXPECT_EQ(bmpPictureSize(c.bytes), size);
    }
    EXPECT_EQ(decoded, 6);
    // Sizes the decoder would refuse before allocating are refused from the head alone.
    for (const FileCase& c : brokenFiles()) {
        if (c.name.starts_with("absurd") || c.name.starts_with("zero") ||
            c.name.starts_with("side") || c.name == "negative width" || c.name == "lowest height") {
            EXPECT_FALSE(bmpPictureSize(head(c.bytes))) << c.name;
        }
    }
    // 3900 by 4000 is accepted from the head, unlike 40000 by 1 and 30000 by 30000 in the broken
    // list.
    EXPECT_EQ(bmpPictureSize(head(buildBmp(rle8(3900, 4000, {0, 1})))), (PictureSize{3900, 4000}));
}

}  // namespace
}  // namespace tessarine::skin
