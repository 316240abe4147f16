/*
 * Turns mouse events on the mini map window into reactions for the window code to carry out,
 * keeping state between events for a window drag (left press outside the button and the map area)
 * and a map scroll (right press in the map area). The button's pressed and hot flags are written
 * on the skin's button, which the composer reads to pick its image. Down events start a mode,
 * pointerMoved advances it and up events end it; a left press inside the map area starts no mode,
 * and the field is centred from pointerMoved while the button is held and from leftUp.
 */
#include "ui/mini_map_input.h"

#include "ui/picture_copy.h"
#include "vocabulary/commands.h"

namespace tessarine::ui {

namespace {

using settings::FeedbackEvent;

bool inButton(const skin::LoadedSkin& skin, skin::Point pixel) {
    const auto& shape = skin.buttons.miniMap.shape;
    return shape && shape->contains(pixel.x, pixel.y);
}

skin::TooltipRequest hideTip() {
    return {skin::TooltipRequest::Kind::Hide, {}, {}};
}

// Division rounding toward negative infinity, needed because a captured pointer can lie left of or
// above the window. Example: floorDiv(-1, 4): q is 0, the remainder -1 is non-zero and the signs
// differ, so the result is -1.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

skin::Point offsetBy(skin::Point p, std::int64_t dx, std::int64_t dy) {
    return {clamp32(p.x + dx), clamp32(p.y + dy)};
}

}  // namespace

bool inMapArea(const skin::LoadedSkin& skin, skin::Point pixel) {
    return skin.miniMapArea && skin.miniMapArea->contains(pixel.x, pixel.y);
}

MiniMapReaction MiniMapInput::leftDown(skin::LoadedSkin& skin, const MiniMapContext& context) {
    MiniMapReaction reaction;
    reaction.focusMainWindow = true;
    if (inButton(skin, context.pointer)) {
        skin.buttons.miniMap.pressed = true;
        reaction.tooltip.push_back(hideTip());
        reaction.repaintButton = true;
    } else if (!inMapArea(skin, context.pointer)) {
        // Both drag origins start at the same screen point: m_dragStart for the final move,
        // m_dragLast for the outline's steps.
        m_windowDrag = true;
        reaction.feedback = FeedbackEvent::FB_DRAG;
        m_outlineTopLeft = context.windowTopLeft;
        reaction.outline = DragOutline{DragOutline::Change::Show, m_outlineTopLeft};
        m_dragStart = context.screen;
        m_dragLast = context.screen;
    }
    return reaction;
}

MiniMapReaction MiniMapInput::leftUp(skin::LoadedSkin& skin, const MiniMapContext& context) {
    MiniMapReaction reaction;
    skin::MiniMapButton& button = skin.buttons.miniMap;
    if (button.pressed) {
        button.pressed = false;
        // Releasing away from the button cancels the press without posting the toggle.
        if (inButton(skin, context.pointer)) {
            if (button.hot) {
                reaction.tooltip.push_back(hideTip());
            }
            button.hot = false;
            reaction.postCommand = static_cast<std::uint16_t>(game::Command::ToggleMiniMap);
            reaction.buttonSound = true;
        }
        reaction.repaintButton = true;
    } else if (m_windowDrag) {
        m_windowDrag = false;
        reaction.outline = DragOutline{DragOutline::Change::Erase, m_outlineTopLeft};
        reaction.feedback = FeedbackEvent::FB_NORMAL;
        // The window moves by the total pointer travel since leftDown: a window at (100, 50)
        // dragged from (120, 60) to (150, 40) lands at (130, 30).
        const skin::Point moved =
            offsetBy(context.windowTopLeft, std::int64_t{context.screen.x} - m_dragStart.x,
                     std::int64_t{context.screen.y} - m_dragStart.y);
        reaction.moveWindowTo = moved;
        // If the dock test accepts the new position, docking is left to the posted command;
        // otherwise the window is marked undocked.
        if (dockTest(skin.miniMap, moved, context.mainClientTopLeft)) {
            reaction.postCommand = static_cast<std::uint16_t>(game::Command::DockMiniMap);
        } else {
            docked = false;
        }
    } else {
        reaction.centerFieldOn = miniMapPixelCell(skin.miniMap, view, context.pointer);
    }
    return reaction;
}

MiniMapReaction MiniMapInput::rightDown(const skin::LoadedSkin& skin,
                                        const MiniMapContext& context) {
    MiniMapReaction reaction;
    reaction.focusMainWindow = true;
    const std::int32_t s = skin.miniMap.size;
    // The grabbed cell is recorded even before any move is made, but scrolling starts only once
    // one has been.
    if (!inMapArea(skin, context.pointer) || s <= 0) {
        return reaction;
    }
    if (context.movesMade) {
        m_mapScroll = true;
        reaction.feedback = FeedbackEvent::FB_MAP_DRAG;
    }
    m_scrollCell = {clamp32(floorDiv(context.pointer.x, s)),
                    clamp32(floorDiv(context.pointer.y, s))};
    m_scrollFrom = view;
    return reaction;
}

MiniMapReaction MiniMapInput::rightUp() {
    MiniMapReaction reaction;
    m_mapScroll = false;
    reaction.feedback = FeedbackEvent::FB_MAP_NORMAL;
    return reaction;
}

MiniMapReaction MiniMapInput::pointerMoved(skin::LoadedSkin& skin, const MiniMapContext& context) {
    MiniMapReaction reaction;
    skin::MiniMapButton& button = skin.buttons.miniMap;
    const skin::Point p = context.pointer;
    bool hasCapture = context.hasCapture;
    // The window takes the capture on the first move over it. If this event also lies outside the
    // map area, FB_MAP_NORMAL below replaces FB_REFRESH, so the later feedback is kept.
    if (!hasCapture) {
        reaction.takeCapture = true;
        reaction.feedback = FeedbackEvent::FB_REFRESH;
        hasCapture = true;
    }
    if (!inMapArea(skin, p)) {
        m_mapScroll = false;
        reaction.feedback = FeedbackEvent::FB_MAP_NORMAL;
    }
    // Capture is released when the pointer is over another window, except during a drag or while
    // the left button is held.
    if (context.overAnotherWindow && !m_windowDrag && !context.leftHeld) {
        reaction.releaseCapture = true;
        hasCapture = false;
    }
    const std::int32_t s = skin.miniMap.size;
    if (m_mapScroll && s > 0) {
        // The map follows the pointer: the cell grabbed stays under it.
        const MiniMapView before = view;
        // Keeps the grabbed cell under the pointer. Grabbed column 5 with mapLeft 10 is board
        // column 15; at pixel column 7 mapLeft becomes 8, and 8 + 7 = 15. Rows run the other way:
        // grabbed row 3 with mapTop 20 is board row 17; at row 5 mapTop becomes 22, and 22 - 5 =
        // 17.
        view.mapLeft =
            clamp32(std::int64_t{m_scrollFrom.mapLeft} + m_scrollCell.x - floorDiv(p.x, s));
        view.mapTop = clamp32(floorDiv(p.y, s) + m_scrollFrom.mapTop - m_scrollCell.y);
        reaction.repaintMap = view != before;
    }
    if (!m_windowDrag && !m_mapScroll) {
        if (inButton(skin, p) && context.visible) {
            if (!button.hot) {
                button.hot = true;
                reaction.repaintButton = true;
            }
            // The tip shows only when none is up, the button is not pressed and the capture
            // survived the release check above; it sits 10 pixels right of and 15 below the
            // pointer.
            if (!context.tooltipVisible && !button.pressed && hasCapture) {
                reaction.tooltip.push_back({skin::TooltipRequest::Kind::Show, button.toolTip,
                                            offsetBy(context.screen, 10, 15)});
            }
        } else {
            if (button.hot) {
                button.hot = false;
                reaction.repaintButton = true;
            }
            reaction.tooltip.push_back(hideTip());
        }
    }
    if (!button.pressed) {
        if (m_windowDrag) {
            // The outline moves by the step since the previous move, while leftUp moves the window
            // by the total since the drag began.
            m_outlineTopLeft =
                offsetBy(m_outlineTopLeft, std::int64_t{context.screen.x} - m_dragLast.x,
                         std::int64_t{context.screen.y} - m_dragLast.y);
            m_dragLast = context.screen;
            reaction.outline = DragOutline{DragOutline::Change::Move, m_outlineTopLeft};
        } else if (context.leftHeld) {
            reaction.centerFieldOn = miniMapPixelCell(skin.miniMap, view, p);
        }
    }
    return reaction;
}

}  // namespace tessarine::ui
