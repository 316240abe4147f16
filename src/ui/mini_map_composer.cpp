/*
 * Paints the mini map in layers, each clipped to the rectangle being painted: the skin's map
 * picture as background, a dot for each X or O cell in view, an optional one-pixel frame around
 * the field's cells, and the button last so it stays on top. Dots and frame are also clipped to
 * the skin's map area when it has one. composeMiniMap paints a whole new picture and
 * MiniMapRefreshCell one cell's square, both through paintMiniMap.
 */
#include "ui/mini_map_composer.h"

#include <algorithm>

#include "skin/blit.h"
#include "ui/picture_copy.h"

namespace tessarine::ui {

namespace {

// The requested rectangle, narrowed to the skin's map area when the skin defines one.
skin::Region mapClip(const skin::LoadedSkin& skin, const skin::Rect& area) {
    skin::Region clip{area};
    return skin.miniMapArea ? clip.intersected(*skin.miniMapArea) : clip;
}

void paintDots(skin::Image& target, const skin::LoadedSkin& skin, const MiniMapView& view,
               const board::Board& board, const skin::Rect& area) {
    // Cell size in pixels; a non-positive size would make the divisions below meaningless, so
    // nothing is drawn.
    const std::int32_t s = skin.miniMap.size;
    if (s <= 0 || !skin.miniMapPicture) {
        return;
    }
    // Without a map area (a skin missing its mask) the dots are clipped to the window only.
    const skin::Region clip = mapClip(skin, area);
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
        // Board rows run upward while pixel rows run downward, so pixel row j shows board row
        // mapTop - j; the sums are done in 64 bits and clamped so they cannot overflow near the
        // 32-bit limits.
        const std::int32_t y = clamp32(std::int64_t{view.mapTop} - j);
        for (std::int32_t i = firstI; i <= lastI; ++i) {
            const board::CellValue value = board.cellAt(clamp32(std::int64_t{view.mapLeft} + i), y);
            // Any other cell value draws nothing, leaving the background copied in paintMiniMap.
            if (value != board::CellValue::X && value != board::CellValue::O) {
                continue;
            }
            skin::blit(target, {i * s, j * s}, *skin.miniMapPicture,
                       value == board::CellValue::X ? xDot : oDot, clip);
        }
    }
}

// Dark on a light map, light on a dark one, judged by the map picture at the area's centre.
skin::Pixel frameColour(const skin::LoadedSkin& skin) {
    const skin::Rect area = skin.miniMapArea
                                ? skin.miniMapArea->boundingRect()
                                : skin::Rect{0, 0, skin.miniMap.width, skin.miniMap.height};
    const skin::Pixel under =
        skin.miniMapPicture
            ? skin.miniMapPicture->pixel((area.left + area.right) / 2, (area.top + area.bottom) / 2)
            : skin::kOpaqueBlack;
    // Weighted brightness with weights 3, 6 and 1, at most 2550, so 1280 is about half. A grey of
    // 0x80 in each channel gives 3·128 + 6·128 + 128 = 1280 and so gets the dark frame.
    const int light = 3 * skin::redOf(under) + 6 * skin::greenOf(under) + skin::blueOf(under);
    return light >= 1280 ? skin::argb(255, 0x40, 0x40, 0x40) : skin::argb(255, 0xF0, 0xF0, 0xF0);
}

void paintFieldFrame(skin::Image& target, const skin::LoadedSkin& skin, const MiniMapView& view,
                     const FieldCells& field, const skin::Rect& area) {
    if (skin.miniMap.size <= 0) {
        return;
    }
    const skin::Rect frame = miniMapFrame(skin.miniMap, view, field);
    const skin::Region clip = mapClip(skin, area);
    const skin::Pixel colour = frameColour(skin);
    const auto dot = [&](std::int32_t x, std::int32_t y) {
        if (clip.contains(x, y)) {
            target.setPixel(x, y, colour);
        }
    };
    // Loops only over the part of the frame inside the clip's bounding box, but each pixel is
    // still tested against the clip, whose shape need not be a rectangle. The frame is half-open,
    // so its last row and column are bottom - 1 and right - 1.
    const skin::Rect bounds = intersect(clip.boundingRect(), frame);
    for (std::int32_t x = bounds.left; x < bounds.right; ++x) {
        dot(x, frame.top);
        dot(x, frame.bottom - 1);
    }
    for (std::int32_t y = bounds.top; y < bounds.bottom; ++y) {
        dot(frame.left, y);
        dot(frame.right - 1, y);
    }
}

void paintButton(skin::Image& target, const skin::LoadedSkin& skin, const skin::Rect& area) {
    const skin::MiniMapButton& button = skin.buttons.miniMap;
    if (!button.shape || !skin.buttons.picture) {
        return;
    }
    // The button is drawn only where its shape and the painted area overlap, so pixels outside the
    // shape keep the map beneath.
    const skin::Region clip = button.shape->intersected(skin::Region{area});
    skin::blit(target, button.position, *skin.buttons.picture,
               areaAt(miniMapButtonImage(button), button.width, button.height), clip);
}

}  // namespace

skin::Point miniMapButtonImage(const skin::MiniMapButton& button) {
    // A pressed button shows its pressed image only while hot; once the pointer leaves and hot is
    // cleared, the normal image returns.
    if (button.hot) {
        return button.pressed ? button.pressedImage : button.overImage;
    }
    return button.normalImage;
}

skin::Image composeMiniMap(const skin::LoadedSkin& skin, const MiniMapView& view,
                           const board::Board& board, const std::optional<FieldCells>& field) {
    skin::Image target(skin.miniMap.width, skin.miniMap.height);
    paintMiniMap(target, skin, view, board, target.bounds(), field);
    return target;
}

void paintMiniMap(skin::Image& target, const skin::LoadedSkin& skin, const MiniMapView& view,
                  const board::Board& board, const skin::Rect& area,
                  const std::optional<FieldCells>& field) {
    // The layers follow in this order so later ones cover earlier ones; an area wholly outside the
    // picture paints nothing.
    const skin::Rect inside = intersect(area, target.bounds());
    if (inside.isEmpty()) {
        return;
    }
    copyArea(target, {inside.left, inside.top}, pictureOf(skin.miniMapPicture), inside);
    paintDots(target, skin, view, board, inside);
    if (field) {
        paintFieldFrame(target, skin, view, *field, inside);
    }
    paintButton(target, skin, inside);
}

skin::Rect MiniMapRefreshCell(skin::Image& target, const skin::LoadedSkin& skin,
                              const MiniMapView& view, const board::Board& board,
                              board::Move cell) {
    const std::int32_t s = skin.miniMap.size;
    if (s <= 0) {
        return {};
    }
    // A cell whose square falls outside the picture returns an empty rectangle and paints nothing.
    const skin::Rect square =
        intersect(areaAt(miniMapCellPixel(skin.miniMap, view, cell), s, s), target.bounds());
    if (square.isEmpty()) {
        return {};
    }
    paintMiniMap(target, skin, view, board, square);
    return square;
}

}  // namespace tessarine::ui
