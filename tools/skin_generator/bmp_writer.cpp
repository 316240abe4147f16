#include "bmp_writer.h"

#include "byte_sink.h"

namespace tessarine::skingen {

std::vector<std::uint8_t> encodeBmp24(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    const int height = image.height();
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    const auto pixelBytes = static_cast<std::uint32_t>(rowBytes * height);

    ByteSink out;
    out.text("BM");
    out.u32(14 + 40 + pixelBytes);
    out.u32(0);
    out.u32(14 + 40);
    out.u32(40);
    out.u32(static_cast<std::uint32_t>(width));
    out.u32(static_cast<std::uint32_t>(height));  // positive: rows bottom-up
    out.u16(1);
    out.u16(24);
    out.u32(0);  // BI_RGB
    out.u32(pixelBytes);
    out.u32(2835);  // 72 dpi
    out.u32(2835);
    out.u32(0);
    out.u32(0);
    for (int y = height - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            out.u8(static_cast<std::uint8_t>(qBlue(line[x])));
            out.u8(static_cast<std::uint8_t>(qGreen(line[x])));
            out.u8(static_cast<std::uint8_t>(qRed(line[x])));
        }
        for (int pad = width * 3; pad < rowBytes; ++pad) {
            out.u8(0);
        }
    }
    return out.take();
}

}  // namespace tessarine::skingen
