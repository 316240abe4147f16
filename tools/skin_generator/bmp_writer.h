#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

namespace tessarine::skingen {

// The picture as a 24-bit, uncompressed, bottom-up BMP file (BITMAPINFOHEADER), the form every
// picture of a skin is stored in. Alpha is dropped: skin pictures are opaque.
std::vector<std::uint8_t> encodeBmp24(const QImage& image);

}  // namespace tessarine::skingen
