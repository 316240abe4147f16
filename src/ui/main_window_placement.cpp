#include "ui/main_window_placement.h"

#include <algorithm>

#include "ui/picture_copy.h"

namespace tessarine::ui {

skin::Point centredMainWindow(const skin::LoadedSkin& skin, const skin::Rect& workArea) {
    const std::int64_t width = std::max<std::int64_t>(
        skin.main.width, std::int64_t{skin.miniMap.dockTo.x} + skin.miniMap.width);
    const std::int64_t height = std::max<std::int64_t>(
        skin.main.height, std::int64_t{skin.miniMap.dockTo.y} + skin.miniMap.height);
    return {clamp32(workArea.left + (workArea.width() - width) / 2),
            clamp32(workArea.top + (workArea.height() - height) / 2)};
}

}  // namespace tessarine::ui
