#include "cursor_writer.h"

#include "byte_sink.h"

namespace tessarine::skingen {

std::vector<std::uint8_t> encodeCursor(const QImage& source, QPoint hotSpot) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    const int maskRowBytes = (width + 31) / 32 * 4;
    const auto imageBytes =
        static_cast<std::uint32_t>(40 + width * height * 4 + maskRowBytes * height);

    ByteSink out;
    // Directory: reserved, type 2 (cursor), one entry.
    out.u16(0);
    out.u16(2);
    out.u16(1);
    out.u8(static_cast<std::uint8_t>(width == 256 ? 0 : width));
    out.u8(static_cast<std::uint8_t>(height == 256 ? 0 : height));
    out.u8(0);
    out.u8(0);
    out.u16(static_cast<std::uint16_t>(hotSpot.x()));
    out.u16(static_cast<std::uint16_t>(hotSpot.y()));
    out.u32(imageBytes);
    out.u32(6 + 16);
    // The bitmap header counts the colour picture and the mask together: twice the height.
    out.u32(40);
    out.u32(static_cast<std::uint32_t>(width));
    out.u32(static_cast<std::uint32_t>(height * 2));
    out.u16(1);
    out.u16(32);
    out.u32(0);
    out.u32(0);
    out.u32(0);
    out.u32(0);
    out.u32(0);
    out.u32(0);
    for (int y = height - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            out.u8(static_cast<std::uint8_t>(qBlue(line[x])));
            out.u8(static_cast<std::uint8_t>(qGreen(line[x])));
            out.u8(static_cast<std::uint8_t>(qRed(line[x])));
            out.u8(static_cast<std::uint8_t>(qAlpha(line[x])));
        }
    }
    for (int y = height - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int byte = 0; byte < maskRowBytes; ++byte) {
            std::uint8_t bits = 0;
            for (int bit = 0; bit < 8; ++bit) {
                const int x = byte * 8 + bit;
                if (x >= width || qAlpha(line[x]) < 128) {
                    bits |= static_cast<std::uint8_t>(0x80 >> bit);
                }
            }
            out.u8(bits);
        }
    }
    return out.take();
}

}  // namespace tessarine::skingen
