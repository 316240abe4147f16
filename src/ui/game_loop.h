#pragma once

#include "vocabulary/commands.h"

namespace tessarine::ui {

// Work the field's core leaves for later: commands and the new-game reset queued for the window
// thread, and the computer woken for its turn.
class GameLoop {
public:
    virtual ~GameLoop() = default;

    virtual void postCommand(game::Command command) = 0;
    virtual void postNewGameReset() = 0;
    virtual void wakeComputer() = 0;
    virtual void withdrawComputer() = 0;
};

}  // namespace tessarine::ui
