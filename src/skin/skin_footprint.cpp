/*
 * Reads a skin's main window size, mini map size and docking offset from the skin.ini in its
 * archive, without decoding any picture. footprintOf applies the bounds. The path overload loads
 * the archive library, opens the package, delegates to the archive overload and releases the
 * library again.
 */
#include "skin/skin_footprint.h"

#include <algorithm>
#include <string_view>

#include "skin/archive.h"
#include "skin/skin_load.h"
#include "skin/skin_values.h"

namespace tessarine::skin {

namespace {

// A missing key reads as "0".
std::int32_t numberAt(const SkinIni& ini, std::string_view section, std::string_view key) {
    std::int32_t value = 0;
    parseNumber(ini.lookup(section, key, "0", kNameCapacity), value);
    return value;
}

}  // namespace

std::optional<SkinFootprint> footprintOf(const SkinIni& ini) {
    SkinFootprint f;
    f.width = numberAt(ini, "XOSkin", "Width");
    f.height = numberAt(ini, "XOSkin", "Height");
    // A main window with zero or negative width or height has no footprint.
    if (f.width < 1 || f.height < 1) {
        return std::nullopt;
    }
    f.width = std::min(f.width, kMaxWindowSide);
    f.height = std::min(f.height, kMaxWindowSide);
    // The mini map's sides are kept within 0 and kMaxWindowSide, and each docking coordinate
    // within plus or minus that bound.
    f.miniMapWidth = std::clamp(numberAt(ini, "MiniMap", "Width"), 0, kMaxWindowSide);
    f.miniMapHeight = std::clamp(numberAt(ini, "MiniMap", "Height"), 0, kMaxWindowSide);
    parsePoint(ini.lookup("MiniMap", "DockTo", "5,5", kNameCapacity), f.dockTo);
    f.dockTo = {std::clamp(f.dockTo.x, -kMaxWindowSide, kMaxWindowSide),
                std::clamp(f.dockTo.y, -kMaxWindowSide, kMaxWindowSide)};
    return f;
}

std::optional<SkinFootprint> readSkinFootprint(const std::filesystem::path& baseFolder,
                                               const std::string& skinName) {
    // Once loaded, the library is released whether or not the archive opened.
    if (!LoadArchiveLibrary()) {
        return std::nullopt;
    }
    const std::optional<OpenArchive> archive =
        OpenArchive::open(skinArchivePath(baseFolder, skinName));
    std::optional<SkinFootprint> footprint = archive ? readSkinFootprint(*archive) : std::nullopt;
    ReleaseArchiveLibrary();
    return footprint;
}

std::optional<SkinFootprint> readSkinFootprint(const OpenArchive& archive) {
    const auto text = archive.extract("skin.ini");
    if (!text) {
        return std::nullopt;
    }
    // The raw bytes are read as characters for the ini parser.
    const auto bytes = text->bytes();
    return footprintOf(
        SkinIni(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
}

}  // namespace tessarine::skin
