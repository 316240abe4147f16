#pragma once

#include "skin/pixel.h"

namespace tessarine::skin {

// Whether a mask pixel is transparent: each of its channels lies in [key, key + tolerance]. A
// channel below the key wraps to a large unsigned difference, so one comparison per channel
// checks both ends; and since no channel exceeds 255, the upper end needs no cap at 255.
class MaskTransparency {
public:
    MaskTransparency(Rgb key, Rgb tolerance)
        : m_low{key.red, key.green, key.blue},
          m_span{tolerance.red, tolerance.green, tolerance.blue} {}

    bool operator()(Pixel p) const {
        return static_cast<unsigned>(redOf(p) - m_low[0]) <= m_span[0] &&
               static_cast<unsigned>(greenOf(p) - m_low[1]) <= m_span[1] &&
               static_cast<unsigned>(blueOf(p) - m_low[2]) <= m_span[2];
    }

private:
    int m_low[3];
    unsigned m_span[3];
};

}  // namespace tessarine::skin
