/*
 * Builds the program's windows around app::GameCore and wires them to it by callbacks and command
 * numbers. It also carries out the roles the core and the tournament call back through: dialogs,
 * the program's end and skin changes. It drives a single-shot clock timer that re-arms itself for
 * each redraw. Dialogs are held in unique_ptrs and destroyed through queued calls once their
 * finished signal has returned. A skin change loads on its own thread into PendingSkinChange, and
 * finishSkinChange swaps the new skin in or drops it on the window thread.
 */
#include "app/qt/game_windows.h"

#include <QAbstractButton>
#include <QTimer>
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "app/options_policy.h"
#include "app/qt/accelerators.h"
#include "app/qt/freed_memory.h"
#include "app/qt/help_windows.h"
#include "app/qt/startup.h"
#include "game/window_messages.h"
#include "records/qt/record_files.h"
#include "skin/skin_load.h"
#include "skin/skin_packages.h"
#include "sound/feedback_sound.h"
#include "ui/options_controls.h"
#include "ui/qt/qt_conversions.h"
#include "ui/qt/translated_text.h"
#include "ui/window_wakeups.h"

namespace tessarine::game {

// Members are built in declaration order, so everything passed to a later member already exists.
// For example, m_core gets m_thread and the adapters, m_tournament gets m_core's session, and
// m_net gets m_tournament and m_ownConnection. *this is handed to the core twice, as
// ProgramWindows and as ProgramControl. A null sounds, optionsPage, connection or engines pointer
// falls back to the member copy this object owns.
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
      m_field(skin, &m_window),
      m_panel(m_window, skin),
      m_miniMapPanel(m_miniMap),
      m_questions(m_window),
      m_core(skin, board, {m_field, m_panel, m_miniMapPanel, *this, *this, m_questions, m_thread},
             setup),
      m_sounds(sounds ? *sounds : m_ownSounds),
      m_optionsPage(optionsPage ? *optionsPage : m_ownOptionsPage),
      m_player(player),
      m_champions(std::move(championsFile)),
      m_tournament(m_core.session(), m_core.gameView(), m_core.gameView(), *this, m_champions),
      m_net(m_core, m_field, m_window, skin, m_tournament,
            connection ? *connection : m_ownConnection, netPort),
      m_engines(m_core, m_window, engines ? *engines : m_ownEngineSettings,
                [this] { settingsChanged(); }) {
    // Only once every member exists is the field tied to the core's presenter, input and commands,
    // and the callbacks are wired after that.
    m_field.attach(m_core.presenter(), m_core.input(), m_core.commands());
    m_core.attachTournament(&m_tournament);
    m_core.attachSounds(&m_sounds, m_player);
    // Any change the session makes to who plays, the skill or the options reaches
    // onSettingsChanged through settingsChanged.
    m_core.session().setSetupListener([this] { settingsChanged(); });
    wire();
    installAccelerators(m_window, m_core.commands());
}

// The core starts first, so the clocks have a state before the first redraw is scheduled.
void GameWindows::open() {
    m_core.start();
    scheduleClockRedraw();
    // The placement is worked out before the window shows, and the mini map is placed from it only
    // after the main window is visible.
    const ui::MainWindowPlacement placement = m_window.centreOnWorkArea();
    m_window.show();
    placeMiniMap(placement, true);
    m_window.activateWindow();
}

// The mini map docks where the skin docks it if the screen has room, else it goes beside the
// main window undocked, or stays hidden where there is no room for it.
void GameWindows::placeMiniMap(const ui::MainWindowPlacement& placement, bool shown) {
    // Remembered so that a later skin change knows whether the screen, rather than the player,
    // moved or hid the map.
    m_miniMapFit = placement.miniMap;
    switch (placement.miniMap) {
        case ui::MiniMapPlace::Docked:
            if (shown) {
                m_miniMap.show();
            }
            // Docking is posted as a command rather than done here, so it runs through the
            // dispatcher from the event loop like the menu's Dock command.
            m_core.postCommand(Command::DockMiniMap);
            break;
        case ui::MiniMapPlace::Beside:
            // The map is moved to its corner before it is shown, so it never appears at its old
            // place.
            m_miniMap.undockTo(placement.miniMapCorner);
            if (shown) {
                m_miniMap.show();
            }
            break;
        case ui::MiniMapPlace::Hidden:
            // Hidden only undocks the map; it is never shown here.
            m_miniMap.undock();
            break;
    }
}

// The main window and the mini map hand in command numbers and read what they draw.
void GameWindows::wire() {
    // The scene is rebuilt from current values on each request: both clocks, the tournament score
    // only while it is shown, and the field's rectangle as left, top, right, bottom. For example,
    // a field at (10, 20) of size 300×200 gives {10, 20, 310, 220}.
    m_window.sceneProvider = [this] {
        ui::MainWindowScene scene;
        const auto& clocks = std::as_const(m_core.session()).clocks();
        scene.clockMs = {clocks.clockRead(0), clocks.clockRead(1)};
        if (m_tournament.scoreShown()) {
            scene.score =
                ui::TournamentScore{m_tournament.current().won, m_tournament.current().lost};
        }
        const QRect r = m_field.geometry();
        scene.fieldWindow = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
        return scene;
    };
    // Button numbers are cast to Command and posted, not run, so they execute from the event loop
    // after the current event has returned.
    m_window.onCommand = [this](std::uint16_t command) {
        m_core.postCommand(static_cast<Command>(command));
    };
    m_window.onMinimised = [this](bool minimised) {
        if (minimised) {
            m_core.session().pauseClocks();
        } else {
            m_core.session().resumeClocks();
        }
    };
    m_window.dockedMiniMapOutline = [this]() -> std::optional<std::pair<QRegion, QPoint>> {
        // Nothing is returned unless the map is docked, visible and the skin defines an outline.
        // The region is paired with the map's current position.
        if (!m_miniMap.docked() || !m_miniMap.isVisible() || !m_skin.miniMapOutline) {
            return std::nullopt;
        }
        return std::pair{ui::toQRegion(*m_skin.miniMapOutline), m_miniMap.pos()};
    };
    m_window.onMoved = [this](QPoint distance) {
        // A docked map follows the main window by the same distance the window moved; an undocked
        // one stays where it is.
        if (m_miniMap.docked()) {
            m_miniMap.move(m_miniMap.pos() + distance);
        }
    };
    m_window.onButtonPressed = [this] { windowlessEvent(settings::FeedbackEvent::FB_BUTTON); };
    m_miniMap.onButtonPressed = [this] { windowlessEvent(settings::FeedbackEvent::FB_BUTTON); };
    m_miniMap.onCentreField = [this](board::Move cell) { m_core.centreFieldOn(cell); };
    m_miniMap.onCommand = [this](std::uint16_t command) {
        m_core.postCommand(static_cast<Command>(command));
    };
    // True once the move stack holds at least one move.
    m_miniMap.movesMade = [this] { return m_core.session().moves().top() > 0; };
    m_miniMap.onTooltip = [this](const skin::TooltipRequest& request) {
        m_window.tooltip().request(request);
    };
    m_miniMap.tooltipVisible = [this] { return m_window.tooltip().tooltipVisible(); };
    // Single shot because each timeout re-arms through scheduleClockRedraw with a fresh wait.
    m_clockTimer.setSingleShot(true);
    // Woken just after the digits change, not up to 5 % early as a coarse timer may be.
    m_clockTimer.setTimerType(Qt::PreciseTimer);
    // The timer's context is m_field, so the connection is dropped if the field goes first.
    QObject::connect(&m_clockTimer, &QTimer::timeout, &m_field, [this] {
        m_window.clocksChanged();
        scheduleClockRedraw();
    });
    // Any change to the session's clocks re-arms or stops the timer at once, instead of waiting
    // for the next timeout.
    m_core.session().setClockListener([this] { scheduleClockRedraw(); });
    m_window.onSightChanged = [this] {
        // A window that comes back into view shows the clocks as they read now.
        if (m_window.sight() == ui::WindowSight::Seen) {
            m_window.clocksChanged();
        }
        scheduleClockRedraw();
    };
}

void GameWindows::scheduleClockRedraw() {
    // An empty wait means no clock needs redrawing for now, so the timer is stopped rather than
    // left to fire.
    const auto wait =
        ui::msUntilClocksRedraw(std::as_const(m_core.session()).clocks(), m_window.sight());
    if (wait) {
        m_clockTimer.start(static_cast<int>(*wait));
    } else {
        m_clockTimer.stop();
    }
}

GameWindows::~GameWindows() {
    // The quit sequence is told first. The listeners capture this and are then cleared, so nothing
    // calls back into this object while m_core and m_window, which are destroyed after this body,
    // are still going.
    m_quit.windowsGoing();
    m_core.session().setSetupListener({});
    m_core.session().setClockListener({});
    m_window.onSightChanged = {};
}

// --- the program's end ---

void GameWindows::quitSoon() {
    // The quit waits timer::QuitPauseMs in the event loop, and the call is dropped if m_field is
    // destroyed meanwhile.
    QTimer::singleShot(timer::QuitPauseMs, &m_field, [this] { quit(); });
}

bool GameWindows::peerConnected() {
    return m_net.session().connected();
}

void GameWindows::sayGoodbye() {
    m_net.session().sayGoodbye();
}

void GameWindows::afterGoodbye(std::function<void()> then) {
    // The pause lets the goodbye leave before `then` runs; the call is dropped if m_window is
    // gone.
    QTimer::singleShot(static_cast<int>(net::kGoodbyePauseMs), &m_window, std::move(then));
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
    // The finished signal is handled through a queued call, so the dialog is not deleted inside
    // its own signal. Moving it into a local leaves m_nameDialog null before nameChosen runs, and
    // the dialog is deleted when the lambda ends. A rejected dialog gives nullopt.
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
    // Nothing opens while the quit sequence says the hi-scores are not to be shown.
    if (!m_quit.showsHiScores()) {
        return;
    }
    m_hiScores = std::make_unique<tournament::HiScoreDialog>(lists, firstTab, &m_window);
    m_hiScores->move(m_window.geometry().center() - m_hiScores->rect().center());
    QObject::connect(m_hiScores.get(), &QDialog::finished, &m_window, [this] {
        QMetaObject::invokeMethod(
            &m_window,
            [this] {
                m_hiScores.reset();
                // The quit sequence hears of the close first; the pending name question runs only
                // if that returns false. std::exchange empties the slot before the call, so the
                // replayed askPlayerName can store a new one.
                if (!m_quit.hiScoresClosed() && m_pendingNameQuestion) {
                    std::exchange(m_pendingNameQuestion, {})();
                }
            },
            Qt::QueuedConnection);
    });
    m_hiScores->show();
}

// The box comes when the winning frames have been shown, with the champion's sound.
void GameWindows::announceChampion(std::string text) {
    // whenIdle holds the box until the field's frames end and no question is open. The sound plays
    // just before the box appears, and open() does not block the event loop.
    m_core.whenIdle([this, text = std::move(text)] {
        windowlessEvent(settings::FeedbackEvent::FB_CHAMPION);
        m_championBox = std::make_unique<QMessageBox>(
            QMessageBox::Warning, ui::translated(SHOWN_TEXT("Tessarine", "New champion")),
            QString::fromStdString(text), QMessageBox::Ok, &m_window);
        m_championBox->open();
    });
}

void GameWindows::scoreChanged() {
    m_window.clocksChanged();
}

void GameWindows::syncButtons() {
    m_core.syncButtons();
}

void GameWindows::windowlessEvent(settings::FeedbackEvent event) {
    // Plays nothing when the switches give no sound for the event or no player was given.
    if (const auto entry = sound::windowlessEventSound(event, m_sounds); entry && m_player) {
        m_player->play(*entry);
    }
}

SessionSetup GameWindows::sessionSetup() {
    const GameSession& session = m_core.session();
    SessionSetup setup;
    setup.playerKinds = {session.playerKind(board::Side::X), session.playerKind(board::Side::O)};
    setup.skill = session.skill();
    setup.options = session.options();
    return setup;
}

// --- ui::ProgramWindows and ui::ProgramControl ---

void GameWindows::showHelp() {
    showHelpWindow(&m_window);
}

void GameWindows::showAbout() {
    showAboutBox(&m_window);
}

void GameWindows::openInternetPlay() {
    // The dialog pointer is taken before opening. finished is connected only when openDialog
    // created a new dialog, so an already open one is never connected twice.
    const net::InternetDialog* open = m_net.dialog();
    m_net.openDialog();
    // A connection made remembers what the player typed.
    if (net::InternetDialog* dialog = m_net.dialog(); dialog && dialog != open) {
        QObject::connect(dialog, &QDialog::finished, &m_window, [this] { settingsChanged(); });
    }
}

void GameWindows::saveGameRecord(std::string text) {
    records::saveRecordAs(&m_window, std::move(text));
}

void GameWindows::openGameRecord() {
    records::chooseRecord(&m_window,
                          [this](std::string text) { m_core.commands().loadRecord(text); });
}

void GameWindows::showRecordProblem(std::string_view text) {
    records::showRecordMessage(&m_window,
                               QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void GameWindows::focusMainWindow() {
    m_window.activateWindow();
    m_window.setFocus();
}

void GameWindows::openOptions(bool miniMapNote) {
    // Kept so that a cancelled dialog can finish the Options command with the same note it opened
    // with.
    m_optionsMiniMapNote = miniMapNote;
    m_options = std::make_unique<ui::OptionsDialog>(
        ui::OptionsMode::Normal, m_optionsPage,
        app::optionsStart(m_core.session(), m_sounds, miniMapNote, m_miniMap.docked(),
                          m_skin.CurrentSkinName),
        skin::findSkinPackages(m_dataFolders), &m_window);
    m_options->move(m_window.geometry().center() - m_options->rect().center());
    connectHelpButton(qobject_cast<QAbstractButton*>(m_options->control(ui::options_id::Help)),
                      m_options.get(), HelpPage::Options);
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
    // The dialog is moved out and is destroyed when this function returns, whichever path it
    // takes.
    const std::unique_ptr<ui::OptionsDialog> dialog = std::move(m_options);
    if (!accepted) {
        m_core.finishOptions(m_optionsMiniMapNote);
        return;
    }
    const ui::OptionsAccepted chosen = dialog->state().accept();
    if (!chosen.miniMapDocked) {
        m_miniMap.undock();
    }
    // The accepted choices are merged into a copy of the session's options, so options the dialog
    // does not cover keep their values.
    GameOptions options = m_core.session().options();
    app::takeAcceptedOptions(chosen, options);
    m_core.session().setOptions(options);
    m_sounds = chosen.sounds;
    settingsChanged();
    auto finish = [this, chosen] {
        m_core.finishOptions(chosen.miniMapShown);
        for (Command command : chosen.commands) {
            m_core.postCommand(command);
        }
    };
    // finish runs now when there is no skin change, or when SkinChange refuses because a change is
    // already loading. Otherwise it runs after the load, whether the new skin was taken or not,
    // since the bool is ignored.
    if (!chosen.skinChange || !SkinChange(*chosen.skinChange, [finish](bool) { finish(); })) {
        finish();
    }
}

// The new skin loads on a thread of its own into a copy that carries the numbers a skin may
// leave out, while the status box tells the stages; the windows keep the old skin whole until
// the new one is complete, so a skin that fails leaves nothing half-loaded behind.
bool GameWindows::SkinChange(const std::string& skinName, std::function<void(bool)> done) {
    // Only one change at a time: a second request while loading does nothing and returns false.
    if (m_change) {
        return false;
    }
    // The field shows the game as it stands before its windows go.
    m_core.finishFrames();
    m_change = std::make_unique<PendingSkinChange>();
    m_change->next = m_skin;
    skin::SkinUnload(m_change->next);
    m_change->done = std::move(done);
    // The map's position and visibility are recorded before both windows hide, because
    // finishSkinChange restores them.
    m_change->miniMapAt = m_miniMap.pos();
    m_change->miniMapShown = m_miniMap.isVisible();
    m_window.hide();
    m_miniMap.hide();

    m_status.loadStarted();
    const std::filesystem::path folder = skin::folderHoldingSkin(m_dataFolders, skinName);
    // The thread uses only this raw pointer. m_change keeps the object alive until
    // finishSkinChange, which joins the thread before anything else.
    PendingSkinChange* change = m_change.get();
    change->load = std::thread([this, change, skinName, folder] {
        const skin::SkinLoadResult result =
            skin::SkinLoad(change->next, skinName, folder, [this](std::string_view text) {
                QMetaObject::invokeMethod(
                    &m_status, [this, stage = std::string(text)] { m_status.showStatus(stage); },
                    Qt::QueuedConnection);
            });
        // The result is posted to the window thread, where the swap happens; the thread ends right
        // after this call.
        QMetaObject::invokeMethod(
            &m_window, [this, result] { finishSkinChange(result); }, Qt::QueuedConnection);
    });
    return true;
}

void GameWindows::finishSkinChange(skin::SkinLoadResult result) {
    // m_change is empty from here on, so a `done` callback that starts another change is accepted.
    const std::unique_ptr<PendingSkinChange> change = std::move(m_change);
    change->load.join();
    m_status.showStatus({});
    // The new skin is taken only if the load succeeded and the skin reports itself complete.
    const bool loaded = result == skin::SkinLoadResult::Loaded && change->next.SkinComplete;

    // Which messages are shown is read from the old skin before the swap, and each is shown again
    // on whichever skin stays.
    std::array<bool, skin::kSkinMessageCount> shown{};
    for (int i = 0; i < skin::kSkinMessageCount; ++i) {
        shown[i] = m_skin.messages[i].shown;
    }
    if (loaded) {
        // The old skin's pictures are freed before the new skin replaces it.
        skin::SkinUnload(m_skin);
        m_skin = std::move(change->next);
        settingsChanged();
    } else {
        // A failed or incomplete skin is freed, and the old one stays in use unchanged.
        skin::SkinUnload(change->next);
    }

    m_core.layOut();
    m_field.layOut();
    m_window.applySkin();
    m_miniMap.applySkin();
    // A map the screen made us undock or hide is placed afresh, as a docked one is.
    const bool docked = m_miniMap.docked() || m_miniMapFit != ui::MiniMapPlace::Docked;
    const bool miniMapShown = change->miniMapShown || m_miniMapFit == ui::MiniMapPlace::Hidden;
    // The recorded position is restored first, and placeMiniMap may then move it again.
    m_miniMap.move(change->miniMapAt);
    const ui::MainWindowPlacement placement = m_window.centreOnWorkArea();
    m_core.syncButtons();
    for (int i = 0; i < skin::kSkinMessageCount; ++i) {
        m_window.showMessage(static_cast<skin::SkinMessage>(i), shown[i]);
    }
    m_window.show();
    if (docked) {
        placeMiniMap(placement, miniMapShown);
    } else if (change->miniMapShown) {
        m_miniMap.show();
    }
    m_window.activateWindow();
    m_window.update();
    // The skin that went and the pictures composed from it are freed by now.
    returnFreedMemory();
    if (change->done) {
        // `done` learns whether the new skin was taken.
        change->done(loaded);
    }
}

GameWindows::PendingSkinChange::~PendingSkinChange() {
    // Joins when the change is destroyed while still loading, for example when the windows close
    // mid-load.
    if (load.joinable()) {
        load.join();
    }
}

}  // namespace tessarine::game
