#pragma once

#include "board/move.h"
#include "ui/mini_map.h"

namespace tessarine::ui {

// The mini map window as the field's core moves it.
class MiniMapPanel {
public:
    virtual ~MiniMapPanel() = default;

    virtual void repaintMiniMap() = 0;
    virtual void centreMiniMapOn(board::Move cell) = 0;
    // The cells the field shows now: the map frames them and keeps them in sight.
    virtual void showFieldCells(const FieldCells& cells) = 0;
    virtual void toggleMiniMap() = 0;
    virtual void showMiniMap() = 0;
    virtual void dockMiniMap() = 0;
    virtual bool miniMapShown() const = 0;
    virtual void hideMiniMap() = 0;
};

}  // namespace tessarine::ui
