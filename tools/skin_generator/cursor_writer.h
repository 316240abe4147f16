#pragma once

#include <QImage>
#include <QPoint>

#include <cstdint>
#include <vector>

namespace tessarine::skingen {

// A .cur file holding one picture: the image (at most 256 by 256, with alpha) stored as a 32-bit
// bitmap with its alpha, followed by the 1-bit AND mask that readers without alpha use
// (set where the pixel is transparent). `hotSpot` is the pointer's pixel in the picture.
std::vector<std::uint8_t> encodeCursor(const QImage& image, QPoint hotSpot);

}  // namespace tessarine::skingen
