/*
 * Turns the bytes of a .cur, .ico or animated .ani cursor into one picture and a hot spot.
 * decodeCursorFile checks the first twelve bytes. It sends RIFF ACON files to decodeAnimated,
 * which walks the RIFF chunks to pick one frame and passes that frame's bytes to decodeDirectory;
 * any other file goes straight to decodeDirectory. decodeDirectory reads each directory entry into
 * an Entry with readPictureHeader, orders the entries by preference and tries decodePicture on
 * each until one decodes. decodePicture leaves the pixel layout to decodeDibPixels and then
 * applies either the 1-bit mask or the picture's own alpha.
 */
#include "skin/cursor_file.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "skin/byte_reader.h"
#include "skin/dib_pixels.h"

namespace tessarine::skin {

namespace {

// readPictureHeader refuses pictures with a side above this, or with a side of 0 or less.
constexpr std::int32_t kMaxCursorSide = 256;
// Target size when choosing among directory pictures. The distance is |width - 32| + |height -
// 32|, so 48 by 48 and 16 by 16 both score 32 and tie.
constexpr std::int32_t kPreferredSide = 32;
// Values of the type field at offset 2 of the directory header; with any other type,
// decodeDirectory gives none.
constexpr std::uint16_t kIconType = 1;
constexpr std::uint16_t kCursorType = 2;

// One picture of a .cur or .ico directory, its header already read.
struct Entry {
    // Only this picture's bytes, cut out of the file by the directory's length and offset, so any
    // read past them gives 0.
    std::span<const std::uint8_t> bytes;
    Point hotSpot;  // from the directory; used for cursors only
    DibFormat format;
    std::uint64_t pixelOffset = 0;  // of the colour pixels, within `bytes`
};

// Compares four bytes with the first four characters of `tag`. It is false when fewer than four
// bytes lie at `offset`, so memcmp never reads past the span.
bool tagIs(std::span<const std::uint8_t> bytes, std::uint64_t offset, const char (&tag)[5]) {
    return ByteReader(bytes).holds(offset, 4) && std::memcmp(bytes.data() + offset, tag, 4) == 0;
}

// Reads the bitmap header of a directory picture. Its height counts the colour rows and the
// mask rows together.
bool readPictureHeader(Entry& entry) {
    const ByteReader in(entry.bytes);
    static constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G'};
    // A picture stored as PNG is refused here; that drops only this entry from the choice, not the
    // whole file.
    if (in.holds(0, 4) && std::memcmp(entry.bytes.data(), kPngSignature, 4) == 0) {
        return false;
    }
    const std::uint32_t headerSize = in.u32(0);
    DibFormat& f = entry.format;
    std::int64_t height = 0;
    unsigned entrySize = 4;
    std::uint32_t coloursUsed = 0;
    // A 12-byte header has 16-bit sizes and 3-byte palette entries; its compression stays the
    // default Rgb.
    if (headerSize == 12) {
        f.width = in.u16(4);
        height = in.u16(6);
        f.bitCount = in.u16(10);
        entrySize = 3;
    } else if (headerSize >= 40 && in.holds(0, 40)) {
        f.width = in.i32(4);
        height = in.i32(8);
        f.bitCount = in.u16(14);
        const std::uint32_t compression = in.u32(16);
        coloursUsed = in.u32(32);
        if (compression != static_cast<std::uint32_t>(DibCompression::Rgb) &&
            compression != static_cast<std::uint32_t>(DibCompression::Bitfields)) {
            return false;
        }
        f.compression = static_cast<DibCompression>(compression);
    } else {
        return false;
    }
    // The stored height covers colour rows and mask rows together, so 64 means a 32-row picture. A
    // negative stored height gives a negative half, which the next check refuses.
    f.height = static_cast<std::int32_t>(height / 2);
    if (f.width <= 0 || f.width > kMaxCursorSide || f.height <= 0 || f.height > kMaxCursorSide) {
        return false;
    }
    f.rowOrder = RowOrder::BottomUp;
    f.alphaByte = AlphaByte::Alpha;

    std::uint64_t offset = headerSize;
    // With Bitfields, the three masks follow the 40-byte part of the header. For a 40-byte header
    // the palette or pixels then start at 52; a longer header keeps its own end.
    if (f.compression == DibCompression::Bitfields) {
        if (!in.holds(40, 12)) {
            return false;
        }
        f.masks = {in.u32(40), in.u32(44), in.u32(48)};
        offset = std::max<std::uint64_t>(offset, 52);
    }
    if (f.bitCount == 1 || f.bitCount == 4 || f.bitCount == 8) {
        const unsigned entries = 1u << f.bitCount;
        // A used-colour count from 1 to entries - 1 shortens the palette; 0 or anything larger
        // means the full 2^bitCount entries, e.g. 16 for 4 bits.
        const unsigned used = coloursUsed > 0 && coloursUsed < entries ? coloursUsed : entries;
        if (!in.holds(offset, std::uint64_t{used} * entrySize)) {
            return false;
        }
        for (unsigned i = 0; i < used; ++i) {
            const std::uint64_t at = offset + std::uint64_t{i} * entrySize;
            // Palette entries are stored blue, green, red; the fourth byte of a 4-byte entry is
            // ignored, and every colour is made opaque.
            f.palette.push_back(argb(255, in.u8(at + 2), in.u8(at + 1), in.u8(at)));
        }
        offset += std::uint64_t{used} * entrySize;
    }
    entry.pixelOffset = offset;
    return true;
}

// Joins the colour picture and the 1-bit mask that follows it.
std::optional<Image> decodePicture(const Entry& entry) {
    const DibFormat& f = entry.format;
    const ByteReader in(entry.bytes);
    // Colour rows are padded to 4 bytes. 32 pixels of 4 bits give 16 bytes a row, or 512 bytes for
    // 32 rows, and the mask starts right after them.
    const std::uint64_t colourBytes = dibRowBytes(f.width, f.bitCount) * f.height;
    std::optional<Image> image = decodeDibPixels(f, in.from(entry.pixelOffset, colourBytes));
    if (!image) {
        return std::nullopt;
    }
    std::span<Pixel> pixels = image->pixels();

    // Only uncompressed 32-bit pictures can carry alpha. One whose alpha bytes are all 0 counts as
    // having none, so its mask is applied instead.
    const bool hasAlpha =
        f.bitCount == 32 && f.compression == DibCompression::Rgb &&
        std::any_of(pixels.begin(), pixels.end(), [](Pixel p) { return alphaOf(p) != 0; });
    if (hasAlpha) {
        return image;  // the mask is then only for old systems; it may even be missing
    }
    const std::uint64_t maskOffset = entry.pixelOffset + colourBytes;
    const std::uint64_t maskStride = dibRowBytes(f.width, 1);
    if (!in.holds(maskOffset, maskStride * f.height)) {
        return std::nullopt;
    }
    for (std::int32_t r = 0; r < f.height; ++r) {
        // The mask is stored bottom-up while the decoded picture is top-down, so mask row r lands
        // on picture row height - 1 - r; bit 7 of each mask byte is the leftmost pixel.
        auto row = image->row(f.height - 1 - r);
        const std::uint64_t rowStart = maskOffset + maskStride * r;
        for (std::int32_t x = 0; x < f.width; ++x) {
            const bool masked = ((in.u8(rowStart + x / 8) >> (7 - x % 8)) & 1u) != 0;
            Pixel& p = row[static_cast<std::size_t>(x)];
            const bool black = (p & 0x00FFFFFFu) == 0;
            // An unmasked pixel is forced opaque. A masked black pixel becomes transparent, and a
            // masked coloured pixel, which would invert the screen, becomes opaque black.
            p = !masked ? (p | 0xFF000000u) : black ? kTransparent : kOpaqueBlack;
        }
    }
    return image;
}

std::optional<CursorImage> decodeDirectory(std::span<const std::uint8_t> bytes) {
    const ByteReader in(bytes);
    if (!in.holds(0, 6)) {
        return std::nullopt;
    }
    const std::uint16_t type = in.u16(2);
    const std::uint16_t count = in.u16(4);
    // The first word must be 0, and all `count` entries of 16 bytes must lie in the file before
    // any of them is read.
    if (in.u16(0) != 0 || (type != kIconType && type != kCursorType) || count == 0 ||
        !in.holds(6, std::uint64_t{count} * 16)) {
        return std::nullopt;
    }
    std::vector<Entry> entries;
    for (std::uint16_t i = 0; i < count; ++i) {
        const std::uint64_t at = 6 + std::uint64_t{i} * 16;
        const std::uint32_t length = in.u32(at + 8);
        const std::uint32_t offset = in.u32(at + 12);
        // An entry whose bytes leave the file is skipped rather than failing the whole file.
        if (!in.holds(offset, length)) {
            continue;
        }
        Entry entry;
        entry.bytes = in.from(offset, length);
        entry.hotSpot = {in.u16(at + 4), in.u16(at + 6)};
        if (readPictureHeader(entry)) {
            entries.push_back(std::move(entry));
        }
    }
    const auto distance = [](const Entry& e) {
        return std::abs(e.format.width - kPreferredSide) +
               std::abs(e.format.height - kPreferredSide);
    };
    // Entries closer to 32 by 32 come first, then those with more bits per pixel. stable_sort
    // keeps directory order among entries equal in both.
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        if (distance(a) != distance(b)) {
            return distance(a) < distance(b);
        }
        return a.format.bitCount > b.format.bitCount;
    });
    // The first entry that decodes wins. Later entries are tried only when an earlier one fails,
    // e.g. for lack of mask bytes.
    for (const Entry& entry : entries) {
        std::optional<Image> image = decodePicture(entry);
        if (!image) {
            continue;
        }
        // An icon has no hot spot, so its centre is used: (16, 16) for 32 by 32. Clamping keeps a
        // cursor's stored spot inside the picture.
        const Point spot =
            type == kCursorType ? entry.hotSpot : Point{image->width() / 2, image->height() / 2};
        const Point hotSpot{std::clamp(spot.x, 0, image->width() - 1),
                            std::clamp(spot.y, 0, image->height() - 1)};
        return CursorImage{std::move(*image), hotSpot};
    }
    return std::nullopt;
}

// An animated cursor is a RIFF "ACON" file: its "fram" list holds the frames, each a whole
// .cur or .ico file, and an optional "seq " chunk gives the order in which they are shown.
std::optional<CursorImage> decodeAnimated(std::span<const std::uint8_t> bytes) {
    const ByteReader in(bytes);
    // The RIFF size at offset 4 counts the bytes after the first 8. The end is capped at the
    // file's size, so a larger claim cannot move reading past the bytes.
    const std::uint64_t end = std::min<std::uint64_t>(8 + std::uint64_t{in.u32(4)}, bytes.size());
    std::vector<std::span<const std::uint8_t>> frames;
    std::optional<std::uint32_t> firstStep;
    // Chunks start at 12, after the RIFF tag, the size and the ACON form type. Each has a 4-byte
    // tag, a 4-byte length and data padded to an even length.
    for (std::uint64_t at = 12; at + 8 <= end;) {
        const std::uint64_t length = in.u32(at + 4);
        const std::uint64_t data = at + 8;
        if (length > end - data) {
            break;  // a chunk that claims more than the file holds ends the reading
        }
        if (tagIs(bytes, at, "LIST") && length >= 4 && tagIs(bytes, data, "fram")) {
            for (std::uint64_t sub = data + 4; sub + 8 <= data + length;) {
                const std::uint64_t subLength = in.u32(sub + 4);
                if (subLength > data + length - (sub + 8)) {
                    break;
                }
                if (tagIs(bytes, sub, "icon")) {
                    frames.push_back(in.from(sub + 8, subLength));
                }
                sub += 8 + subLength + (subLength & 1);
            }
        } else if (tagIs(bytes, at, "seq ") && length >= 4 && !firstStep) {
            firstStep = in.u32(data);
        }
        at = data + length + (length & 1);
    }
    if (frames.empty()) {
        return std::nullopt;
    }
    // A missing or out-of-range first step falls back to frame 0. Only that frame is decoded, so
    // if it fails the result is none, even when other frames would decode.
    const std::size_t first = firstStep && *firstStep < frames.size() ? *firstStep : 0;
    return decodeDirectory(frames[first]);
}

}  // namespace

std::optional<CursorImage> decodeCursorFile(std::span<const std::uint8_t> bytes) {
    if (tagIs(bytes, 0, "RIFF") && tagIs(bytes, 8, "ACON")) {
        return decodeAnimated(bytes);
    }
    return decodeDirectory(bytes);
}

}  // namespace tessarine::skin
