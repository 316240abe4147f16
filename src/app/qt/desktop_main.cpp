// The program's window side (app/launch loads it): start-up, the event loop and shutdown.

#include <QApplication>
#include <QIcon>
#include <QSessionManager>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/random_source.h"
#include "app/desktop_entry.h"
#include "app/early_skin_load.h"
#include "app/qt/game_windows.h"
#include "app/qt/settings_autosave.h"
#include "app/qt/startup.h"
#include "app/qt/termination_signals.h"
#include "app/qt/translations.h"
#include "board/board.h"
#include "net/net_role.h"
#include "settings/registry_file_store.h"
#include "settings/settings_saver.h"
#include "settings/stored_settings.h"
#include "skin/loaded_skin.h"
#include "skin/skin_load.h"
#include "sound/sdl/background_sound_player.h"
#include "sound/sound_bank.h"

namespace {

// The network port, normally the game's own; TESSARINE_NET_PORT moves it, so that copies started
// by tests do not meet a game played on the same machine.
std::uint16_t netPort() {
    bool ok = false;
    const int port = qEnvironmentVariableIntValue("TESSARINE_NET_PORT", &ok);
    return ok && port > 0 && port < 65536 ? static_cast<std::uint16_t>(port)
                                          : tessarine::net::kNetPort;
}

// Shaped windows, moving windows and pointer grabs need X11; under Wayland the program runs
// through XWayland unless another platform was asked for.
void preferX11() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
}

// The installed menu entry and icon carry the application's id; the desktop matches the windows
// to them by it, and the icon theme gives the windows the game's icon (afterFirstPaint).
void nameApplication() {
    QApplication::setApplicationName(QStringLiteral("Tessarine"));
    QGuiApplication::setDesktopFileName(QStringLiteral(TESSARINE_APP_ID));
}

// What the first sight of the game does not need waits until the main window is painted: the
// icon theme's lookup for the windows' icon, the sounds read from their archive, and the sound
// system, started beside the window thread so that its libraries load while nothing waits for
// them. A sound asked for before then is not heard, as before the device is ready.
void afterFirstPaint(tessarine::sound::SoundBank& sounds,
                     const std::vector<std::filesystem::path>& folders,
                     tessarine::sound::BackgroundSoundPlayer& player) {
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(TESSARINE_APP_ID)));
    sounds.loadSounds(tessarine::game::soundArchivePath(folders));
    player.open();
}

// Runs `commit` whenever the desktop session asks the program to save what it must keep.
void onSessionSave(QApplication& application, const std::function<void()>& commit) {
    const auto request = [commit](QSessionManager&) { commit(); };
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &application, request);
    QObject::connect(&application, &QGuiApplication::saveStateRequest, &application, request);
}

// Ends the program as F10 does, without a question, or at once before the windows are open.
void endQuietly(tessarine::game::GameWindows* windows) {
    if (windows) {
        windows->endWithoutQuestions([] { QApplication::exit(0); });
    } else {
        QApplication::exit(0);
    }
}

// The skin's pictures and the sounds, once the windows that showed and played them are gone.
void letGoOfAssets(tessarine::skin::LoadedSkin& skin,
                   std::unique_ptr<tessarine::sound::BackgroundSoundPlayer>& player,
                   tessarine::sound::SoundBank& sounds) {
    tessarine::skin::SkinUnload(skin);
    player.reset();
    sounds.freeSounds();
}

// The player's choices as stored. A player who never chose a skin starts with the default one
// in the largest size that suits the screen; a chosen skin is always kept. Reading writes
// nothing: a key that a first run's reading makes waits for the saver's thread, so the window
// thread never waits for the disk before the first paint.
// `from` receives where the skin's load takes it from: the early load, or the archive weighing
// the sizes opened.
tessarine::settings::StoredSettings startSettings(tessarine::settings::RegistryFileStore& store,
                                                  const std::vector<std::filesystem::path>& folders,
                                                  tessarine::app::EarlySkinLoad* early,
                                                  tessarine::game::SkinAtStart& from) {
    store.holdWrites(true);
    tessarine::settings::StoredSettings stored = tessarine::settings::loadSettings(store);
    from = tessarine::game::chooseStartSkin(early, tessarine::settings::skinStored(store),
                                            stored.skin, folders);
    store.holdWrites(false);
    return stored;
}

}  // namespace

int tessarineDesktopMain(int argc, char** argv, tessarine::app::EarlySkinLoad* early) {
    using namespace tessarine;
    preferX11();
    QApplication application(argc, argv);
    nameApplication();
    // Until the game's windows are open, only the end of start-up ends the program; closing an
    // error box must not end it with a success code first.
    QApplication::setQuitOnLastWindowClosed(false);

    // The player's choices: read once now, then written on the saver's thread whenever they
    // change, and once more when the windows have gone. From here on the store is the saver's.
    settings::RegistryFileStore store = settings::RegistryFileStore::atDefaultLocation();
    const auto folders = game::dataFolders();
    game::loadTranslations(application, folders);
    game::SkinAtStart skinFrom;
    settings::StoredSettings stored = startSettings(store, folders, early, skinFrom);
    settings::SettingsSaver saver(store);
    int optionsPage = 0;
    board::Board board;
    skin::LoadedSkin ownSkin;
    skin::LoadedSkin& skin = skinFrom.early != nullptr ? skinFrom.early->skin() : ownSkin;
    sound::SoundBank sounds;
    std::unique_ptr<sound::BackgroundSoundPlayer> player;
    std::unique_ptr<game::GameWindows> windows;
    // The sounds, the last connection and the engines are kept in `stored` by the windows; who
    // plays and the skin are theirs. Only read while the windows exist.
    const auto currentSettings = [&] {
        settings::StoredSettings now = stored;
        now.session = windows->sessionSetup();
        now.skin = skin.CurrentSkinName;
        return now;
    };
    game::SettingsAutosave autosave(saver, currentSettings, stored);

    // A logout, a shutdown or `kill` ends the game as F10 does, without a question: a running
    // tournament is stored, a peer is told, and the settings are written below. Installed before
    // the sound system starts: SDL takes SIGINT and SIGTERM for itself when nobody else has.
    const game::TerminationSignals endRequests([&windows](int) { endQuietly(windows.get()); });
    // The desktop session is being saved (a logout may follow without another word): what the
    // player chose and the tournament's record reach the disk now, without asking anything.
    onSessionSave(application, [&] {
        if (windows) {
            windows->storeTournamentRecord();
            autosave.commit();
        }
    });

    game::StartupSkinLoad startup(skin, stored.skin, folders, optionsPage, std::move(skinFrom));
    startup.start([&](game::StartupSkin outcome) {
        if (outcome == game::StartupSkin::EndProgram) {
            QApplication::exit(1);
            return;
        }
        player = std::make_unique<sound::BackgroundSoundPlayer>(sounds);
        ai::seedProcessRandomFromClock();
        windows = std::make_unique<game::GameWindows>(
            skin, board, folders, stored.session, &stored.sounds, &optionsPage, player.get(),
            "HiScore.dat", &stored.connection, netPort(), &stored.engines);
        windows->onSettingsChanged = [&autosave] { autosave.changed(); };
        // A skin that start-up took instead of the stored one is kept at once; otherwise
        // nothing differs from the file and nothing is written.
        autosave.changed();
        QApplication::setQuitOnLastWindowClosed(true);
        windows->mainWindow().afterFirstPaint = [&sounds, &folders, &player] {
            afterFirstPaint(sounds, folders, *player);
        };
        windows->open();
    });

    const int result = QApplication::exec();
    if (windows) {
        // Written even when nothing changed, unless the run wrote it already: a first run
        // leaves a whole file behind.
        saver.save(currentSettings());
        windows.reset();
        letGoOfAssets(skin, player, sounds);
        saver.flush();
    }
    return result;
}
