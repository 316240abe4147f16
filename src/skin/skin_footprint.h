#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "skin/archive.h"
#include "skin/geometry.h"
#include "skin/skin_ini.h"

namespace tessarine::skin {

// How much of the screen a skin's windows take, as its skin.ini gives them: the main window's
// size and the mini map's, and where the mini map docks. Read without decoding a picture, so a
// program can weigh several skins before it loads one.
struct SkinFootprint {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t miniMapWidth = 0;
    std::int32_t miniMapHeight = 0;
    Point dockTo;

    friend bool operator==(const SkinFootprint&, const SkinFootprint&) = default;
};

// The footprint as the load reads it: the same keys, defaults and bounds. None when the main
// window has no size.
std::optional<SkinFootprint> footprintOf(const SkinIni& ini);

// The footprint of the package's skin.ini; none when the archive or its skin.ini cannot be read,
// or the window has no size.
std::optional<SkinFootprint> readSkinFootprint(const std::filesystem::path& baseFolder,
                                               const std::string& skinName);
std::optional<SkinFootprint> readSkinFootprint(const OpenArchive& archive);

}  // namespace tessarine::skin
