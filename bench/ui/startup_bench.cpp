// From nothing to the first painted frame of the game's windows, as start-up does it: the skin
// loaded, the main window, the mini map and the field created, laid out and painted once.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <filesystem>

#include "app/game_core.h"
#include "app/qt/field_window.h"
#include "app/qt/qt_window_thread.h"
#include "app/qt/window_roles.h"
#include "board/board.h"
#include "no_dialogs.h"
#include "skin/loaded_skin.h"
#include "skin/skin_load.h"
#include "ui/qt/main_window.h"
#include "ui/qt/mini_map_window.h"

namespace {

void startupToFirstFrame(benchmark::State& state, const char* skinName) {
    const std::filesystem::path base = TESSARINE_ASSET_DIR;
    if (!std::filesystem::exists(tessarine::skin::skinArchivePath(base, skinName))) {
        state.SkipWithError("the generated skins are not built");
        return;
    }
    for (auto _ : state) {
        tessarine::skin::LoadedSkin skin;
        tessarine::skin::SkinLoad(skin, skinName, base);
        tessarine::board::Board board;
        tessarine::ui::MainWindow window(skin);
        tessarine::ui::MiniMapWindow miniMap(skin, board, &window);
        tessarine::game::FieldWindow field(skin, &window);
        tessarine::game::MainPanelOf panel(window, skin);
        tessarine::game::MiniMapPanelOf miniMapPanel(miniMap);
        tessarine::game::QuestionBoxes questions(window);
        tessarine::game::QtWindowThread thread;
        tessarine::bench::NoDialogs dialogs;
        tessarine::app::GameCore game(
            skin, board, {field, panel, miniMapPanel, dialogs, dialogs, questions, thread});
        field.attach(game.presenter(), game.input(), game.commands());
        game.start();
        window.show();
        miniMap.show();
        const QPixmap frame = window.grab();
        benchmark::DoNotOptimize(frame.cacheKey());
        tessarine::skin::SkinUnload(skin);
    }
}

BENCHMARK_CAPTURE(startupToFirstFrame, MainSkin, "MainSkin")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(startupToFirstFrame, Slate, "Slate")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
