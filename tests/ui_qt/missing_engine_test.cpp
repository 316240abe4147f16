// An engine that cannot be started at all. Its failure is known inside the call that starts its
// process, before the game holds the channel that call returns; it must still reach the game.

#include <gtest/gtest.h>

#include "wait_until.h"

#include <unistd.h>
#include <QMessageBox>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/qt/game_windows.h"
#include "engine/qt/engine_players.h"
#include "skin/skin_load.h"

namespace tessarine::game {
namespace {

using board::Side;

// A bundled engine is stored by its bare name and looked for beside the program; beside these
// tests there is none, so its program is empty and no process can start.
TEST(MissingEngineTest, ABundledEngineThatIsNotThereHandsItsSideToThePlayerAtOnce) {
    if (!std::filesystem::exists(skin::skinArchivePath(TESSARINE_ASSET_DIR, "MainSkin"))) {
        GTEST_SKIP() << "the generated skins are not built";
    }
    if (!engine::bundledEngineProgram("pbrain-tessarine").isEmpty()) {
        GTEST_SKIP() << "a bundled engine lies beside the tests";
    }
    skin::LoadedSkin skin;
    ASSERT_EQ(skin::SkinLoad(skin, "MainSkin", TESSARINE_ASSET_DIR), skin::SkinLoadResult::Loaded);
    board::Board board;
    settings::EngineSettings engines{"pbrain-tessarine", false, true, 2000, 0};
    const std::filesystem::path champions =
        std::filesystem::temp_directory_path() /
        ("tessarine-missing-engine-" + std::to_string(::getpid()) + ".dat");
    auto windows = std::make_unique<GameWindows>(
        skin, board, std::vector<std::filesystem::path>{TESSARINE_ASSET_DIR}, SessionSetup{},
        nullptr, nullptr, nullptr, champions, nullptr, net::kNetPort, &engines);
    windows->open();
    GameSession& session = windows->game().session();
    WAIT_EQ(session.state(), GameState::Playing);

    session.clickCell({0, 0});
    WAIT_EQ(session.playerKind(Side::O), PlayerKind::Human);
    WAIT_UNTIL(windows->engineMessage() != nullptr && windows->engineMessage()->isVisible());
    // Told that the process ended, not that START went unanswered for its whole allowance.
    const std::string text = windows->engineMessage()->text().toStdString();
    EXPECT_NE(text.find("process ended"), std::string::npos) << text;
    EXPECT_EQ(session.moves().top(), 1);

    windows.reset();
    std::filesystem::remove(champions);
    skin::SkinUnload(skin);
}

}  // namespace
}  // namespace tessarine::game
