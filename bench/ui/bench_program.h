#pragma once

#include "app/game_core.h"
#include "app/qt/field_window.h"
#include "app/qt/qt_window_thread.h"
#include "app/qt/window_roles.h"
#include "board/board.h"
#include "no_dialogs.h"
#include "skin/loaded_skin.h"
#include "skin/skin_load.h"
#include "ui/qt/main_window.h"
#include "ui/qt/mini_map_window.h"

namespace tessarine::bench {

// A skin loaded from the build's assets for as long as it lives.
struct BenchSkin {
    explicit BenchSkin(const char* name) { skin::SkinLoad(loaded, name, TESSARINE_ASSET_DIR); }
    ~BenchSkin() { skin::SkinUnload(loaded); }
    BenchSkin(const BenchSkin&) = delete;
    BenchSkin& operator=(const BenchSkin&) = delete;

    skin::LoadedSkin loaded;
};

// The program as start-up builds it, without its dialogs: the skin, then the main window, the
// mini map and the field around one game.
struct BenchProgram {
    BenchProgram(const char* skinName, const game::SessionSetup& setup)
        : assets(skinName),
          game(loaded, board, {field, panel, miniMapPanel, dialogs, dialogs, questions, thread},
               setup) {
        field.attach(game.presenter(), game.input(), game.commands());
    }

    void show() {
        window.show();
        miniMap.show();
    }

    BenchSkin assets;  // first: every window is made from it, and it goes last
    skin::LoadedSkin& loaded = assets.loaded;
    board::Board board;
    ui::MainWindow window{loaded};
    ui::MiniMapWindow miniMap{loaded, board, &window};
    game::FieldWindow field{loaded, &window};
    game::MainPanelOf panel{window, loaded};
    game::MiniMapPanelOf miniMapPanel{miniMap};
    game::QuestionBoxes questions{window};
    game::QtWindowThread thread;
    NoDialogs dialogs;
    app::GameCore game;
};

}  // namespace tessarine::bench
