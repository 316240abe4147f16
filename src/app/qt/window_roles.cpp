/*
 * Adapts the game's panel and prompter interfaces to the Qt windows: each override forwards to the
 * main window, the mini map window or a message box. Button changes go through the skin's button
 * set, and the main window then applies whatever that set returns. The clock call ignores its
 * index and time and only tells the window that the clocks changed.
 */
#include "app/qt/window_roles.h"

#include <QMessageBox>

#include "game/window_messages.h"
#include "ui/qt/translated_text.h"

namespace tessarine::game {

void MainPanelOf::showMessage(skin::SkinMessage message, bool shown) {
    m_window.showMessage(message, shown);
}

// The main window reads the clocks from the session when it paints.
void MainPanelOf::drawClock(int, std::uint32_t) {
    m_window.clocksChanged();
}

void MainPanelOf::setGroupEnabled(std::string_view group, bool enabled) {
    // The button set records the change itself and returns what the window must redraw or update.
    m_window.applyButtons(m_skin.buttons.SetGroupEnabled(group, enabled));
}

void MainPanelOf::setGroupShown(std::string_view group, bool shown) {
    m_window.applyButtons(m_skin.buttons.SetGroupShown(group, shown));
}

void MainPanelOf::pressButton(Command command) {
    // The button set knows buttons by the command's number, narrowed to 16 bits.
    m_window.applyButtons(
        m_skin.buttons.PressButton(static_cast<std::uint16_t>(commandNumber(command))));
}

void MiniMapPanelOf::repaintMiniMap() {
    m_miniMap.update();
}

void MiniMapPanelOf::centreMiniMapOn(board::Move cell) {
    m_miniMap.centreOn(cell);
}

void MiniMapPanelOf::showFieldCells(const ui::FieldCells& cells) {
    m_miniMap.showFieldCells(cells);
}

void MiniMapPanelOf::toggleMiniMap() {
    // Toggles from the window's current visibility, so hiding it by any other route is taken into
    // account.
    m_miniMap.setVisible(!m_miniMap.isVisible());
}

void MiniMapPanelOf::showMiniMap() {
    m_miniMap.show();
}

void MiniMapPanelOf::dockMiniMap() {
    m_miniMap.dock();
}

bool MiniMapPanelOf::miniMapShown() const {
    return m_miniMap.isVisible();
}

void MiniMapPanelOf::hideMiniMap() {
    m_miniMap.hide();
}

bool QuestionBoxes::askYesNo(Question question) {
    const QuestionText text = questionText(question);
    // The box sits over the top-level window of the parent; only an explicit Yes returns true, and
    // any other answer returns false.
    return QMessageBox::question(m_parent.window(), ui::translated(text.caption),
                                 ui::translated(text.text),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace tessarine::game
