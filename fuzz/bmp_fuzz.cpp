// The skin's pictures and masks: any bytes decode to a picture within Image's limits or are
// refused, and the size read from the head alone (which the pixel budget is charged with before
// anything is inflated) is the size of the picture decoded.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "fuzz_check.h"
#include "skin/bmp_decoder.h"
#include "skin/image.h"

using namespace tessarine::skin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> file(data, size);
    const std::optional<Image> image = BitmapFromBmpImage(file);
    const std::optional<PictureSize> claimed =
        bmpPictureSize(file.first(std::min(size, kBmpHeadBytes)));
    if (!image) {
        return 0;
    }
    FUZZ_CHECK(!image->isEmpty());
    FUZZ_CHECK(Image::fits(image->width(), image->height()));
    FUZZ_CHECK(image->pixels().size() == static_cast<std::size_t>(image->width()) *
                                             static_cast<std::size_t>(image->height()));
    FUZZ_CHECK(claimed.has_value());
    FUZZ_CHECK(claimed->width == image->width() && claimed->height == image->height());
    return 0;
}
