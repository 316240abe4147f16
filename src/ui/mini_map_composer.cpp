#include "ui/mini_map_composer.h"

#include <algorithm>

#include "skin/blit.h"
#include "ui/picture_copy.h"

namespace tessarine::ui {

namespace {

void paintDots(skin::Image& target, const skin::LoadedSkin& skin, const MiniMapView& view,
               const board::Board& board, const skin::Rect& area) {
    const std::int32_t s = skin.miniMap.size;
    if (s <= 0 || !skin.miniMapPicture) {
        return;
    }
    // Without a map area (a skin missing its mask) the dots are clipped to the window only.
    skin::Region clip{area};
    if (skin.miniMapArea) {
        clip = clip.intersected(*skin.miniMapArea);
    }
    if (clip.isEmpty()) {
        return;
    }
    const skin::Rect bounds = clip.boundingRect();
    // Columns 0 .. Width div s and rows 0 .. Height div s, only those that meet the area.
    const std::int32_t lastColumn = std::min(skin.miniMap.width, target.width()) / s;
    const std::int32_t lastRow = std::min(skin.miniMap.height, target.height()) / s;
    const std::int32_t firstI = std::max(0, bounds.left / s);
    const std::int32_t firstJ = std::max(0, bounds.top / s);
    const std::int32_t lastI = std::min(lastColumn, (bounds.right - 1) / s);
    const std::int32_t lastJ = std::min(lastRow, (bounds.bottom - 1) / s);
    const skin::Rect xDot = areaAt(skin.miniMap.x, s, s);
    const skin::Rect oDot = areaAt(skin.miniMap.o, s, s);
    for (std::int32_t j = firstJ; j <= lastJ; ++j) {
        const std::int32_t y = clamp32(std::int64_t{view.mapTop} - j);
        for (std::int32_t i = firstI; i <= lastI; ++i) {
            const board::CellValue value = board.cellAt(clamp32(std::int64_t{view.mapLeft} + i), y);
            if (value != board::CellValue::X && value != board::CellValue::O) {
                continue;
            }
            skin::blit(target, {i * s, j * s}, *skin.miniMapPicture,
                       value == board::CellValue::X ? xDot : oDot, clip);
        }
    }
}

void paintButton(skin::Image& target, const skin::LoadedSkin& skin, const skin::Rect& area) {
    const skin::MiniMapButton& button = skin.buttons.miniMap;
    if (!button.shape || !skin.buttons.picture) {
        return;
    }
    const skin::Region clip = button.shape->intersected(skin::Region{area});
    skin::blit(target, button.position, *skin.buttons.picture,
               areaAt(miniMapButtonImage(button), button.width, button.height), clip);
}

}  // namespace

skin::Point miniMapButtonImage(const skin::MiniMapButton& button) {
    if (button.hot) {
        return button.pressed ? button.pressedImage : button.overImage;
    }
    return button.normalImage;
}

skin::Image composeMiniMap(const skin::LoadedSkin& skin, const MiniMapView& view,
                           const board::Board& board) {
    skin::Image target(skin.miniMap.width, skin.miniMap.height);
    paintMiniMap(target, skin, view, board, target.bounds());
    return target;
}

void paintMiniMap(skin::Image& target, const skin::LoadedSkin& skin, const MiniMapView& view,
                  const board::Board& board, const skin::Rect& area) {
    const skin::Rect inside = intersect(area, target.bounds());
    if (inside.isEmpty()) {
        return;
    }
    copyArea(target, {inside.left, inside.top}, pictureOf(skin.miniMapPicture), inside);
    paintDots(target, skin, view, board, inside);
    paintButton(target, skin, inside);
}

skin::Rect MiniMapRefreshCell(skin::Image& target, const skin::LoadedSkin& skin,
                              const MiniMapView& view, const board::Board& board,
                              board::Move cell) {
    const std::int32_t s = skin.miniMap.size;
    if (s <= 0) {
        return {};
    }
    const skin::Rect square =
        intersect(areaAt(miniMapCellPixel(skin.miniMap, view, cell), s, s), target.bounds());
    if (square.isEmpty()) {
        return {};
    }
    paintMiniMap(target, skin, view, board, square);
    return square;
}

}  // namespace tessarine::ui
