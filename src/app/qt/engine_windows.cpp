#include "app/qt/engine_windows.h"

#include <QScreen>
#include <algorithm>
#include <utility>

#include "engine/engine_sides.h"
#include "ui/qt/translated_text.h"

namespace tessarine::game {

namespace {

// Where a new tool window keeps the board in sight: below the main window, or to its right,
// shortened or narrowed to the room the screen has there down to a usable size; over the board
// only when the screen has no room beside it.
QRect besideMainWindow(const QWidget& main, QSize size) {
    constexpr int kLeastHeight = 160;
    constexpr int kLeastWidth = 320;
    const QRect frame = main.frameGeometry();
    const QScreen* screen = main.screen();
    if (screen == nullptr) {
        return {frame.bottomLeft(), size};
    }
    const QRect room = screen->availableGeometry();
    const int below = room.bottom() - frame.bottom();
    const int right = room.right() - frame.right();
    QRect place(QPoint(frame.left(), frame.bottom() + 1), size);
    if (below >= kLeastHeight) {
        place.setHeight(std::min(size.height(), below));
    } else if (right >= kLeastWidth) {
        place = QRect(QPoint(frame.right() + 1, frame.top()),
                      QSize(std::min(size.width(), right), size.height()));
    }
    place.moveLeft(std::clamp(place.left(), room.left(),
                              std::max(room.left(), room.right() + 1 - place.width())));
    place.moveTop(std::clamp(place.top(), room.top(),
                             std::max(room.top(), room.bottom() + 1 - place.height())));
    return place;
}

}  // namespace

EngineWindows::EngineWindows(app::GameCore& game, QWidget& window,
                             settings::EngineSettings& settings, std::function<void()> changed)
    : m_game(game),
      m_window(window),
      m_settings(settings),
      m_changed(std::move(changed)),
      m_players(
          game.session(), settings,
          engine::EnginePlayers::Hooks{[this](const QString& message) { givenUp(message); }}) {
    m_game.setEngine(this);
}

EngineWindows::~EngineWindows() {
    m_game.setEngine(nullptr);
}

void EngineWindows::think(const ComputerRequest&, Answer answer) {
    m_players.wake(std::move(answer));
}

void EngineWindows::openDialog() {
    if (m_dialog) {
        m_dialog->raise();
        m_dialog->activateWindow();
        return;
    }
    m_dialog = std::make_unique<engine::EnginesDialog>(m_settings, &m_window);
    QObject::connect(m_dialog.get(), &QDialog::finished, &m_window,
                     [this](int result) { closed(result == QDialog::Accepted); });
    m_dialog->open();
}

// A side the engine is now to play and a person played becomes the computer's, so that the
// engine moves when it is that side's turn.
void EngineWindows::closed(bool accepted) {
    // The dialog is in the middle of its own signal: it is deleted afterwards.
    engine::EnginesDialog* dialog = m_dialog.release();
    dialog->deleteLater();
    if (!accepted) {
        return;
    }
    m_settings = dialog->chosen();
    if (m_changed) {
        m_changed();
    }
    m_players.apply(m_settings);
    for (const Command command : engine::commandsForEngineChoice(m_settings, m_game.session())) {
        m_game.runCommand(command);
    }
}

void EngineWindows::openLog() {
    if (!m_log) {
        m_log = std::make_unique<engine::EngineLogWindow>(m_players.log(), &m_window);
        m_log->setGeometry(besideMainWindow(m_window, m_log->size()));
    }
    m_log->show();
    m_log->raise();
}

void EngineWindows::givenUp(const QString& message) {
    m_game.syncButtons();
    m_message = std::make_unique<QMessageBox>(QMessageBox::Warning,
                                              ui::translated(SHOWN_TEXT("Tessarine", "Engine")),
                                              message, QMessageBox::Ok, &m_window);
    m_message->setObjectName(QStringLiteral("EngineGivenUp"));
    m_message->open();
}

}  // namespace tessarine::game
