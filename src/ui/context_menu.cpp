#include "ui/context_menu.h"

namespace tessarine::ui {

namespace {
constexpr const char* kStartInternetPlay = "Start I&nternet play\tF12";
}  // namespace

const char* internetPlayItemText(bool connected) {
    return connected ? "Stop I&nternet play\tF12" : kStartInternetPlay;
}

namespace {

using game::Command;

constexpr ContextMenuEntry kContextMenu[] = {
    {Command::Hint, "&Hint \tH"},
    {Command::Undo, "&Undo move \tbs"},
    {Command::Redo, "&Redo move \tIns"},
    {Command::Hint, nullptr},
    {Command::OpponentLastMove, "O&pponent's last move\tF3"},
    {Command::OwnLastMove, "Your  &last move\tF4"},
    {Command::Hint, nullptr},
    {Command::InternetPlay, kStartInternetPlay},
    {Command::NewGame, "&New game\tF2"},
    {Command::SaveGame, "&Save game...\tCtrl+S"},
    {Command::OpenGame, "Open ga&me...\tCtrl+O"},
    {Command::StartTournament, "Start tournament\tF5"},
    {Command::StopTournament, "Stop tournament\tF6"},
    {Command::ViewHiScores, "View &Hi-Scores\tF7"},
    {Command::CenterMiniMap, "&Center minimap\tF8"},
    {Command::Options, "&Options \tF9"},
    {Command::Quit, "&Quit \tF10"},
    {Command::Engines, "&Engines...\tCtrl+E"},
    {Command::EngineLog, "Engine lo&g\tCtrl+L"},
    {Command::Hint, nullptr},
    {Command::Help, "Hel&p\tF1"},
    {Command::About, "&About"},
};

}  // namespace

std::span<const ContextMenuEntry> contextMenuEntries() {
    return kContextMenu;
}

}  // namespace tessarine::ui
