#include "game/qt/game_windows.h"

#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <optional>

#include "skin/skin_load.h"

namespace tessarine::game {
namespace {

class GameWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"MainSkin", "Slate"}) {
            if (!std::filesystem::exists(skin::skinArchivePath(TESSARINE_ASSET_DIR, name))) {
                GTEST_SKIP() << "the generated skins are not built";
            }
        }
        ASSERT_EQ(skin::SkinLoad(skin, "MainSkin", TESSARINE_ASSET_DIR),
                  skin::SkinLoadResult::Loaded);
        windows = std::make_unique<GameWindows>(
            skin, board, std::vector<std::filesystem::path>{TESSARINE_ASSET_DIR});
        windows->open();
        QTRY_COMPARE(windows->field().session().state(), GameState::Playing);
    }
    void TearDown() override {
        windows.reset();
        skin::SkinUnload(skin);
    }

    skin::LoadedSkin skin;
    board::Board board;
    std::unique_ptr<GameWindows> windows;
};

TEST_F(GameWindowsTest, TheMiniMapTakesItsShapeAndDocks) {
    EXPECT_FALSE(windows->miniMap().mask().isEmpty());
    QTRY_VERIFY(windows->miniMap().docked());
    const QPoint client = windows->mainWindow().mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(windows->miniMap().pos(),
              client + QPoint(skin.miniMap.dockTo.x, skin.miniMap.dockTo.y));
}

TEST_F(GameWindowsTest, CentringTheMapShowsItAgainOnceHidden) {
    windows->field().runCommand(Command::ToggleMiniMap);
    ASSERT_FALSE(windows->miniMap().isVisible());
    windows->field().runCommand(Command::CenterMiniMap);
    EXPECT_TRUE(windows->miniMap().isVisible());
}

TEST_F(GameWindowsTest, ClicksWhileTheComputerThinksPlaceNothing) {
    auto& session = windows->field().session();
    session.clickCell({0, 0});
    // The computer's answer is still on its way to the window thread: O is to move.
    ASSERT_FALSE(session.isLocalTurn());
    session.clickCell({3, 3});
    EXPECT_EQ(board.cellAt(3, 3), board::CellValue::Empty);
    QTRY_COMPARE(session.moves().top(), 2);
    EXPECT_NE(board.cellAt(session.moves().at(1).x, session.moves().at(1).y),
              board::CellValue::Empty);
}

TEST_F(GameWindowsTest, ASkinChangeKeepsTheGameAndTheShownMessages) {
    windows->field().runCommand(Command::Hint);
    windows->field().session().clickCell({0, 0});
    QTRY_VERIFY(windows->field().session().moves().top() == 2);
    // The message that X is to move comes with the last frame of O's mark.
    QTRY_VERIFY(!windows->field().presenter().animating());
    const bool xMoveShown = skin.messages[static_cast<int>(skin::SkinMessage::MsgXMove)].shown;

    std::optional<bool> taken;
    ASSERT_TRUE(windows->SkinChange("Slate", [&taken](bool loaded) { taken = loaded; }));
    // The load runs beside the event loop; a second change waits for it.
    EXPECT_FALSE(windows->SkinChange("MainSkin"));
    QTRY_VERIFY(taken.has_value());
    EXPECT_TRUE(*taken);
    EXPECT_EQ(skin.CurrentSkinName, "Slate");
    EXPECT_EQ(windows->mainWindow().size(), QSize(skin.main.width, skin.main.height));
    EXPECT_EQ(windows->miniMap().size(), QSize(skin.miniMap.width, skin.miniMap.height));
    EXPECT_EQ(windows->field().session().moves().top(), 2);
    EXPECT_EQ(board.cellAt(0, 0), board::CellValue::X);
    EXPECT_EQ(skin.messages[static_cast<int>(skin::SkinMessage::MsgXMove)].shown, xMoveShown);
    EXPECT_TRUE(windows->mainWindow().isVisible());
    // The field takes the new skin's cells.
    const QRect field = windows->field().geometry();
    EXPECT_EQ(field.width() % skin.field.checkSize, 0);
    EXPECT_EQ(field.width() / skin.field.checkSize, windows->field().view().viewColumns);

    taken.reset();
    ASSERT_TRUE(windows->SkinChange("NoSuchSkin", [&taken](bool loaded) { taken = loaded; }));
    QTRY_VERIFY(taken.has_value());
    EXPECT_FALSE(*taken);
    EXPECT_EQ(skin.CurrentSkinName, "Slate");
    EXPECT_TRUE(skin.SkinComplete);
    EXPECT_TRUE(windows->mainWindow().isVisible());
    EXPECT_TRUE(skin.mainPicture.has_value());
}

}  // namespace
}  // namespace tessarine::game
