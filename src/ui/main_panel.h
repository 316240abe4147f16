#pragma once

#include <cstdint>
#include <string_view>

#include "vocabulary/commands.h"
#include "vocabulary/skin_message.h"

namespace tessarine::ui {

// The main window's panel around the field: the skin's messages, the clocks and the skin's
// buttons.
class MainPanel {
public:
    virtual ~MainPanel() = default;

    virtual void showMessage(skin::SkinMessage message, bool shown) = 0;
    virtual void drawClock(int index, std::uint32_t milliseconds) = 0;
    virtual void setGroupEnabled(std::string_view group, bool enabled) = 0;
    virtual void setGroupShown(std::string_view group, bool shown) = 0;
    // Presses the skin's buttons bound to the command.
    virtual void pressButton(game::Command command) = 0;
};

}  // namespace tessarine::ui
