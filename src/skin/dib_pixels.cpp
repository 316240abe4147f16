/*
 * Turns the pixel bytes of a device-independent bitmap into a top-down Image, once a file format
 * has read its header into a DibFormat. decodeDibPixels checks the format and size first, then
 * sends run-length data to decodeRle and everything else to decodeUncompressed. Both map palette
 * indices through paletteColour. decodeUncompressed scales packed 16- and 32-bit pixels with one
 * Channel per colour.
 */
#include "skin/dib_pixels.h"

#include <algorithm>
#include <bit>

namespace tessarine::skin {

namespace {

// One colour channel of a packed 16- or 32-bit pixel, scaled to 8 bits.
class Channel {
public:
    // The shift is the position of the mask's lowest set bit and the maximum is the mask shifted
    // down: 0x03E0 gives shift 5 and maximum 31. A zero mask gives maximum 0, so that channel is
    // always 0.
    explicit Channel(std::uint32_t mask)
        : m_mask(mask), m_shift(mask == 0 ? 0 : std::countr_zero(mask)), m_max(mask >> m_shift) {}

    std::uint8_t operator()(std::uint32_t value) const {
        if (m_max == 0) {
            return 0;
        }
        const std::uint64_t v = (value & m_mask) >> m_shift;
        // Scales to 0..255 with rounding: a field of 31 out of 31 gives 255, and a field of 16
        // gives (16*255 + 15) / 31 = 132.
        return static_cast<std::uint8_t>((v * 255 + m_max / 2) / m_max);
    }

private:
    std::uint32_t m_mask;
    int m_shift;
    std::uint64_t m_max;
};

// These are the combinations decodeDibPixels accepts. Run-length data is decoded only bottom-up,
// and a compression value outside the enumerators falls through to false.
bool supported(const DibFormat& f) {
    switch (f.compression) {
        case DibCompression::Rgb:
            return f.bitCount == 1 || f.bitCount == 4 || f.bitCount == 8 || f.bitCount == 16 ||
                   f.bitCount == 24 || f.bitCount == 32;
        case DibCompression::Bitfields:
            return f.bitCount == 16 || f.bitCount == 32;
        case DibCompression::Rle8:
            return f.bitCount == 8 && f.rowOrder == RowOrder::BottomUp;
        case DibCompression::Rle4:
            return f.bitCount == 4 && f.rowOrder == RowOrder::BottomUp;
    }
    return false;
}

// An index past the palette gives opaque black, e.g. a high index in an 8-bit picture with a short
// palette.
Pixel paletteColour(const std::vector<Pixel>& palette, unsigned index) {
    return index < palette.size() ? palette[index] : kOpaqueBlack;
}

std::optional<Image> decodeUncompressed(const DibFormat& f, std::span<const std::uint8_t> data) {
    const std::uint64_t stride = dibRowBytes(f.width, f.bitCount);
    // Every row must be present before anything is decoded, so the pixel loops below never check
    // bounds.
    if (stride * static_cast<std::uint64_t>(f.height) > data.size()) {
        return std::nullopt;
    }
    std::array<std::uint32_t, 3> masks = f.masks;
    if (f.compression == DibCompression::Rgb) {
        // Without masks, 16-bit pixels use this fixed layout of 5 bits per channel.
        masks = f.bitCount == 16 ? std::array<std::uint32_t, 3>{0x7C00, 0x03E0, 0x001F}
                                 : std::array<std::uint32_t, 3>{0xFF0000, 0x00FF00, 0x0000FF};
    }
    const Channel red(masks[0]);
    const Channel green(masks[1]);
    const Channel blue(masks[2]);

    Image image(f.width, f.height);
    for (std::int32_t r = 0; r < f.height; ++r) {
        const std::uint8_t* src = data.data() + stride * static_cast<std::uint64_t>(r);
        // Stored rows run bottom-up unless the format says otherwise; each stored row lands on its
        // top-down row of the image.
        auto out = image.row(f.rowOrder == RowOrder::BottomUp ? f.height - 1 - r : r);
        for (std::int32_t x = 0; x < f.width; ++x) {
            Pixel p = kOpaqueBlack;
            switch (f.bitCount) {
                case 1:
                    // One bit per pixel, with the leftmost pixel in the highest bit of each byte;
                    // at 4 bits, the left pixel is the high nibble.
                    p = paletteColour(f.palette, (src[x >> 3] >> (7 - (x & 7))) & 1u);
                    break;
                case 4:
                    p = paletteColour(f.palette, (src[x >> 1] >> ((x & 1) != 0 ? 0 : 4)) & 15u);
                    break;
                case 8:
                    p = paletteColour(f.palette, src[x]);
                    break;
                case 16: {
                    const std::uint32_t v = src[2 * x] | (std::uint32_t{src[2 * x + 1]} << 8);
                    p = argb(255, red(v), green(v), blue(v));
                    break;
                }
                case 24:
                    // 24-bit pixels are stored blue, green, red.
                    p = argb(255, src[3 * x + 2], src[3 * x + 1], src[3 * x]);
                    break;
                case 32: {
                    const std::uint8_t* q = src + 4 * x;
                    if (f.compression == DibCompression::Rgb) {
                        // The fourth byte is used only when the format marks it as alpha;
                        // otherwise the pixel is opaque.
                        p = argb(f.alphaByte == AlphaByte::Alpha ? q[3] : 255, q[2], q[1], q[0]);
                    } else {
                        const std::uint32_t v = q[0] | (std::uint32_t{q[1]} << 8) |
                                                (std::uint32_t{q[2]} << 16) |
                                                (std::uint32_t{q[3]} << 24);
                        // With masks, the pixel is a little-endian 32-bit word, and the result is
                        // always opaque.
                        p = argb(255, red(v), green(v), blue(v));
                    }
                    break;
                }
                default:
                    break;
            }
            out[static_cast<std::size_t>(x)] = p;
        }
    }
    return image;
}

// RLE8 and RLE4: pairs of bytes. A non-zero count repeats a value (RLE4: two alternating
// nibbles); a zero count escapes: 0 ends the row, 1 ends the picture, 2 moves right and up by
// the next two bytes, 3 and more copy that many pixels that follow, padded to a 16-bit boundary.
std::optional<Image> decodeRle(const DibFormat& f, std::span<const std::uint8_t> data) {
    const bool fourBits = f.compression == DibCompression::Rle4;
    Image image(f.width, f.height);
    std::int64_t x = 0;
    std::int64_t y = 0;  // stored row, 0 at the bottom

    // Checks that `count` pixels fit in the row before any is written.
    const auto room = [&](std::int64_t count) { return y < f.height && x + count <= f.width; };
    const auto put = [&](unsigned index) {
        // y counts from the bottom, so stored row y lands on image row height - 1 - y.
        image.row(static_cast<std::int32_t>(f.height - 1 - y))[static_cast<std::size_t>(x)] =
            paletteColour(f.palette, index);
        ++x;
    };

    std::size_t i = 0;
    while (i + 2 <= data.size()) {
        const unsigned count = data[i];
        const unsigned value = data[i + 1];
        i += 2;
        if (count > 0) {
            if (!room(count)) {
                return std::nullopt;
            }
            for (unsigned k = 0; k < count; ++k) {
                // RLE4 runs alternate the high and low nibble: count 3 with value 0x12 gives 1, 2,
                // 1.
                put(!fourBits ? value : (k & 1u) == 0 ? value >> 4 : value & 15u);
            }
            continue;
        }
        switch (value) {
            case 0:
                x = 0;
                ++y;
                break;
            case 1:
                return image;
            case 2:
                if (i + 2 > data.size()) {
                    return std::nullopt;
                }
                // A move is not checked by itself; a later write that falls outside the picture
                // fails through room.
                x += data[i];
                y += data[i + 1];
                i += 2;
                break;
            default: {
                // Absolute runs take one byte per pixel, or half a byte in RLE4 rounded up: 5
                // pixels take 3 bytes, padded to 4.
                const std::size_t bytes = fourBits ? (value + 1) / 2 : value;
                if (bytes > data.size() - i || !room(value)) {
                    return std::nullopt;
                }
                for (unsigned k = 0; k < value; ++k) {
                    put(!fourBits       ? data[i + k]
                        : (k & 1u) == 0 ? data[i + k / 2] >> 4
                                        : data[i + k / 2] & 15u);
                }
                // The padding byte of the last instruction may be missing at the very end.
                i += std::min(bytes + (bytes & 1u), data.size() - i);
                break;
            }
        }
    }
    // Data that ends without the end-of-picture mark keeps what it drew.
    return image;
}

}  // namespace

// Bits per row, rounded up to a multiple of 32: width 3 at 24 bits is 72 bits, stored as 12 bytes.
// A width or bit count of 0 or less gives 0.
std::uint64_t dibRowBytes(std::int64_t width, int bitCount) {
    if (width <= 0 || bitCount <= 0) {
        return 0;
    }
    return (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(bitCount) + 31) / 32 * 4;
}

std::optional<Image> decodeDibPixels(const DibFormat& format, std::span<const std::uint8_t> data) {
    // Format and size are checked before any Image is made, so a rejected header causes no
    // allocation.
    if (!supported(format) || !Image::fits(format.width, format.height)) {
        return std::nullopt;
    }
    if (format.compression == DibCompression::Rle8 || format.compression == DibCompression::Rle4) {
        return decodeRle(format, data);
    }
    return decodeUncompressed(format, data);
}

}  // namespace tessarine::skin
