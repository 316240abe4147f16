#include "ui/main_window_placement.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "ui/picture_copy.h"

namespace tessarine::ui {

namespace {

// The least shift of the handle [low, high) (already on the screen's axis) that leaves at least
// `wanted` of it, or all of a shorter handle, within [areaLow, areaHigh).
std::int64_t shiftOnto(std::int64_t low, std::int64_t high, std::int64_t areaLow,
                       std::int64_t areaHigh, std::int64_t wanted) {
    const std::int64_t need = std::min({wanted, high - low, areaHigh - areaLow});
    if (high < areaLow + need) {
        return areaLow + need - high;
    }
    if (low > areaHigh - need) {
        return areaHigh - need - low;
    }
    return 0;
}

skin::Rect windowRect(const skin::LoadedSkin& skin) {
    return {0, 0, std::max(0, skin.main.width), std::max(0, skin.main.height)};
}

// The docked mini map in the main window's coordinates; empty for a skin without one.
skin::Rect dockedMapRect(const skin::LoadedSkin& skin) {
    const skin::MiniMapKeys& map = skin.miniMap;
    return {map.dockTo.x, map.dockTo.y, clamp32(std::int64_t{map.dockTo.x} + map.width),
            clamp32(std::int64_t{map.dockTo.y} + map.height)};
}

bool fits(std::int64_t width, std::int64_t height, const skin::Rect& area) {
    return width <= area.width() && height <= area.height();
}

skin::Rect handleBox(const skin::LoadedSkin& skin) {
    return skin.mainDragHandle ? skin.mainDragHandle->boundingRect() : skin::Rect{};
}

std::int32_t centredOn(std::int64_t areaLow, std::int64_t areaLength, std::int64_t length) {
    return clamp32(areaLow + (areaLength - length) / 2);
}

std::int32_t clampInto(std::int64_t value, std::int64_t low, std::int64_t high) {
    return clamp32(std::max(low, std::min(value, high)));
}

skin::Rect moved(const skin::Rect& r, skin::Point by) {
    return {clamp32(std::int64_t{r.left} + by.x), clamp32(std::int64_t{r.top} + by.y),
            clamp32(std::int64_t{r.right} + by.x), clamp32(std::int64_t{r.bottom} + by.y)};
}

bool inside(const skin::Rect& r, const skin::Rect& area) {
    return r.left >= area.left && r.top >= area.top && r.right <= area.right &&
           r.bottom <= area.bottom;
}

enum class Side { Right, Left, Below, Above };

// The window and its undocked mini map side by side, the pair centred on the work area and the
// mini map kept as near its docking place along the window's edge as the work area allows.
std::optional<MainWindowPlacement> besideOn(Side side, const skin::LoadedSkin& skin,
                                            const skin::Rect& area) {
    const std::int64_t w = skin.main.width;
    const std::int64_t h = skin.main.height;
    const std::int64_t mw = skin.miniMap.width;
    const std::int64_t mh = skin.miniMap.height;
    MainWindowPlacement p;
    p.miniMap = MiniMapPlace::Beside;
    if (side == Side::Right || side == Side::Left) {
        if (!fits(w + mw, std::max(h, mh), area)) {
            return std::nullopt;
        }
        const std::int32_t left = centredOn(area.left, area.width(), w + mw);
        p.window = {clamp32(side == Side::Right ? left : left + mw),
                    centredOn(area.top, area.height(), h)};
        p.miniMapCorner = {clamp32(side == Side::Right ? left + w : left),
                           clampInto(std::int64_t{p.window.y} + skin.miniMap.dockTo.y, area.top,
                                     area.bottom - mh)};
        return p;
    }
    if (!fits(std::max(w, mw), h + mh, area)) {
        return std::nullopt;
    }
    const std::int32_t top = centredOn(area.top, area.height(), h + mh);
    p.window = {centredOn(area.left, area.width(), w),
                clamp32(side == Side::Below ? top : top + mh)};
    p.miniMapCorner = {
        clampInto(std::int64_t{p.window.x} + skin.miniMap.dockTo.x, area.left, area.right - mw),
        clamp32(side == Side::Below ? top + h : top)};
    return p;
}

// The side the skin docks its mini map to comes first.
std::array<Side, 4> sidesToTry(const skin::LoadedSkin& skin) {
    const skin::Rect map = dockedMapRect(skin);
    Side first = Side::Right;
    if (map.top >= skin.main.height) {
        first = Side::Below;
    } else if (map.right <= 0) {
        first = Side::Left;
    } else if (map.bottom <= 0) {
        first = Side::Above;
    }
    std::array<Side, 4> sides{first};
    std::size_t next = 1;
    for (const Side side : {Side::Right, Side::Left, Side::Below, Side::Above}) {
        if (side != first) {
            sides[next++] = side;
        }
    }
    return sides;
}

// The corners to try on one axis of a window longer than the work area: every button's and the
// handle's edge against either edge of the work area, and the centre; all within the range
// where the window covers the work area.
std::vector<std::int64_t> cornersToTry(
    std::int64_t areaLow, std::int64_t areaHigh, std::int64_t length,
    const std::vector<std::pair<std::int64_t, std::int64_t>>& spans) {
    std::vector<std::int64_t> corners{areaLow + (areaHigh - areaLow - length) / 2};
    for (const auto& [low, high] : spans) {
        corners.push_back(areaLow - low);
        corners.push_back(areaHigh - high);
    }
    for (std::int64_t& c : corners) {
        c = std::clamp(c, areaHigh - length, areaLow);
    }
    return corners;
}

// How much of the handle lies on the work area, as far as the work area can hold it, and how
// many whole buttons: the window whose corner scores more is the better placed.
std::tuple<bool, int> coverage(skin::Point corner, const skin::LoadedSkin& skin,
                               const skin::Rect& area) {
    const skin::Rect handle = moved(handleBox(skin), corner);
    const skin::Rect shown = skin::intersect(handle, area);
    const bool handleShown =
        handle.isEmpty() ||
        (!shown.isEmpty() && shown.width() >= std::min(handle.width(), area.width()) &&
         shown.height() >= std::min(handle.height(), area.height()));
    int buttons = 0;
    for (const skin::ButtonGroup& group : skin.buttons.groups) {
        for (const skin::SkinButton& b : group.buttons) {
            const skin::Rect r{b.position.x, b.position.y,
                               clamp32(std::int64_t{b.position.x} + b.width),
                               clamp32(std::int64_t{b.position.y} + b.height)};
            buttons += inside(moved(r, corner), area) ? 1 : 0;
        }
    }
    return {handleShown, buttons};
}

skin::Point largeWindowCorner(const skin::LoadedSkin& skin, const skin::Rect& area) {
    std::vector<std::pair<std::int64_t, std::int64_t>> across;
    std::vector<std::pair<std::int64_t, std::int64_t>> down;
    const auto span = [&](const skin::Rect& r) {
        across.emplace_back(r.left, r.right);
        down.emplace_back(r.top, r.bottom);
    };
    span(handleBox(skin));
    for (const skin::ButtonGroup& group : skin.buttons.groups) {
        for (const skin::SkinButton& b : group.buttons) {
            span({b.position.x, b.position.y, clamp32(std::int64_t{b.position.x} + b.width),
                  clamp32(std::int64_t{b.position.y} + b.height)});
        }
    }
    const std::int64_t w = skin.main.width;
    const std::int64_t h = skin.main.height;
    const std::int64_t centreX = area.left + (area.width() - w) / 2;
    const std::int64_t centreY = area.top + (area.height() - h) / 2;
    const std::vector<std::int64_t> xs = w > area.width()
                                             ? cornersToTry(area.left, area.right, w, across)
                                             : std::vector<std::int64_t>{centreX};
    const std::vector<std::int64_t> ys = h > area.height()
                                             ? cornersToTry(area.top, area.bottom, h, down)
                                             : std::vector<std::int64_t>{centreY};
    skin::Point best{clamp32(xs.front()), clamp32(ys.front())};
    auto bestScore = std::tuple_cat(coverage(best, skin, area), std::tuple<std::int64_t>{0});
    for (const std::int64_t x : xs) {
        for (const std::int64_t y : ys) {
            const skin::Point corner{clamp32(x), clamp32(y)};
            const auto score = std::tuple_cat(
                coverage(corner, skin, area),
                std::tuple<std::int64_t>{-(std::abs(x - centreX) + std::abs(y - centreY))});
            if (score > bestScore) {
                best = corner;
                bestScore = score;
            }
        }
    }
    return keepDragHandleReachable(best, handleBox(skin), area);
}

}  // namespace

skin::Point keepDragHandleReachable(skin::Point corner, const skin::Rect& handle,
                                    const skin::Rect& workArea) {
    if (handle.isEmpty() || workArea.isEmpty()) {
        return corner;
    }
    const std::int64_t dx =
        shiftOnto(std::int64_t{corner.x} + handle.left, std::int64_t{corner.x} + handle.right,
                  workArea.left, workArea.right, kReachableHandleWidth);
    const std::int64_t dy =
        shiftOnto(std::int64_t{corner.y} + handle.top, std::int64_t{corner.y} + handle.bottom,
                  workArea.top, workArea.bottom, kReachableHandleHeight);
    return {clamp32(corner.x + dx), clamp32(corner.y + dy)};
}

skin::Point centredMainWindow(const skin::LoadedSkin& skin, const skin::Rect& workArea) {
    const skin::Rect block = skin::bounding(windowRect(skin), dockedMapRect(skin));
    const skin::Point centred{clamp32(centredOn(workArea.left, workArea.width(), block.width()) -
                                      std::int64_t{block.left}),
                              clamp32(centredOn(workArea.top, workArea.height(), block.height()) -
                                      std::int64_t{block.top})};
    return keepDragHandleReachable(centred, handleBox(skin), workArea);
}

bool mainWindowFits(const skin::LoadedSkin& skin, const skin::Rect& workArea) {
    return fits(skin.main.width, skin.main.height, workArea);
}

bool dockedBlockFits(const skin::LoadedSkin& skin, const skin::Rect& workArea) {
    const skin::Rect block = skin::bounding(windowRect(skin), dockedMapRect(skin));
    return fits(block.width(), block.height(), workArea);
}

MainWindowPlacement placeMainWindow(const skin::LoadedSkin& skin, const skin::Rect& workArea) {
    MainWindowPlacement p;
    if (dockedBlockFits(skin, workArea)) {
        p.window = centredMainWindow(skin, workArea);
        p.miniMapCorner = {clamp32(std::int64_t{p.window.x} + skin.miniMap.dockTo.x),
                           clamp32(std::int64_t{p.window.y} + skin.miniMap.dockTo.y)};
        return p;
    }
    if (mainWindowFits(skin, workArea)) {
        for (const Side side : sidesToTry(skin)) {
            if (const auto beside = besideOn(side, skin, workArea)) {
                return *beside;
            }
        }
        p.window = {centredOn(workArea.left, workArea.width(), skin.main.width),
                    centredOn(workArea.top, workArea.height(), skin.main.height)};
        p.miniMap = MiniMapPlace::Hidden;
        return p;
    }
    p.window = largeWindowCorner(skin, workArea);
    p.miniMap = MiniMapPlace::Hidden;
    return p;
}

}  // namespace tessarine::ui
