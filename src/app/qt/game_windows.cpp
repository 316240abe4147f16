#include "app/qt/game_windows.h"

#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "app/qt/accelerators.h"
#include "app/qt/startup.h"
#include "engine/engine_sides.h"
#include "skin/skin_load.h"
#include "skin/skin_packages.h"
#include "sound/feedback_sound.h"
#include "ui/options_controls.h"
#include "ui/qt/qt_conversions.h"

namespace tessarine::game {

GameWindows::GameWindows(skin::LoadedSkin& skin, board::Board& board,
                         std::vector<std::filesystem::path> dataFolders, SessionSetup setup,
                         settings::SoundSwitches* sounds, int* optionsPage,
                         sound::SoundPlayer* player, std::filesystem::path championsFile,
                         settings::LastConnection* connection, std::uint16_t netPort,
                         settings::EngineSettings* engines)
    : m_skin(skin),
      m_dataFolders(std::move(dataFolders)),
      m_window(skin),
      m_miniMap(skin, board, &m_window),
      m_field(skin, board, &m_window, setup),
      m_sounds(sounds ? *sounds : m_ownSounds),
      m_optionsPage(optionsPage ? *optionsPage : m_ownOptionsPage),
      m_player(player),
      m_champions(std::move(championsFile)),
      m_tournament(m_field.session(), m_field.gameView(), m_field.gameView(), *this, m_champions),
      m_net(m_field, m_window, skin, m_tournament, connection ? *connection : m_ownConnection,
            netPort) {
    m_field.attachTournament(&m_tournament);
    m_field.session().setSetupListener([this] { settingsChanged(); });
    wire();
    if (engines) {
        m_engineSettings = engines;
    }
    m_engines = std::make_unique<engine::EnginePlayers>(
        m_field.session(), *m_engineSettings,
        engine::EnginePlayers::Hooks{
            [this](std::function<void()> work) { m_field.whenIdle(std::move(work)); },
            [this](const QString& message) { engineGivenUp(message); }});
    m_field.wakeEngine = [this] { return m_engines->wake(); };
    m_field.onOpenEngines = [this] { openEngines(); };
    m_field.onOpenEngineLog = [this] { openEngineLog(); };
    installAccelerators(m_window, m_field);
}

void GameWindows::open() {
    m_field.start();
    m_window.show();
    m_miniMap.show();
    m_window.activateWindow();
    m_field.postCommand(Command::DockMiniMap);
}

void GameWindows::wire() {
    m_window.sceneProvider = [this] {
        ui::MainWindowScene scene;
        const auto& clocks = m_field.session().clocks();
        scene.clockMs = {clocks.clockRead(0), clocks.clockRead(1)};
        if (m_tournament.scoreShown()) {
            scene.score =
                ui::TournamentScore{m_tournament.current().won, m_tournament.current().lost};
        }
        const QRect r = m_field.geometry();
        scene.fieldWindow = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
        return scene;
    };
    m_window.onCommand = [this](std::uint16_t command) {
        m_field.postCommand(static_cast<Command>(command));
    };
    m_window.onMinimised = [this](bool minimised) {
        if (minimised) {
            m_field.session().pauseClocks();
        } else {
            m_field.session().resumeClocks();
        }
    };
    m_window.dockedMiniMapOutline = [this]() -> std::optional<std::pair<QRegion, QPoint>> {
        if (!m_miniMap.docked() || !m_miniMap.isVisible() || !m_skin.miniMapOutline) {
            return std::nullopt;
        }
        return std::pair{ui::toQRegion(*m_skin.miniMapOutline), m_miniMap.pos()};
    };
    m_window.onMoved = [this](QPoint distance) {
        if (m_miniMap.docked()) {
            m_miniMap.move(m_miniMap.pos() + distance);
        }
    };

    m_field.onQuit = [this] { quit(); };
    m_field.onMinimise = [this] { m_window.showMinimized(); };
    m_field.onShowMessage = [this](skin::SkinMessage message, bool shown) {
        m_window.showMessage(message, shown);
    };
    m_field.onClocksChanged = [this] { m_window.clocksChanged(); };
    m_field.onGroupEnabled = [this](std::string_view group, bool enabled) {
        m_window.applyButtons(m_skin.buttons.SetGroupEnabled(group, enabled));
    };
    m_field.onGroupShown = [this](std::string_view group, bool shown) {
        m_window.applyButtons(m_skin.buttons.SetGroupShown(group, shown));
    };
    m_field.onOpenInternetPlay = [this] {
        const net::InternetDialog* open = m_net.dialog();
        m_net.openDialog();
        // A connection made remembers what the player typed.
        if (net::InternetDialog* dialog = m_net.dialog(); dialog && dialog != open) {
            QObject::connect(dialog, &QDialog::finished, &m_window, [this] { settingsChanged(); });
        }
    };
    m_field.onPressButton = [this](Command command) {
        m_window.applyButtons(
            m_skin.buttons.PressButton(static_cast<std::uint16_t>(commandNumber(command))));
    };
    m_field.onMiniMapChanged = [this] { m_miniMap.update(); };
    m_field.onCentreMiniMap = [this](board::Move cell) { m_miniMap.centreOn(cell); };
    m_field.onToggleMiniMap = [this] { m_miniMap.setVisible(!m_miniMap.isVisible()); };
    m_field.onShowMiniMap = [this] { m_miniMap.show(); };
    m_field.onDockMiniMap = [this] { m_miniMap.dock(); };
    m_field.miniMapVisible = [this] { return m_miniMap.isVisible(); };
    m_field.onHideMiniMap = [this] { m_miniMap.hide(); };
    m_field.onFocusMainWindow = [this] {
        m_window.activateWindow();
        m_window.setFocus();
    };
    m_field.onOpenOptions = [this](bool miniMapNote) { openOptions(miniMapNote); };
    m_field.attachSounds(&m_sounds);
    m_field.onPlaySound = [this](sound::SoundEntry entry) {
        if (m_player) {
            m_player->play(entry);
        }
    };
    m_window.onButtonPressed = [this] { windowlessEvent(settings::FeedbackEvent::FB_BUTTON); };
    m_miniMap.onButtonPressed = [this] { windowlessEvent(settings::FeedbackEvent::FB_BUTTON); };

    m_miniMap.onCentreField = [this](board::Move cell) { m_field.centreFieldOn(cell); };
    m_miniMap.onCommand = [this](std::uint16_t command) {
        m_field.postCommand(static_cast<Command>(command));
    };
    m_miniMap.movesMade = [this] { return m_field.session().moves().top() > 0; };
    m_miniMap.onTooltip = [this](const skin::TooltipRequest& request) {
        m_window.tooltip().request(request);
    };
    m_miniMap.tooltipVisible = [this] { return m_window.tooltip().tooltipVisible(); };
}

GameWindows::~GameWindows() {
    m_closing = true;
    m_tournament.stopTournament();
    m_field.session().setSetupListener({});
}

void GameWindows::quit() {
    if (m_quitting) {
        return;
    }
    m_quitting = true;
    m_tournament.stopTournament();
    if (m_net.session().connected()) {
        m_net.session().sayGoodbye();
        QTimer::singleShot(static_cast<int>(net::kGoodbyePauseMs), &m_window, [this] {
            if (!m_hiScores) {
                m_window.close();
            }
        });
        return;
    }
    if (!m_hiScores) {
        m_window.close();
    }
}

void GameWindows::endWithoutQuestions(std::function<void()> ended) {
    if (m_ending) {
        ended();
        return;
    }
    m_ending = true;
    m_quitting = true;
    // Closing: the tournament's hi-scores are not shown, only stored.
    m_closing = true;
    m_tournament.stopTournament();
    if (m_net.session().connected()) {
        m_net.session().sayGoodbye();
        QTimer::singleShot(static_cast<int>(net::kGoodbyePauseMs), &m_window, std::move(ended));
        return;
    }
    ended();
}

void GameWindows::settingsChanged() {
    if (onSettingsChanged) {
        onSettingsChanged();
    }
}

void GameWindows::askPlayerName(std::vector<std::string> names, std::string name) {
    // A restarted tournament first shows the hi-scores of the one that ended.
    if (m_hiScores) {
        m_pendingNameQuestion = [this, names = std::move(names), name = std::move(name)] {
            askPlayerName(names, name);
        };
        return;
    }
    m_nameDialog = std::make_unique<tournament::StartTournamentDialog>(names, name, &m_window);
    m_nameDialog->move(m_window.geometry().center() - m_nameDialog->rect().center());
    QObject::connect(m_nameDialog.get(), &QDialog::finished, &m_window, [this](int result) {
        QMetaObject::invokeMethod(
            &m_window,
            [this, result] {
                const std::unique_ptr<tournament::StartTournamentDialog> dialog =
                    std::move(m_nameDialog);
                m_tournament.nameChosen(result == QDialog::Accepted
                                            ? std::optional<std::string>(dialog->name())
                                            : std::nullopt);
            },
            Qt::QueuedConnection);
    });
    m_nameDialog->show();
}

void GameWindows::showHiScores(std::array<tournament::HiScoreList, 3> lists, int firstTab) {
    if (m_closing) {
        return;
    }
    m_hiScores = std::make_unique<tournament::HiScoreDialog>(lists, firstTab, &m_window);
    m_hiScores->move(m_window.geometry().center() - m_hiScores->rect().center());
    QObject::connect(m_hiScores.get(), &QDialog::finished, &m_window, [this] {
        QMetaObject::invokeMethod(
            &m_window,
            [this] {
                m_hiScores.reset();
                if (m_quitting) {
                    m_window.close();
                } else if (m_pendingNameQuestion) {
                    std::exchange(m_pendingNameQuestion, {})();
                }
            },
            Qt::QueuedConnection);
    });
    m_hiScores->show();
}

// The box comes when the winning frames have been shown, with the champion's sound.
void GameWindows::announceChampion(std::string text) {
    m_field.whenIdle([this, text = std::move(text)] {
        windowlessEvent(settings::FeedbackEvent::FB_CHAMPION);
        m_championBox =
            std::make_unique<QMessageBox>(QMessageBox::Warning, QStringLiteral("New champion"),
                                          QString::fromStdString(text), QMessageBox::Ok, &m_window);
        m_championBox->open();
    });
}

void GameWindows::scoreChanged() {
    m_window.clocksChanged();
}

void GameWindows::syncButtons() {
    m_field.syncButtons();
}

void GameWindows::openEngines() {
    if (m_enginesDialog) {
        m_enginesDialog->raise();
        m_enginesDialog->activateWindow();
        return;
    }
    m_enginesDialog = std::make_unique<engine::EnginesDialog>(*m_engineSettings, &m_window);
    QObject::connect(m_enginesDialog.get(), &QDialog::finished, &m_window,
                     [this](int result) { enginesClosed(result == QDialog::Accepted); });
    m_enginesDialog->open();
}

// A side the engine is now to play and a person played becomes the computer's, so that the
// engine moves when it is that side's turn.
void GameWindows::enginesClosed(bool accepted) {
    // The dialog is in the middle of its own signal: it is deleted afterwards.
    engine::EnginesDialog* dialog = m_enginesDialog.release();
    dialog->deleteLater();
    if (!accepted) {
        return;
    }
    *m_engineSettings = dialog->chosen();
    settingsChanged();
    m_engines->apply(*m_engineSettings);
    for (const Command command :
         engine::commandsForEngineChoice(*m_engineSettings, m_field.session())) {
        m_field.runCommand(command);
    }
}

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

void GameWindows::openEngineLog() {
    if (!m_engineLog) {
        m_engineLog = std::make_unique<engine::EngineLogWindow>(m_engines->log(), &m_window);
        m_engineLog->setGeometry(besideMainWindow(m_window, m_engineLog->size()));
    }
    m_engineLog->show();
    m_engineLog->raise();
}

void GameWindows::engineGivenUp(const QString& message) {
    m_field.syncButtons();
    m_engineMessage = std::make_unique<QMessageBox>(QMessageBox::Warning, QStringLiteral("Engine"),
                                                    message, QMessageBox::Ok, &m_window);
    m_engineMessage->setObjectName(QStringLiteral("EngineGivenUp"));
    m_engineMessage->open();
}

void GameWindows::windowlessEvent(settings::FeedbackEvent event) {
    if (const auto entry = sound::windowlessEventSound(event, m_sounds); entry && m_player) {
        m_player->play(*entry);
    }
}

SessionSetup GameWindows::sessionSetup() {
    const GameSession& session = m_field.session();
    SessionSetup setup;
    setup.playerKinds = {session.playerKind(board::Side::X), session.playerKind(board::Side::O)};
    setup.skill = session.skill();
    setup.options = session.options();
    return setup;
}

void GameWindows::openOptions(bool miniMapNote) {
    m_optionsMiniMapNote = miniMapNote;
    const GameSession& session = m_field.session();
    ui::OptionsStart start;
    start.options = session.options();
    start.sounds = m_sounds;
    start.players = {session.playerKind(board::Side::X), session.playerKind(board::Side::O)};
    start.skill = session.skill();
    start.miniMapShown = miniMapNote;
    start.miniMapDocked = m_miniMap.docked();
    start.skinName = m_skin.CurrentSkinName;
    start.tournamentRuns = session.tournamentRuns();
    start.peerConnected = session.peerConnected();
    start.computersPlaying = session.state() == GameState::Playing &&
                             session.playerKind(board::Side::X) == PlayerKind::Computer &&
                             session.playerKind(board::Side::O) == PlayerKind::Computer;
    m_options =
        std::make_unique<ui::OptionsDialog>(ui::OptionsMode::Normal, m_optionsPage, start,
                                            skin::findSkinPackages(m_dataFolders), &m_window);
    m_options->move(m_window.geometry().center() - m_options->rect().center());
    QObject::connect(m_options.get(), &QDialog::finished, &m_window, [this](int result) {
        // Not deleted inside its own signal: the dialog goes once the event loop is back.
        QMetaObject::invokeMethod(
            &m_window, [this, result] { optionsClosed(result == QDialog::Accepted); },
            Qt::QueuedConnection);
    });
    m_options->show();
}

// The values are taken at once; the commands are posted, to run like the menu's once the
// dialog's command has ended; a new skin first loads, and everything else waits for it.
void GameWindows::optionsClosed(bool accepted) {
    const std::unique_ptr<ui::OptionsDialog> dialog = std::move(m_options);
    if (!accepted) {
        m_field.finishOptions(m_optionsMiniMapNote);
        return;
    }
    const ui::OptionsAccepted chosen = dialog->state().accept();
    if (!chosen.miniMapDocked) {
        m_miniMap.undock();
    }
    GameOptions options = m_field.session().options();
    options.advisor = chosen.advisor;
    options.askNewGame = chosen.askNewGame;
    options.askQuit = chosen.askQuit;
    options.showDanger = chosen.showDanger;
    m_field.session().setOptions(options);
    m_sounds = chosen.sounds;
    settingsChanged();
    auto finish = [this, chosen] {
        m_field.finishOptions(chosen.miniMapShown);
        for (Command command : chosen.commands) {
            m_field.postCommand(command);
        }
    };
    if (!chosen.skinChange || !SkinChange(*chosen.skinChange, [finish](bool) { finish(); })) {
        finish();
    }
}

// The new skin loads on a thread of its own into a copy that carries the numbers a skin may
// leave out, while the status box tells the stages; the windows keep the old skin whole until
// the new one is complete, so a skin that fails leaves nothing half-loaded behind.
bool GameWindows::SkinChange(const std::string& skinName, std::function<void(bool)> done) {
    if (m_change) {
        return false;
    }
    // The field shows the game as it stands before its windows go.
    m_field.finishFrames();
    m_change = std::make_unique<PendingSkinChange>();
    m_change->next = m_skin;
    skin::SkinUnload(m_change->next);
    m_change->done = std::move(done);
    m_change->miniMapAt = m_miniMap.pos();
    m_change->miniMapShown = m_miniMap.isVisible();
    m_window.hide();
    m_miniMap.hide();

    m_status.loadStarted();
    const std::filesystem::path folder = folderHoldingSkin(m_dataFolders, skinName);
    PendingSkinChange* change = m_change.get();
    change->load = std::thread([this, change, skinName, folder] {
        const skin::SkinLoadResult result =
            skin::SkinLoad(change->next, skinName, folder, [this](std::string_view text) {
                QMetaObject::invokeMethod(
                    &m_status, [this, stage = std::string(text)] { m_status.showStatus(stage); },
                    Qt::QueuedConnection);
            });
        QMetaObject::invokeMethod(
            &m_window, [this, result] { finishSkinChange(result); }, Qt::QueuedConnection);
    });
    return true;
}

void GameWindows::finishSkinChange(skin::SkinLoadResult result) {
    const std::unique_ptr<PendingSkinChange> change = std::move(m_change);
    change->load.join();
    m_status.showStatus({});
    const bool loaded = result == skin::SkinLoadResult::Loaded && change->next.SkinComplete;

    std::array<bool, skin::kSkinMessageCount> shown{};
    for (int i = 0; i < skin::kSkinMessageCount; ++i) {
        shown[i] = m_skin.messages[i].shown;
    }
    if (loaded) {
        skin::SkinUnload(m_skin);
        m_skin = std::move(change->next);
        settingsChanged();
    } else {
        skin::SkinUnload(change->next);
    }

    m_field.layOut();
    m_window.applySkin();
    m_miniMap.applySkin();
    m_miniMap.move(change->miniMapAt);
    m_window.centreOnWorkArea();
    m_field.syncButtons();
    for (int i = 0; i < skin::kSkinMessageCount; ++i) {
        m_window.showMessage(static_cast<skin::SkinMessage>(i), shown[i]);
    }
    m_window.show();
    if (change->miniMapShown) {
        m_miniMap.show();
    }
    m_window.activateWindow();
    if (m_miniMap.docked()) {
        m_field.postCommand(Command::DockMiniMap);
    }
    m_window.update();
    if (change->done) {
        change->done(loaded);
    }
}

GameWindows::PendingSkinChange::~PendingSkinChange() {
    if (load.joinable()) {
        load.join();
    }
}

}  // namespace tessarine::game
