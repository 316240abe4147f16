// Seeds for the skin's readers, from the tests' builders of BMP files, cursors and skins.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "seeds/seeds.h"
#include "skin/bmp_builder.h"
#include "skin/cursor_builder.h"
#include "skin/decoder_seeds.h"
#include "skin/hostile_skins.h"
#include "skin/minimal_skin.h"
#include "skin/skin_archive_builder.h"
#include "skin_archive_input.h"

namespace tessarine::fuzz {
namespace {

using skin::argb;
using skin::Pixel;

// Paints a width-by-height image where each pixel whose x + y is a multiple of 3 is opaque black
// and every other pixel one fixed colour, then encodes it as a BMP. For 7 by 5, (0,0), (1,2) and
// (3,0) are black, giving diagonal stripes.
Seed stripes(std::int32_t width, std::int32_t height) {
    return skin::test::bmpOf(skin::test::paint(width, height, [](std::int32_t x, std::int32_t y) {
        return (x + y) % 3 == 0 ? skin::kOpaqueBlack : argb(255, 200, 10, 90);
    }));
}

// Puts skin.ini first and the other files after it in the map's name order, so the same files
// always give the same seed. Because skin.ini leads, joinSkinEntries writes no marker before it
// and the input opens with the description. files.at throws std::out_of_range when skin.ini is
// absent.
Seed skinInput(const std::map<std::string, skin::test::Bytes>& files) {
    SkinEntries entries;
    // skin.ini first: the input's leading part is the description.
    entries.emplace_back("skin.ini", files.at("skin.ini"));
    // skin.ini was already written above, so it is skipped here to keep it from appearing twice.
    for (const auto& [name, bytes] : files) {
        if (name != "skin.ini") {
            entries.emplace_back(name, bytes);
        }
    }
    return joinSkinEntries(entries);
}

Seed skinInput(const skin::test::ArchiveEntries& archive) {
    // Building a std::map from the entries keeps only the first of any entries that share a name.
    std::map<std::string, skin::test::Bytes> files(archive.begin(), archive.end());
    return skinInput(files);
}

}  // namespace

std::vector<TargetSeeds> skinSeeds() {
    std::vector<TargetSeeds> all;

    // The builders' own BMP seeds, plus a plain striped image and a run-length encoded 8-bit one.
    TargetSeeds bmp{"bmp", skin::test::bmpSeeds()};
    bmp.seeds.push_back(stripes(7, 5));
    // Palette index x * y % 2 is 1 only where both x and y are odd, so the runs stay short and
    // vary from row to row.
    bmp.seeds.push_back(skin::test::rle8Bmp(
        9, 4, [](std::int32_t x, std::int32_t y) { return static_cast<std::uint8_t>(x * y % 2); }));
    all.push_back(std::move(bmp));

    all.push_back({"cursor", skin::test::cursorSeeds()});

    // The mask target reads its sizes and numbers from the end of the input and the pixels
    // from the front (FuzzedDataProvider).
    TargetSeeds masks{"mask_region", {}};
    // Five 400-byte seeds. Every seventh byte (i = 0, 7, 14, ...) is the pattern with all bits
    // flipped; the rest are the pattern XOR i * 13, cut to 8 bits. For pattern 0x05 and i = 20,
    // 260 ^ 0x05 is 0x101, which is stored as 0x01.
    for (std::uint8_t pattern : {0x00, 0x05, 0x3F, 0x81, 0xC3}) {
        Seed seed;
        for (int i = 0; i < 400; ++i) {
            seed.push_back(static_cast<std::uint8_t>(pattern ^ (i % 7 == 0 ? 0xFF : i * 13)));
        }
        masks.seeds.push_back(std::move(seed));
    }
    all.push_back(std::move(masks));

    // A minimal skin, a plain one and three that push the loader's limits on animations, window
    // sizes and buttons.
    TargetSeeds load{"skin_load", {}};
    load.seeds.push_back(skinInput(skin::test::minimalSkin()));
    load.seeds.push_back(skinInput(skin::test::plainSkin(skin::test::kMinimalIni)));
    load.seeds.push_back(skinInput(skin::test::endlessAnimationsSkin()));
    load.seeds.push_back(skinInput(skin::test::hugeWindowsSkin()));
    load.seeds.push_back(skinInput(skin::test::hugeButtonsSkin(8, 16)));
    all.push_back(std::move(load));
    return all;
}

}  // namespace tessarine::fuzz
