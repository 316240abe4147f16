// Cursor files (.cur, .ico, .ani) out of a skin: any bytes give a cursor whose hot spot lies on
// its picture, no larger than the format allows, or nothing.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "fuzz_check.h"
#include "skin/cursor_file.h"

using namespace tessarine::skin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<CursorImage> cursor = decodeCursorFile(std::span(data, size));
    if (!cursor) {
        return 0;
    }
    FUZZ_CHECK(!cursor->image.isEmpty());
    FUZZ_CHECK(cursor->image.width() <= 256 && cursor->image.height() <= 256);
    FUZZ_CHECK(cursor->image.bounds().contains(cursor->hotSpot.x, cursor->hotSpot.y));
    return 0;
}
