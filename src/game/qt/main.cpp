// Tessarine's entry point: start-up, the event loop and shutdown.

#include <QApplication>

#include "ai/random_source.h"
#include "board/board.h"
#include "game/qt/game_windows.h"
#include "game/qt/startup.h"
#include "skin/loaded_skin.h"
#include "skin/skin_load.h"
#include "ui/qt/status_window.h"

int main(int argc, char** argv) {
    // Shaped windows, moving windows and pointer grabs need X11; under Wayland the program runs
    // through XWayland unless another platform was asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessarine"));

    tessarine::board::Board board;
    tessarine::ui::StatusBox status;
    tessarine::skin::LoadedSkin skin;
    if (tessarine::game::loadStartupSkin(skin, "MainSkin", status) ==
        tessarine::game::StartupSkin::EndProgram) {
        return 1;
    }
    tessarine::ai::seedProcessRandomFromClock();

    int result = 0;
    {
        tessarine::game::GameWindows windows(skin, board, tessarine::game::dataFolders());
        windows.open();
        result = application.exec();
    }
    tessarine::skin::SkinUnload(skin);
    return result;
}
