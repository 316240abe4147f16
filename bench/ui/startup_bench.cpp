// From nothing to the first painted frame of the game's windows, as start-up does it: the skin
// loaded, the main window, the mini map and the field created, laid out and painted once.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <filesystem>

#include "bench_program.h"
#include "skin/skin_load.h"

namespace {

void startupToFirstFrame(benchmark::State& state, const char* skinName) {
    const std::filesystem::path base = TESSARINE_ASSET_DIR;
    if (!std::filesystem::exists(tessarine::skin::skinArchivePath(base, skinName))) {
        state.SkipWithError("the generated skins are not built");
        return;
    }
    for (auto _ : state) {
        tessarine::bench::BenchProgram program(skinName, {});
        program.game.start();
        program.show();
        const QPixmap frame = program.window.grab();
        benchmark::DoNotOptimize(frame.cacheKey());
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
