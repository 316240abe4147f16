#include "ui/mini_map.h"

#include "ui/picture_copy.h"

namespace tessarine::ui {

namespace {

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

MiniMapView miniMapCentredOn(const skin::MiniMapKeys& keys, board::Move cell) {
    if (keys.size <= 0) {
        return {cell.x, cell.y};
    }
    const std::int64_t twice = 2 * std::int64_t{keys.size};
    return {clamp32(cell.x - keys.width / twice), clamp32(cell.y + keys.height / twice)};
}

std::int32_t centreMessageCoordinate(std::int64_t parameter) {
    if (parameter > 32000 && parameter <= 65535) {
        return static_cast<std::int32_t>(parameter - 65536);
    }
    return clamp32(parameter);
}

MiniMapView onCentreMessage(const skin::MiniMapKeys& keys, std::int64_t first,
                            std::int64_t second) {
    return miniMapCentredOn(keys,
                            {centreMessageCoordinate(first), centreMessageCoordinate(second)});
}

skin::Point miniMapCellPixel(const skin::MiniMapKeys& keys, const MiniMapView& view,
                             board::Move cell) {
    return {clamp32((std::int64_t{cell.x} - view.mapLeft) * keys.size),
            clamp32((std::int64_t{view.mapTop} - cell.y) * keys.size)};
}

std::optional<board::Move> miniMapPixelCell(const skin::MiniMapKeys& keys, const MiniMapView& view,
                                            skin::Point pixel) {
    if (keys.size <= 0) {
        return std::nullopt;
    }
    return board::Move{clamp32(view.mapLeft + floorDiv(pixel.x, keys.size)),
                       clamp32(view.mapTop - floorDiv(pixel.y, keys.size))};
}

skin::Rect miniMapFrame(const skin::MiniMapKeys& keys, const MiniMapView& view,
                        const FieldCells& cells) {
    const skin::Point topLeft = miniMapCellPixel(keys, view, {cells.left, cells.top});
    return {topLeft.x, topLeft.y,
            clamp32(std::int64_t{topLeft.x} + std::int64_t{cells.columns} * keys.size),
            clamp32(std::int64_t{topLeft.y} + std::int64_t{cells.rows} * keys.size)};
}

MiniMapView miniMapFollowing(const skin::MiniMapKeys& keys, const MiniMapView& view,
                             const skin::Rect& area, const FieldCells& cells) {
    if (keys.size <= 0) {
        return view;
    }
    const skin::Rect frame = miniMapFrame(keys, view, cells);
    if (frame.left >= area.left && frame.top >= area.top && frame.right <= area.right &&
        frame.bottom <= area.bottom) {
        return view;
    }
    const std::int64_t centreX = std::int64_t{cells.left} + cells.columns / 2;
    const std::int64_t centreY = std::int64_t{cells.top} - cells.rows / 2;
    const std::int64_t areaX = (std::int64_t{area.left} + area.right) / 2 / keys.size;
    const std::int64_t areaY = (std::int64_t{area.top} + area.bottom) / 2 / keys.size;
    return {clamp32(centreX - areaX), clamp32(centreY + areaY)};
}

bool dockTest(const skin::MiniMapKeys& keys, skin::Point miniMapTopLeft,
              skin::Point mainClientTopLeft) {
    const std::int64_t x = std::int64_t{miniMapTopLeft.x} + keys.dockPoint.x;
    const std::int64_t y = std::int64_t{miniMapTopLeft.y} + keys.dockPoint.y;
    const skin::SkinRect& r = keys.dockRect;
    return x >= std::int64_t{mainClientTopLeft.x} + r.left &&
           x < std::int64_t{mainClientTopLeft.x} + r.right &&
           y >= std::int64_t{mainClientTopLeft.y} + r.top &&
           y < std::int64_t{mainClientTopLeft.y} + r.bottom;
}

skin::Point DockTo(const skin::MiniMapKeys& keys, skin::Point mainClientTopLeft) {
    return {clamp32(std::int64_t{mainClientTopLeft.x} + keys.dockTo.x),
            clamp32(std::int64_t{mainClientTopLeft.y} + keys.dockTo.y)};
}

}  // namespace tessarine::ui
