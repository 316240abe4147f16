#pragma once

#include <cstdint>
#include <string_view>

#include "vocabulary/commands.h"

namespace tessarine::game {

// Whether a context menu item can be chosen.
enum class ItemState : std::uint8_t { Enabled, Grayed };

// The context menu's items and the skin's button groups. The tournament sets them itself; the
// game session only reports what happened (GameView::report) and the field's presenter turns
// that into items and groups.
class ControlsView {
public:
    virtual ~ControlsView() = default;

    virtual void setMenuItem(Command item, ItemState state) = 0;
    virtual void setGroupEnabled(std::string_view group, bool enabled) = 0;
};

}  // namespace tessarine::game
