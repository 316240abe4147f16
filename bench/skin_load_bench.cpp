// Loading the default skin as start-up does: the archive opened, every picture decoded, every
// shape made from its mask.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "skin/loaded_skin.h"
#include "skin/skin_load.h"

namespace {

void BM_SkinLoad_MainSkin(benchmark::State& state) {
    const std::filesystem::path base = TESSARINE_ASSET_DIR;
    if (!std::filesystem::exists(tessarine::skin::skinArchivePath(base, "MainSkin"))) {
        state.SkipWithError("MainSkin.skn was not generated (TESSARINE_BUILD_ASSETS is off)");
        return;
    }
    for (auto _ : state) {
        tessarine::skin::LoadedSkin skin;
        auto result = tessarine::skin::SkinLoad(skin, "MainSkin", base);
        if (result != tessarine::skin::SkinLoadResult::Loaded || !skin.SkinComplete) {
            state.SkipWithError("MainSkin did not load completely");
            return;
        }
        tessarine::skin::SkinUnload(skin);
    }
}
BENCHMARK(BM_SkinLoad_MainSkin)->Unit(benchmark::kMillisecond);

}  // namespace
