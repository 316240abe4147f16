// Tessarine's entry point: start-up, the event loop and shutdown.

#include <QApplication>
#include <utility>

#include "ai/random_source.h"
#include "board/board.h"
#include "game/qt/accelerators.h"
#include "game/qt/field_window.h"
#include "game/qt/startup.h"
#include "skin/loaded_skin.h"
#include "skin/skin_load.h"
#include "ui/qt/main_window.h"
#include "ui/qt/mini_map_window.h"
#include "ui/qt/qt_conversions.h"
#include "ui/qt/status_window.h"

namespace {

using tessarine::game::Command;

// The main window and the field talk through command numbers and drawing requests only.
void wireWindows(tessarine::ui::MainWindow& window, tessarine::game::FieldWindow& field,
                 tessarine::ui::MiniMapWindow& miniMap, tessarine::skin::LoadedSkin& skin) {
    window.sceneProvider = [&field] {
        tessarine::ui::MainWindowScene scene;
        const auto& clocks = field.session().clocks();
        scene.clockMs = {clocks.clockRead(0), clocks.clockRead(1)};
        const QRect r = field.geometry();
        scene.fieldWindow = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
        return scene;
    };
    window.onCommand = [&field](std::uint16_t command) {
        field.postCommand(static_cast<Command>(command));
    };
    field.onQuit = [&window] { window.close(); };
    field.onShowMessage = [&window](tessarine::skin::SkinMessage message, bool shown) {
        window.showMessage(message, shown);
    };
    field.onClocksChanged = [&window] { window.update(); };
    field.onGroupEnabled = [&window, &skin](std::string_view group, bool enabled) {
        window.applyButtons(skin.buttons.SetGroupEnabled(group, enabled));
    };
    field.onPressButton = [&window, &skin](Command command) {
        window.applyButtons(
            skin.buttons.PressButton(static_cast<std::uint16_t>(commandNumber(command))));
    };

    field.onMiniMapChanged = [&miniMap] { miniMap.update(); };
    field.onCentreMiniMap = [&miniMap](tessarine::board::Move cell) { miniMap.centreOn(cell); };
    field.onToggleMiniMap = [&miniMap] { miniMap.setVisible(!miniMap.isVisible()); };
    field.onDockMiniMap = [&miniMap] { miniMap.dock(); };
    miniMap.onCentreField = [&field](tessarine::board::Move cell) { field.centerViewOn(cell); };
    miniMap.onCommand = [&field](std::uint16_t command) {
        field.postCommand(static_cast<Command>(command));
    };
    miniMap.movesMade = [&field] { return field.session().moves().top() > 0; };
    miniMap.onTooltip = [&window](const tessarine::skin::TooltipRequest& request) {
        window.tooltip().request(request);
    };
    miniMap.tooltipVisible = [&window] { return window.tooltip().tooltipVisible(); };
    field.onMinimise = [&window] { window.showMinimized(); };
    window.onMinimised = [&field](bool minimised) {
        if (minimised) {
            field.session().pauseClocks();
        } else {
            field.session().resumeClocks();
        }
    };
    window.dockedMiniMapOutline = [&miniMap, &skin]() -> std::optional<std::pair<QRegion, QPoint>> {
        if (!miniMap.docked() || !miniMap.isVisible() || !skin.miniMapOutline) {
            return std::nullopt;
        }
        return std::pair{tessarine::ui::toQRegion(*skin.miniMapOutline), miniMap.pos()};
    };
    window.onMoved = [&miniMap](QPoint distance) {
        if (miniMap.docked()) {
            miniMap.move(miniMap.pos() + distance);
        }
    };
}

}  // namespace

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
        tessarine::ui::MainWindow window(skin);
        tessarine::ui::MiniMapWindow miniMap(skin, board, &window);
        tessarine::game::FieldWindow field(skin, board, &window);
        wireWindows(window, field, miniMap, skin);
        tessarine::game::installAccelerators(window, field);
        field.start();
        window.show();
        miniMap.show();
        window.activateWindow();
        field.postCommand(Command::DockMiniMap);
        result = application.exec();
    }
    tessarine::skin::SkinUnload(skin);
    return result;
}
