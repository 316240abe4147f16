#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "board/board.h"
#include "game/qt/field_window.h"
#include "skin/loaded_skin.h"
#include "ui/qt/main_window.h"
#include "ui/qt/mini_map_window.h"

namespace tessarine::game {

// The program's windows for one skin: the main window, the mini map it owns and the field inside
// it, wired together through command numbers and drawing requests only.
class GameWindows {
public:
    // Skins for a change are looked for in `dataFolders`, in order.
    GameWindows(skin::LoadedSkin& skin, board::Board& board,
                std::vector<std::filesystem::path> dataFolders);

    // Starts the game and shows the windows, the mini map docked.
    void open();

    // Replaces the skin while the program runs; the game goes on, the messages shown stay shown.
    // Returns false, and goes back to the old skin, when the new one does not load completely.
    bool SkinChange(const std::string& skinName);

    ui::MainWindow& mainWindow() { return m_window; }
    ui::MiniMapWindow& miniMap() { return m_miniMap; }
    FieldWindow& field() { return m_field; }

private:
    void wire();
    void applyShapes();

    skin::LoadedSkin& m_skin;
    std::vector<std::filesystem::path> m_dataFolders;
    ui::MainWindow m_window;
    ui::MiniMapWindow m_miniMap;
    FieldWindow m_field;
};

}  // namespace tessarine::game
