#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "board/move.h"
#include "skin/geometry.h"
#include "skin/loaded_skin.h"
#include "skin/skin_buttons.h"
#include "ui/mini_map.h"
#include "vocabulary/feedback_event.h"

namespace tessarine::ui {

// What the mini map window knows about itself when an event arrives.
struct MiniMapContext {
    skin::Point pointer;            // client coordinates, signed
    skin::Point screen;             // the pointer on the screen
    skin::Point windowTopLeft;      // the mini map's top-left corner on the screen
    skin::Point mainClientTopLeft;  // the main window's client top-left on the screen
    bool hasCapture = false;
    bool tooltipVisible = false;
    bool visible = true;
    bool leftHeld = false;
    bool overAnotherWindow = false;  // the window under the pointer is not the mini map
    bool movesMade = false;          // at least one move has been made in this game
};

// The outline drawn on the screen while the mini map window is dragged: the skin's mini map
// outline with its window corner at `topLeft`.
struct DragOutline {
    enum class Change : std::uint8_t { Show, Move, Erase };
    Change change = Change::Show;
    skin::Point topLeft;
};

// What the window must do after an event. Nothing here touches a window.
struct MiniMapReaction {
    bool focusMainWindow = false;  // give the main window the focus if it lacks it
    bool takeCapture = false;
    bool releaseCapture = false;
    bool repaintMap = false;  // the view moved: compose the map again
    bool repaintButton = false;
    std::optional<board::Move> centerFieldOn;  // CenterViewOn of the field
    std::optional<std::uint16_t> postCommand;  // to the field window: 40140 or 40150
    bool buttonSound = false;                  // FB_BUTTON raised for no window
    // The pointer feedback for the mini map; when one event raises two (entering the window
    // outside the map area), the later one, which decides the pointer, is kept.
    std::optional<settings::FeedbackEvent> feedback;
    std::vector<skin::TooltipRequest> tooltip;
    std::optional<DragOutline> outline;
    std::optional<skin::Point> moveWindowTo;  // new top-left on the screen, size kept
};

// The mini map's view and pointer handling, from its creation to its destruction. The button's
// pressed and hover flags live with the skin's mini map button.
class MiniMapInput {
public:
    MiniMapView view;
    bool docked = false;  // MiniMapDocked: moves with the main window

    // Creation: the map centred on cell (0, 0).
    void reset(const skin::MiniMapKeys& keys) { view = miniMapCentredOn(keys, {0, 0}); }

    MiniMapReaction leftDown(skin::LoadedSkin& skin, const MiniMapContext& context);
    MiniMapReaction leftUp(skin::LoadedSkin& skin, const MiniMapContext& context);
    MiniMapReaction rightDown(const skin::LoadedSkin& skin, const MiniMapContext& context);
    MiniMapReaction rightUp();
    MiniMapReaction pointerMoved(skin::LoadedSkin& skin, const MiniMapContext& context);

    bool windowDragging() const { return m_windowDrag; }
    bool mapScrolling() const { return m_mapScroll; }

private:
    bool m_windowDrag = false;
    skin::Point m_dragStart;
    skin::Point m_dragLast;
    skin::Point m_outlineTopLeft;
    bool m_mapScroll = false;
    skin::Point m_scrollCell;  // (px div s, py div s) where the right button went down
    MiniMapView m_scrollFrom;
};

// Whether a client pixel lies in the map area; a skin without a map area has none.
bool inMapArea(const skin::LoadedSkin& skin, skin::Point pixel);

}  // namespace tessarine::ui
