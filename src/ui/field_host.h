#pragma once

#include "ui/field_surface.h"
#include "ui/game_loop.h"
#include "ui/main_panel.h"
#include "ui/mini_map_panel.h"
#include "ui/program_control.h"
#include "ui/program_windows.h"

namespace tessarine::ui {

// The windows around the field by the roles the commands reach them in. Each role is a small
// interface that a window or a tiny adapter implements; nothing here decides a rule.
struct FieldHost {
    FieldSurface& surface;
    MainPanel& panel;
    MiniMapPanel& miniMap;
    GameLoop& loop;
    ProgramWindows& windows;
    ProgramControl& control;
};

}  // namespace tessarine::ui
