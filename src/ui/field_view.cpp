#include "ui/field_view.h"

#include <algorithm>

#include "ui/picture_copy.h"

namespace tessarine::ui {

namespace {

// Floor division, so that pixels left of the window fall in the cells left of the view.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// How far the view must move along one axis: negative towards smaller numbers.
std::int64_t sign(std::int64_t v) {
    return (v > 0) - (v < 0);
}

}  // namespace

FieldPlacement FieldLayout(const skin::SkinRect& fieldRect, std::int32_t checkSize) {
    FieldPlacement placement;
    placement.checkSize = checkSize;
    const std::int64_t w = std::int64_t{fieldRect.right} - fieldRect.left + 1;
    const std::int64_t h = std::int64_t{fieldRect.bottom} - fieldRect.top + 1;
    if (checkSize <= 0 || w <= 0 || h <= 0) {
        placement.window = {fieldRect.left, fieldRect.top, fieldRect.left, fieldRect.top};
        return placement;
    }
    FieldView& view = placement.view;
    view.viewColumns = clamp32(w / checkSize);
    view.viewRows = clamp32(h / checkSize);
    view.viewLeft = -(view.viewColumns / 2);
    view.viewTop = view.viewRows / 2;
    const std::int64_t left = fieldRect.left + (w % checkSize) / 2;
    const std::int64_t top = fieldRect.top + (h % checkSize) / 2;
    placement.window = {clamp32(left), clamp32(top),
                        clamp32(left + std::int64_t{view.viewColumns} * checkSize),
                        clamp32(top + std::int64_t{view.viewRows} * checkSize)};
    return placement;
}

FieldPlacement FieldLayout(const skin::LoadedSkin& skin) {
    return FieldLayout(skin.main.fieldRect, skin.field.checkSize);
}

bool isVisible(const FieldView& view, board::Move cell) {
    return cell.x >= view.viewLeft &&
           std::int64_t{cell.x} < std::int64_t{view.viewLeft} + view.viewColumns &&
           cell.y <= view.viewTop &&
           std::int64_t{cell.y} > std::int64_t{view.viewTop} - view.viewRows;
}

skin::Point cellPixel(const FieldView& view, std::int32_t checkSize, board::Move cell) {
    return {clamp32((std::int64_t{cell.x} - view.viewLeft) * checkSize),
            clamp32((std::int64_t{view.viewTop} - cell.y) * checkSize)};
}

std::optional<board::Move> pixelCell(const FieldView& view, std::int32_t checkSize,
                                     skin::Point pixel) {
    if (checkSize <= 0) {
        return std::nullopt;
    }
    return board::Move{clamp32(view.viewLeft + floorDiv(pixel.x, checkSize)),
                       clamp32(view.viewTop - floorDiv(pixel.y, checkSize))};
}

void CenterViewOn(FieldView& view, board::Move cell) {
    view.viewLeft = clamp32(std::int64_t{cell.x} - view.viewColumns / 2);
    view.viewTop = clamp32(std::int64_t{cell.y} + view.viewRows / 2);
}

skin::Point PointerToCell(const FieldView& view, std::int32_t checkSize, board::Move cell) {
    const skin::Point corner = cellPixel(view, checkSize, cell);
    return {clamp32(std::int64_t{corner.x} + checkSize / 2),
            clamp32(std::int64_t{corner.y} + checkSize / 2)};
}

std::int32_t animationDelay(const skin::LoadedSkin& skin, AnimationSpeed speed) {
    const auto index = static_cast<std::size_t>(speed) & 3u;
    return std::max(0, skin.main.animationSpeed[index]);
}

ScrollPlan ScrollIntoView(const FieldView& view, board::Move cell, AnimationSpeed speed) {
    const std::int64_t left = view.viewLeft;
    const std::int64_t top = view.viewTop;
    const std::int64_t columns = view.viewColumns;
    const std::int64_t rows = view.viewRows;

    // Signed distances the view must travel: negative moves left or down.
    std::int64_t dx = 0;
    if (cell.x <= left) {
        dx = -(left - cell.x + 1);
    } else if (cell.x >= left + columns - 1) {
        dx = cell.x - left - columns + 2;
    }
    std::int64_t dy = 0;
    if (cell.y >= top) {
        dy = cell.y - top + 1;
    } else if (cell.y <= top - rows + 1) {
        dy = -(top - rows - cell.y + 2);
    }

    ScrollPlan plan;
    FieldView goal = view;
    goal.viewLeft = clamp32(left + dx);
    goal.viewTop = clamp32(top + dy);
    if (speed == AnimationSpeed::None) {
        plan.steps.push_back(goal);
        return plan;
    }
    plan.waitAfterEachStep = true;
    const std::int64_t count = std::max(dx < 0 ? -dx : dx, dy < 0 ? -dy : dy);
    // Each step moves one column while columns remain and one row while rows remain; a plan
    // cut to kMaxScrollSteps first covers the excess of both axes in one jump.
    std::int64_t skip = std::max<std::int64_t>(0, count - kMaxScrollSteps);
    std::int64_t x = left;
    std::int64_t y = top;
    std::int64_t restX = dx;
    std::int64_t restY = dy;
    for (std::int64_t step = 0; step < count; ++step) {
        const std::int64_t advance = step == 0 ? skip + 1 : 1;
        const std::int64_t moveX = sign(restX) * std::min(advance, restX < 0 ? -restX : restX);
        const std::int64_t moveY = sign(restY) * std::min(advance, restY < 0 ? -restY : restY);
        x += moveX;
        y += moveY;
        restX -= moveX;
        restY -= moveY;
        if (step == 0) {
            step += skip;
        }
        FieldView next = view;
        next.viewLeft = clamp32(x);
        next.viewTop = clamp32(y);
        plan.steps.push_back(next);
    }
    return plan;
}

}  // namespace tessarine::ui
