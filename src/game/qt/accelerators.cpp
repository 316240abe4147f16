#include "game/qt/accelerators.h"

#include <QShortcut>
#include <utility>

namespace tessarine::game {

namespace {

const std::pair<int, Command> kAccelerators[] = {
    {Qt::Key_F1, Command::Help},
    {Qt::Key_F2, Command::NewGame},
    {Qt::Key_F3, Command::OpponentLastMove},
    {Qt::Key_F4, Command::OwnLastMove},
    {Qt::Key_F5, Command::StartTournament},
    {Qt::Key_F6, Command::StopTournament},
    {Qt::Key_F7, Command::ViewHiScores},
    {Qt::Key_F8, Command::CenterMiniMap},
    {Qt::Key_F9, Command::Options},
    {Qt::Key_F10, Command::Quit},
    {Qt::Key_F12, Command::InternetPlay},
    {Qt::Key_H, Command::Hint},
    {Qt::Key_Backspace, Command::Undo},
    {Qt::Key_Insert, Command::Redo},
    {Qt::Key_Escape, Command::StopComputers},
    {Qt::Key_Up, Command::ScrollUp},
    {Qt::Key_Down, Command::ScrollDown},
    {Qt::Key_Left, Command::ScrollLeft},
    {Qt::Key_Right, Command::ScrollRight},
};

}  // namespace

void installAccelerators(QWidget& mainWindow, FieldWindow& field) {
    for (const auto& [key, command] : kAccelerators) {
        auto* shortcut = new QShortcut(QKeySequence(key), &mainWindow);
        shortcut->setContext(Qt::ApplicationShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &field,
                         [&field, command = command] { field.runCommand(command); });
    }
}

}  // namespace tessarine::game
