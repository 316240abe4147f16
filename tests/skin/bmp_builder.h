#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "skin/byte_writer.h"

namespace tessarine::skin::test {

// Builds BMP file images in the tests, so that no binary fixture is needed.
struct BmpLayout {
    enum class Header { Core, Info, V4 };

    Header header = Header::Info;
    std::int32_t width = 1;
    std::int32_t height = 1;  // negative: rows stored from the top
    unsigned bitCount = 24;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0;
    std::uint32_t sizeImage = 0;
    std::vector<std::uint32_t> palette;        // 0x00RRGGBB, written as given
    std::vector<std::uint32_t> masks;          // written after a 40-byte header when given
    std::vector<std::uint8_t> pixelData;       // as stored, rows padded
    std::optional<std::uint32_t> pixelOffset;  // default: right after the table
};

inline std::vector<std::uint8_t> buildBmp(const BmpLayout& bmp) {
    ByteWriter w;
    w.tag("BM");
    w.u32(0);  // file size, patched below
    w.u32(0);
    w.u32(0);  // pixel offset, patched below
    if (bmp.header == BmpLayout::Header::Core) {
        w.u32(12);
        w.u16(static_cast<unsigned>(bmp.width));
        w.u16(static_cast<unsigned>(bmp.height));
        w.u16(1);
        w.u16(bmp.bitCount);
    } else {
        w.u32(bmp.header == BmpLayout::Header::V4 ? 108 : 40);
        w.u32(static_cast<std::uint32_t>(bmp.width));
        w.u32(static_cast<std::uint32_t>(bmp.height));
        w.u16(1);
        w.u16(bmp.bitCount);
        w.u32(bmp.compression);
        w.u32(bmp.sizeImage);
        w.u32(2835);
        w.u32(2835);
        w.u32(bmp.coloursUsed);
        w.u32(0);
        if (bmp.header == BmpLayout::Header::V4) {
            for (std::size_t i = 0; i < 4; ++i) {
                w.u32(i < bmp.masks.size() ? bmp.masks[i] : 0);
            }
            w.zeros(108 - 56);
        } else {
            for (std::uint32_t m : bmp.masks) {
                w.u32(m);
            }
        }
    }
    for (std::uint32_t colour : bmp.palette) {
        w.u8(colour & 0xFF);
        w.u8((colour >> 8) & 0xFF);
        w.u8((colour >> 16) & 0xFF);
        if (bmp.header != BmpLayout::Header::Core) {
            w.u8(0);
        }
    }
    const std::uint32_t offset = bmp.pixelOffset.value_or(static_cast<std::uint32_t>(w.size()));
    while (w.size() < offset && w.size() < 1u << 16) {
        w.u8(0);
    }
    w.bytes(bmp.pixelData);
    w.patchU32(2, static_cast<std::uint32_t>(w.size()));
    w.patchU32(10, offset);
    return w.data();
}

// Packs rows of pixel values (palette indices, or 16-, 24- or 32-bit values) given from the top
// into stored rows padded to 4 bytes, in the order the file keeps them.
inline std::vector<std::uint8_t> packRows(
    const std::vector<std::vector<std::uint32_t>>& rowsFromTop, unsigned bitCount,
    bool bottomUp = true) {
    std::vector<std::uint8_t> out;
    const std::size_t count = rowsFromTop.size();
    for (std::size_t k = 0; k < count; ++k) {
        const auto& row = rowsFromTop[bottomUp ? count - 1 - k : k];
        std::vector<std::uint8_t> bytes((row.size() * bitCount + 31) / 32 * 4, 0);
        for (std::size_t x = 0; x < row.size(); ++x) {
            const std::uint32_t v = row[x];
            switch (bitCount) {
                case 1:
                    bytes[x / 8] |= static_cast<std::uint8_t>((v & 1) << (7 - x % 8));
                    break;
                case 4:
                    bytes[x / 2] |= static_cast<std::uint8_t>((v & 15) << (x % 2 == 0 ? 4 : 0));
                    break;
                default:
                    for (unsigned b = 0; b < bitCount / 8; ++b) {
                        bytes[x * (bitCount / 8) + b] = static_cast<std::uint8_t>(v >> (8 * b));
                    }
                    break;
            }
        }
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
}

}  // namespace tessarine::skin::test
