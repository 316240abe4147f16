// Tessarine's entry point: start-up, the event loop and shutdown.

#include <QApplication>
#include <memory>
#include <string>

#include "ai/random_source.h"
#include "board/board.h"
#include "game/qt/game_windows.h"
#include "game/qt/startup.h"
#include "skin/loaded_skin.h"
#include "skin/skin_load.h"

int main(int argc, char** argv) {
    using namespace tessarine;
    // Shaped windows, moving windows and pointer grabs need X11; under Wayland the program runs
    // through XWayland unless another platform was asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessarine"));
    // Until the game's windows are open, only the end of start-up ends the program; closing an
    // error box must not end it with a success code first.
    QApplication::setQuitOnLastWindowClosed(false);

    board::Board board;
    skin::LoadedSkin skin;
    std::unique_ptr<game::GameWindows> windows;
    std::string skinName = "MainSkin";
    int optionsPage = 0;
    game::StartupSkinLoad startup(skin, skinName, game::dataFolders(), optionsPage);
    startup.start([&](game::StartupSkin outcome) {
        if (outcome == game::StartupSkin::EndProgram) {
            QApplication::exit(1);
            return;
        }
        ai::seedProcessRandomFromClock();
        windows = std::make_unique<game::GameWindows>(skin, board, game::dataFolders());
        QApplication::setQuitOnLastWindowClosed(true);
        windows->open();
    });

    const int result = QApplication::exec();
    if (windows) {
        windows.reset();
        skin::SkinUnload(skin);
    }
    return result;
}
