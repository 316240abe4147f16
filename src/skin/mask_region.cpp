#include "skin/mask_region.h"

#include <vector>

namespace tessarine::skin {

namespace {

constexpr std::size_t kBatchSize = 2000;

// Whether a pixel's channels all lie in [key, key + tolerance]. A channel below the key wraps
// to a large unsigned difference, so one comparison per channel checks both ends; and since no
// channel exceeds 255, the upper end needs no cap at 255.
class TransparencyTest {
public:
    TransparencyTest(Rgb key, Rgb tolerance)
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

}  // namespace

Region RegionFromMask(const Image& mask, Rgb key, Rgb tolerance) {
    const TransparencyTest transparent(key, tolerance);
    Region result;
    std::vector<Rect> batch;
    batch.reserve(kBatchSize);
    const auto flush = [&] {
        result = result.united(Region::fromRects(batch));
        batch.clear();
    };
    const std::int32_t width = mask.width();
    for (std::int32_t y = 0; y < mask.height(); ++y) {
        const auto row = mask.row(y);
        std::int32_t x = 0;
        while (x < width) {
            while (x < width && transparent(row[static_cast<std::size_t>(x)])) {
                ++x;
            }
            const std::int32_t start = x;
            while (x < width && !transparent(row[static_cast<std::size_t>(x)])) {
                ++x;
            }
            if (x > start) {
                batch.push_back({start, y, x, y + 1});
                if (batch.size() == kBatchSize) {
                    flush();
                }
            }
        }
    }
    flush();
    return result;
}

Region RegionOutline(const Region& region, std::int32_t width, std::int32_t height) {
    if (width <= 0 || height <= 0) {
        return {};
    }
    // A pixel is inner when the region holds it and its four neighbours; a neighbour at
    // (x + 1, y) is in the region exactly when (x, y) is in the region moved by (-1, 0).
    Region inner = region;
    for (const Point step : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}}) {
        inner = inner.intersected(region.translated(step.x, step.y));
    }
    return region.intersected(Region({0, 0, width, height})).subtracted(inner);
}

}  // namespace tessarine::skin
