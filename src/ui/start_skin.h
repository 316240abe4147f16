#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "skin/archive.h"
#include "skin/geometry.h"
#include "skin/skin_footprint.h"
#include "skin/skin_packages.h"

namespace tessarine::ui {

// An installed skin and the room its windows take.
struct SizedSkin {
    std::string name;
    skin::SkinFootprint footprint;
};

// The size of a skin family to start with when the player has chosen no skin yet: the largest
// of the family's sizes (skinSizeOf, by window area) whose window fits the work area with its
// docked mini map; where none does, the largest whose window alone fits. None when no size of
// the family fits, or none is installed.
std::optional<std::string> largestFittingSize(std::string_view family,
                                              const std::vector<SizedSkin>& installed,
                                              const skin::Rect& workArea);

// The skin a first start loads, and its archive when weighing it opened it: the load reads on
// from there instead of opening it again.
struct StartSkin {
    std::string name;
    std::optional<skin::OpenArchive> archive;
};

// The largest fitting size of `family` among the installed packages (the footprints read from
// their archives), else `family` itself with no archive.
StartSkin firstStartSkin(std::string_view family, const std::vector<skin::SkinPackage>& installed,
                         const skin::Rect& workArea);

}  // namespace tessarine::ui
