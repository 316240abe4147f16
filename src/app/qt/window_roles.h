#pragma once

#include <QWidget>

#include "game/prompter.h"
#include "skin/loaded_skin.h"
#include "ui/main_panel.h"
#include "ui/mini_map_panel.h"
#include "ui/qt/main_window.h"
#include "ui/qt/mini_map_window.h"

namespace tessarine::game {

// The main window as the game's panel: messages, clocks and the skin's buttons.
class MainPanelOf final : public ui::MainPanel {
public:
    MainPanelOf(ui::MainWindow& window, skin::LoadedSkin& skin) : m_window(window), m_skin(skin) {}

    void showMessage(skin::SkinMessage message, bool shown) override;
    void drawClock(int index, std::uint32_t milliseconds) override;
    void setGroupEnabled(std::string_view group, bool enabled) override;
    void setGroupShown(std::string_view group, bool shown) override;
    void pressButton(Command command) override;

private:
    ui::MainWindow& m_window;
    skin::LoadedSkin& m_skin;
};

// The mini map window as the game moves it.
class MiniMapPanelOf final : public ui::MiniMapPanel {
public:
    explicit MiniMapPanelOf(ui::MiniMapWindow& miniMap) : m_miniMap(miniMap) {}

    void repaintMiniMap() override;
    void centreMiniMapOn(board::Move cell) override;
    void showFieldCells(const ui::FieldCells& cells) override;
    void toggleMiniMap() override;
    void showMiniMap() override;
    void dockMiniMap() override;
    bool miniMapShown() const override;
    void hideMiniMap() override;

private:
    ui::MiniMapWindow& m_miniMap;
};

// The game's yes-or-no questions as modal message boxes over the program's window.
class QuestionBoxes final : public Prompter {
public:
    explicit QuestionBoxes(QWidget& parent) : m_parent(parent) {}

    bool askYesNo(Question question) override;

private:
    QWidget& m_parent;
};

}  // namespace tessarine::game
