#include "skin/bmp_decoder.h"

#include <algorithm>

#include "skin/byte_reader.h"
#include "skin/dib_pixels.h"

namespace tessarine::skin {

namespace {

constexpr std::uint64_t kHeaderStart = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;

// Reads `entries` colours of `entrySize` bytes (blue, green, red, ...) from `offset`. Entries
// past the end of the file are black: only the used part of a table must be there.
std::vector<Pixel> readPalette(const ByteReader& in, std::uint64_t offset, unsigned entries,
                               unsigned entrySize) {
    std::vector<Pixel> palette(entries, kOpaqueBlack);
    for (unsigned i = 0; i < entries; ++i) {
        const std::uint64_t at = offset + std::uint64_t{i} * entrySize;
        if (!in.holds(at, 3)) {
            break;
        }
        palette[i] = argb(255, in.u8(at + 2), in.u8(at + 1), in.u8(at));
    }
    return palette;
}

// The width and the signed height the headers claim, and the bitmap header's size; none when
// the file is not "BM" or its bitmap header runs past the end.
struct Dimensions {
    std::int32_t width = 0;
    std::int64_t height = 0;  // negative: rows stored from the top
    std::uint32_t headerSize = 0;
};

std::optional<Dimensions> readDimensions(const ByteReader& in) {
    if (!in.holds(0, kHeaderStart + 4) || in.u16(0) != 0x4D42) {
        return std::nullopt;
    }
    Dimensions d;
    d.headerSize = in.u32(kHeaderStart);
    if (d.headerSize == kCoreHeaderSize) {
        if (!in.holds(kHeaderStart, kCoreHeaderSize)) {
            return std::nullopt;
        }
        d.width = in.u16(kHeaderStart + 4);
        d.height = in.u16(kHeaderStart + 6);
    } else {
        if (!in.holds(kHeaderStart, kInfoHeaderSize)) {
            return std::nullopt;
        }
        d.width = in.i32(kHeaderStart + 4);
        d.height = in.i32(kHeaderStart + 8);
    }
    return d;
}

// Whether a picture of those dimensions can be made at all.
bool usable(const Dimensions& d) {
    return d.width > 0 && d.height != 0 && d.height != INT32_MIN &&
           Image::fits(d.width, d.height < 0 ? -d.height : d.height);
}

}  // namespace

std::optional<PictureSize> bmpPictureSize(std::span<const std::uint8_t> head) {
    const std::optional<Dimensions> d = readDimensions(ByteReader(head));
    if (!d || !usable(*d)) {
        return std::nullopt;
    }
    return PictureSize{d->width, static_cast<std::int32_t>(d->height < 0 ? -d->height : d->height)};
}

std::optional<Image> BitmapFromBmpImage(std::span<const std::uint8_t> file) {
    const ByteReader in(file);
    const std::optional<Dimensions> dimensions = readDimensions(in);
    if (!dimensions) {
        return std::nullopt;
    }
    const std::uint64_t pixelOffset = in.u32(10);
    const std::uint32_t headerSize = dimensions->headerSize;

    DibFormat format;
    format.width = dimensions->width;
    std::int64_t height = dimensions->height;
    if (headerSize == kCoreHeaderSize) {
        format.bitCount = in.u16(kHeaderStart + 10);
        // The core header knows 1, 4, 8 and 24 bits; other counts would make tables of up to
        // 2^32 entries.
        if (format.bitCount != 1 && format.bitCount != 4 && format.bitCount != 8 &&
            format.bitCount != 24) {
            return std::nullopt;
        }
        if (format.bitCount != 24) {
            const unsigned entries = 1u << format.bitCount;
            const std::uint64_t table = kHeaderStart + kCoreHeaderSize;
            if (!in.holds(table, std::uint64_t{entries} * 3)) {
                return std::nullopt;
            }
            format.palette = readPalette(in, table, entries, 3);
        }
    } else {
        format.bitCount = in.u16(kHeaderStart + 14);
        const std::uint32_t compression = in.u32(kHeaderStart + 16);
        const std::uint32_t coloursUsed = in.u32(kHeaderStart + 32);
        if (compression > static_cast<std::uint32_t>(DibCompression::Bitfields)) {
            return std::nullopt;
        }
        format.compression = static_cast<DibCompression>(compression);
        if (format.compression == DibCompression::Bitfields) {
            // The masks follow a 40-byte header; the later, longer headers hold them at the
            // same place.
            const std::uint64_t masks = kHeaderStart + kInfoHeaderSize;
            if (!in.holds(masks, 12)) {
                return std::nullopt;
            }
            format.masks = {in.u32(masks), in.u32(masks + 4), in.u32(masks + 8)};
        }
        if (format.bitCount == 1 || format.bitCount == 4 || format.bitCount == 8) {
            const unsigned entries = 1u << format.bitCount;
            const unsigned used = coloursUsed > 0 && coloursUsed < entries ? coloursUsed : entries;
            // The table follows the header, wherever a longer header than 40 bytes ends.
            const std::uint64_t table = kHeaderStart + std::max(headerSize, kInfoHeaderSize);
            if (!in.holds(table, std::uint64_t{used} * 4)) {
                return std::nullopt;
            }
            format.palette = readPalette(in, table, entries, 4);
        }
    }

    // A negative height stores the rows from the top.
    if (!usable(*dimensions) || pixelOffset >= file.size()) {
        return std::nullopt;
    }
    format.rowOrder = height < 0 ? RowOrder::TopDown : RowOrder::BottomUp;
    height = height < 0 ? -height : height;
    format.height = static_cast<std::int32_t>(height);
    return decodeDibPixels(format, in.from(pixelOffset));
}

}  // namespace tessarine::skin
