#include "ui/start_skin.h"

#include <algorithm>
#include <cctype>

#include "skin/loaded_skin.h"
#include "skin/skin_footprint.h"
#include "skin/skin_load.h"
#include "ui/main_window_placement.h"
#include "ui/skin_family.h"

namespace tessarine::ui {

namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// The keys placeMainWindow weighs, from the footprint alone.
skin::LoadedSkin windowsOf(const skin::SkinFootprint& f) {
    skin::LoadedSkin s;
    s.main.width = f.width;
    s.main.height = f.height;
    s.miniMap.width = f.miniMapWidth;
    s.miniMap.height = f.miniMapHeight;
    s.miniMap.dockTo = f.dockTo;
    return s;
}

std::int64_t area(const skin::SkinFootprint& f) {
    return std::int64_t{f.width} * f.height;
}

}  // namespace

std::optional<std::string> largestFittingSize(std::string_view family,
                                              const std::vector<SizedSkin>& installed,
                                              const skin::Rect& workArea) {
    const SizedSkin* withMap = nullptr;
    const SizedSkin* alone = nullptr;
    const auto larger = [](const SizedSkin* best, const SizedSkin& candidate) {
        return best == nullptr || area(candidate.footprint) > area(best->footprint);
    };
    for (const SizedSkin& candidate : installed) {
        if (!sameIgnoringCase(skinSizeOf(candidate.name).family, family)) {
            continue;
        }
        const skin::LoadedSkin windows = windowsOf(candidate.footprint);
        if (dockedBlockFits(windows, workArea) && larger(withMap, candidate)) {
            withMap = &candidate;
        }
        if (mainWindowFits(windows, workArea) && larger(alone, candidate)) {
            alone = &candidate;
        }
    }
    if (const SizedSkin* best = withMap ? withMap : alone) {
        return best->name;
    }
    return std::nullopt;
}

StartSkin firstStartSkin(std::string_view family, const std::vector<skin::SkinPackage>& installed,
                         const skin::Rect& workArea) {
    std::vector<SizedSkin> sized;
    // A few archives stay open for the load to read on from; a folder flooded with sizes of the
    // family cannot hold a file handle per package.
    constexpr std::size_t kArchivesKeptOpen = 8;
    std::vector<std::optional<skin::OpenArchive>> archives;
    if (skin::LoadArchiveLibrary()) {
        for (const skin::SkinPackage& package : installed) {
            if (!sameIgnoringCase(skinSizeOf(package.name).family, family)) {
                continue;
            }
            auto archive =
                skin::OpenArchive::open(skin::skinArchivePath(package.baseFolder, package.name));
            if (const auto footprint = archive ? skin::readSkinFootprint(*archive) : std::nullopt) {
                sized.push_back({package.name, *footprint});
                archives.push_back(archives.size() < kArchivesKeptOpen ? std::move(archive)
                                                                       : std::nullopt);
            }
        }
        skin::ReleaseArchiveLibrary();
    }
    const std::optional<std::string> chosen = largestFittingSize(family, sized, workArea);
    if (!chosen) {
        return {std::string(family), std::nullopt};
    }
    // Names are unique among the packages, so the chosen one has one archive.
    const auto named = std::ranges::find(sized, *chosen, &SizedSkin::name);
    return {*chosen, std::move(archives[static_cast<std::size_t>(named - sized.begin())])};
}

}  // namespace tessarine::ui
