#pragma once

#include <map>

#include "game/controls_view.h"
#include "vocabulary/commands.h"

namespace tessarine::ui {

// The states the game gave the context menu's items; an item never set is enabled.
class MenuStates {
public:
    void set(game::Command item, game::ItemState state) { m_states[item] = state; }
    bool grayed(game::Command item) const {
        const auto it = m_states.find(item);
        return it != m_states.end() && it->second == game::ItemState::Grayed;
    }

private:
    std::map<game::Command, game::ItemState> m_states;
};

}  // namespace tessarine::ui
