#include "ui/context_menu.h"
#include "vocabulary/shown_text.h"

namespace tessarine::ui {

namespace {
constexpr const char* kStartInternetPlay = SHOWN_TEXT("Tessarine", "Start I&nternet play\tF12");
}  // namespace

const char* internetPlayItemText(bool connected) {
    return connected ? SHOWN_TEXT("Tessarine", "Stop I&nternet play\tF12") : kStartInternetPlay;
}

namespace {

using game::Command;

constexpr ContextMenuEntry kContextMenu[] = {
    {Command::Hint, SHOWN_TEXT("Tessarine", "&Hint \tH")},
    {Command::Undo, SHOWN_TEXT("Tessarine", "&Undo move \tbs")},
    {Command::Redo, SHOWN_TEXT("Tessarine", "&Redo move \tIns")},
    {Command::Hint, nullptr},
    {Command::OpponentLastMove, SHOWN_TEXT("Tessarine", "O&pponent's last move\tF3")},
    {Command::OwnLastMove, SHOWN_TEXT("Tessarine", "Your  &last move\tF4")},
    {Command::Hint, nullptr},
    {Command::InternetPlay, kStartInternetPlay},
    {Command::NewGame, SHOWN_TEXT("Tessarine", "&New game\tF2")},
    {Command::SaveGame, SHOWN_TEXT("Tessarine", "&Save game...\tCtrl+S")},
    {Command::OpenGame, SHOWN_TEXT("Tessarine", "Open ga&me...\tCtrl+O")},
    {Command::StartTournament, SHOWN_TEXT("Tessarine", "Start tournament\tF5")},
    {Command::StopTournament, SHOWN_TEXT("Tessarine", "Stop tournament\tF6")},
    {Command::ViewHiScores, SHOWN_TEXT("Tessarine", "View &Hi-Scores\tF7")},
    {Command::CenterMiniMap, SHOWN_TEXT("Tessarine", "&Center minimap\tF8")},
    {Command::Options, SHOWN_TEXT("Tessarine", "&Options \tF9")},
    {Command::Quit, SHOWN_TEXT("Tessarine", "&Quit \tF10")},
    {Command::Engines, SHOWN_TEXT("Tessarine", "&Engines...\tCtrl+E")},
    {Command::EngineLog, SHOWN_TEXT("Tessarine", "Engine lo&g\tCtrl+L")},
    {Command::Hint, nullptr},
    {Command::Help, SHOWN_TEXT("Tessarine", "Hel&p\tF1")},
    {Command::About, SHOWN_TEXT("Tessarine", "&About")},
};

}  // namespace

std::span<const ContextMenuEntry> contextMenuEntries() {
    return kContextMenu;
}

}  // namespace tessarine::ui
