#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "skin/bmp_builder.h"
#include "skin/skin_archive_builder.h"

namespace tessarine::skin::test {

// Skins built to make a loader spend without end: small archives whose descriptions or
// pictures ask for huge sizes, counts and delays. The tests load them; they also serve to
// measure the loader and the checker by hand.

// An 8-bit RLE picture in black (index 0) and white (index 1), as a BMP file. Runs of one
// colour are stored as repeats and alternating pixels as literal runs, so a picture of
// millions of pixels takes kilobytes.
inline Bytes rle8Bmp(std::int32_t width, std::int32_t height,
                     const std::function<std::uint8_t(std::int32_t, std::int32_t)>& index) {
    std::vector<std::uint8_t> data;
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width));
    for (std::int32_t stored = 0; stored < height; ++stored) {
        const std::int32_t y = height - 1 - stored;  // stored bottom-up
        for (std::int32_t x = 0; x < width; ++x) {
            row[static_cast<std::size_t>(x)] = index(x, y);
        }
        std::size_t x = 0;
        while (x < row.size()) {
            std::size_t same = 1;
            while (x + same < row.size() && same < 255 && row[x + same] == row[x]) {
                ++same;
            }
            if (same >= 2) {
                data.insert(data.end(), {static_cast<std::uint8_t>(same), row[x]});
                x += same;
                continue;
            }
            // A literal run: pixels each unlike the next, at least 3 and at most 254.
            std::size_t literal = 1;
            while (x + literal < row.size() && literal < 254 &&
                   (x + literal + 1 >= row.size() || row[x + literal] != row[x + literal + 1])) {
                ++literal;
            }
            if (literal < 3) {
                data.insert(data.end(), {1, row[x]});
                ++x;
                continue;
            }
            data.insert(data.end(), {0, static_cast<std::uint8_t>(literal)});
            data.insert(data.end(), row.begin() + static_cast<std::ptrdiff_t>(x),
                        row.begin() + static_cast<std::ptrdiff_t>(x + literal));
            if (literal % 2 == 1) {
                data.push_back(0);
            }
            x += literal;
        }
        data.insert(data.end(), {0, 0});
    }
    data.insert(data.end(), {0, 1});

    BmpLayout layout;
    layout.width = width;
    layout.height = height;
    layout.bitCount = 8;
    layout.compression = 1;
    layout.coloursUsed = 2;
    layout.palette = {0x000000, 0xFFFFFF};
    layout.pixelData = std::move(data);
    return buildBmp(layout);
}

// The names of the nine pictures a skin's description names by default, the field's own mask
// added as "field.bmp" (the messages' masks share "BFrame.bmp" with the buttons).
inline const std::vector<std::string>& skinPictureNames() {
    static const std::vector<std::string> names = {"Buttons.bmp", "BFrame.bmp", "message.bmp",
                                                   "data.bmp",    "frame.bmp",  "field.bmp",
                                                   "main.bmp",    "OMain.bmp",  "OFrame.bmp"};
    return names;
}

// A complete skin of 32 by 32 white pictures and the given description.
inline ArchiveEntries plainSkin(std::string_view ini) {
    const Bytes white = bmpOf(solid(32, 32, kOpaqueWhite));
    ArchiveEntries entries;
    for (const std::string& name : skinPictureNames()) {
        entries.emplace_back(name, white);
    }
    entries.emplace_back("skin.ini", bytesOf(ini));
    return entries;
}

// Numbers of frames and delays that would animate for half an hour.
inline ArchiveEntries endlessAnimationsSkin() {
    return plainSkin(
        "[XOSkin]\nWidth=32\nHeight=32\nTickTime=3600000\nAnimationSpeed=60000,-1,75,2000000\n"
        "[Field]\nlenX=5000\nlenO=-7\nlenXVictory=99999999999\nlenOVictory=6\n"
        "[MiniMap]\nWidth=32\nHeight=32\n"
        "[ToolTip]\nDelay=99999999\nDrawDelay=100000\nFontHeight=100000\nFontWidth=-100000\n");
}

// A main window and a mini map far larger than any screen, docked far away.
inline ArchiveEntries hugeWindowsSkin() {
    return plainSkin(
        "[XOSkin]\nWidth=30000\nHeight=30000\n"
        "[MiniMap]\nWidth=2000000000\nHeight=2000000000\nDockTo=2000000000,-2000000000\n");
}

// Nine pictures of 3900 by 4000 pixels: 62 MB each once decoded, a few kilobytes each stored.
inline ArchiveEntries decodingBombSkin() {
    const Bytes huge = rle8Bmp(3900, 4000, [](std::int32_t, std::int32_t) { return 1; });
    ArchiveEntries entries;
    for (const std::string& name : skinPictureNames()) {
        entries.emplace_back(name, huge);
    }
    entries.emplace_back("skin.ini", bytesOf("[XOSkin]\nWidth=32\nHeight=32\n"
                                             "[Field]\nFrameBmp=field.bmp\n"
                                             "[MiniMap]\nWidth=32\nHeight=32\n"));
    return entries;
}

// Twenty groups of twenty buttons, each `side` pixels square with its mask piece at
// (button, group), over a masks picture of masksSide by masksSide white pixels.
inline ArchiveEntries hugeButtonsSkin(std::int32_t side, std::int32_t masksSide) {
    std::string ini =
        "[XOSkin]\nWidth=32\nHeight=32\n[MiniMap]\nWidth=32\nHeight=32\n"
        "ButtonWidth=" +
        std::to_string(side) + "\nButtonHeight=" + std::to_string(side) +
        "\n[ButtonsGroups]\nNumber=20\n";
    for (int g = 1; g <= 20; ++g) {
        ini += "[ButtonsGroup" + std::to_string(g) + "]\nNumber=20\n";
        for (int b = 1; b <= 20; ++b) {
            ini += "[Button" + std::to_string(b) + "Group" + std::to_string(g) +
                   "]\nWidth=" + std::to_string(side) + "\nHeight=" + std::to_string(side) +
                   "\nMaskPosition=" + std::to_string(b) + "," + std::to_string(g) +
                   "\nOperation=UNDO\n";
        }
    }
    ArchiveEntries entries = plainSkin(ini);
    for (auto& [name, bytes] : entries) {
        if (name == "BFrame.bmp") {
            bytes = rle8Bmp(masksSide, masksSide, [](std::int32_t, std::int32_t) { return 1; });
        }
    }
    return entries;
}

// A skin whose mask `picture` (frame.bmp for the main window, OFrame.bmp for the mini map,
// field.bmp for the field) is a checkerboard of single pixels, `side` by `side`, and shapes a
// window of that size: every row side / 2 runs, and no row like the one above it, so the shape
// has side * side / 2 rectangles.
inline ArchiveEntries checkerboardMaskSkin(std::string_view picture, std::int32_t side) {
    const std::string size = std::to_string(side);
    const bool main = picture == "frame.bmp";
    const bool miniMap = picture == "OFrame.bmp";
    ArchiveEntries entries =
        plainSkin("[XOSkin]\nWidth=" + (main ? size : "32") + "\nHeight=" + (main ? size : "32") +
                  "\n[MiniMap]\nWidth=" + (miniMap ? size : "32") +
                  "\nHeight=" + (miniMap ? size : "32") + "\n[Field]\nFrameBmp=field.bmp\n");
    for (auto& [name, bytes] : entries) {
        if (name == picture) {
            bytes = rle8Bmp(side, side, [](std::int32_t x, std::int32_t y) {
                return static_cast<std::uint8_t>((x + y) % 2);
            });
        }
    }
    return entries;
}

}  // namespace tessarine::skin::test
