#include "app/qt/field_window.h"

#include <gtest/gtest.h>

#include "wait_until.h"

#include <QElapsedTimer>
#include <QTest>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/game_core.h"
#include "app/qt/accelerators.h"
#include "app/qt/qt_window_thread.h"
#include "app/qt/window_roles.h"
#include "skin/skin_load.h"
#include "ui/field_view.h"
#include "ui/qt/main_window.h"
#include "ui/qt/mini_map_window.h"

namespace tessarine::game {
namespace {

using board::CellValue;
using board::Move;

int marksOnBoard(const board::Board& board) {
    int marks = 0;
    for (int y = board.minY(); y <= board.maxY(); ++y) {
        for (int x = board.minX(); x <= board.maxX(); ++x) {
            marks += board.cellAt(x, y) != CellValue::Empty;
        }
    }
    return marks;
}

// The windows around the field that these tests leave out: nothing shows, a dialog closes at
// once and Quit is only noted.
struct QuietWindows : ui::MainPanel, ui::MiniMapPanel, ui::ProgramWindows, ui::ProgramControl {
    void showMessage(skin::SkinMessage, bool) override {}
    void drawClock(int, std::uint32_t) override {}
    void setGroupEnabled(std::string_view, bool) override {}
    void setGroupShown(std::string_view, bool) override {}
    void pressButton(Command) override {}
    void repaintMiniMap() override {}
    void centreMiniMapOn(Move) override {}
    void showFieldCells(const ui::FieldCells&) override {}
    void toggleMiniMap() override {}
    void showMiniMap() override {}
    void dockMiniMap() override {}
    bool miniMapShown() const override { return false; }
    void hideMiniMap() override {}
    void showHelp() override {}
    void showAbout() override {}
    void openOptions(bool miniMapNote) override { game->finishOptions(miniMapNote); }
    void openInternetPlay() override {}
    void openEngines() override {}
    void openEngineLog() override {}
    void saveGameRecord(std::string) override {}
    void openGameRecord() override {}
    void showRecordProblem(std::string_view) override {}
    void quitSoon() override {
        if (onQuit) {
            onQuit();
        }
    }
    void minimise() override {}
    void focusMainWindow() override {}

    app::GameCore* game = nullptr;
    std::function<void()> onQuit;
};

// The real main window and field window on the generated default skin, around the game's core.
class FieldWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(skin::skinArchivePath(TESSARINE_ASSET_DIR, "MainSkin"))) {
            GTEST_SKIP() << "the generated skins are not built";
        }
        ASSERT_EQ(skin::SkinLoad(skin, "MainSkin", TESSARINE_ASSET_DIR),
                  skin::SkinLoadResult::Loaded);
        window = std::make_unique<ui::MainWindow>(skin);
        field = std::make_unique<FieldWindow>(skin, window.get());
        questions = std::make_unique<QuestionBoxes>(*window);
        core = std::make_unique<app::GameCore>(
            skin, board,
            app::GameCore::Windows{*field, quiet, quiet, quiet, quiet, *questions, thread});
        quiet.game = core.get();
        field->attach(core->presenter(), core->input(), core->commands());
        GameOptions options = core->session().options();
        options.animationSpeed = 0;
        core->session().setOptions(options);
        core->start();
        window->show();
        // The first New game is posted when the game starts.
        WAIT_EQ(core->session().state(), GameState::Playing);
    }
    void TearDown() override {
        core.reset();
        field.reset();
        window.reset();
        skin::SkinUnload(skin);
    }

    // The point of the main window over the centre of a board cell.
    QPoint pointOf(Move cell) const {
        const skin::Point p = ui::PointerToCell(core->view(), skin.field.checkSize, cell);
        return field->mapTo(window.get(), QPoint(p.x, p.y));
    }

    skin::LoadedSkin skin;
    board::Board board;
    QtWindowThread thread;
    QuietWindows quiet;
    std::unique_ptr<ui::MainWindow> window;
    std::unique_ptr<FieldWindow> field;
    std::unique_ptr<QuestionBoxes> questions;
    std::unique_ptr<app::GameCore> core;
};

TEST_F(FieldWindowTest, AClickPlacesAMarkAndTheComputerAnswersOnce) {
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, pointOf({0, 0}));
    EXPECT_EQ(board.cellAt(0, 0), CellValue::X);
    WAIT_EQ(marksOnBoard(board), 2);
    QTest::qWait(300);
    EXPECT_EQ(marksOnBoard(board), 2);
    EXPECT_TRUE(core->session().isLocalTurn());
}

TEST_F(FieldWindowTest, ADragScrollsTheBoardAndPlacesNothing) {
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, pointOf({0, 0}));
    WAIT_EQ(marksOnBoard(board), 2);
    const ui::FieldView before = core->view();
    const QPoint from = pointOf({1, -1});
    const QPoint to = pointOf({4, -3});
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, from);
    QTest::mouseMove(window->windowHandle(), to);
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, to);
    EXPECT_EQ(core->view().viewLeft, before.viewLeft - 3);
    EXPECT_EQ(core->view().viewTop, before.viewTop + 2);
    QTest::qWait(200);
    EXPECT_EQ(marksOnBoard(board), 2);
}

TEST_F(FieldWindowTest, ContextMenuItemsFollowTheGame) {
    struct Expected {
        Command item;
        bool enabled;
    };
    const auto check = [this](const char* when, std::initializer_list<Expected> expected) {
        for (const Expected& e : expected) {
            const QAction* action = field->menuAction(e.item);
            ASSERT_NE(action, nullptr);
            EXPECT_EQ(action->isEnabled(), e.enabled) << when << " " << commandNumber(e.item);
        }
    };
    check("after New game", {{Command::Undo, false},
                             {Command::Redo, false},
                             {Command::OpponentLastMove, false},
                             {Command::OwnLastMove, false},
                             {Command::StartTournament, true},
                             {Command::StopTournament, false}});
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, pointOf({0, 0}));
    WAIT_EQ(marksOnBoard(board), 2);
    check("after a move and the answer", {{Command::Undo, true},
                                          {Command::Redo, false},
                                          {Command::OpponentLastMove, true},
                                          {Command::OwnLastMove, true}});
    core->runCommand(Command::Undo);
    check("after undo", {{Command::Undo, false}, {Command::Redo, true}});
    EXPECT_EQ(field->menuAction(Command::OwnLastMove)->text(),
              QStringLiteral("Your  &last move\tF4"));
}

TEST_F(FieldWindowTest, KeysReachTheFieldFromTheMiniMap) {
    ui::MiniMapWindow miniMap(skin, board, window.get());
    installAccelerators(*window, core->commands());
    miniMap.show();
    miniMap.activateWindow();
    miniMap.setFocus();
    const ui::FieldView before = core->view();
    QTest::keyClick(&miniMap, Qt::Key_Right);
    EXPECT_EQ(core->view().viewLeft, before.viewLeft + 1);
    QTest::keyClick(&miniMap, Qt::Key_Up);
    EXPECT_EQ(core->view().viewTop, before.viewTop + 1);
}

TEST_F(FieldWindowTest, EscStopsTwoComputers) {
    core->runCommand(Command::XComputer);
    WAIT_UNTIL(marksOnBoard(board) >= 1);
    core->runCommand(Command::OComputer);
    WAIT_UNTIL(marksOnBoard(board) >= 3);
    core->runCommand(Command::StopComputers);
    EXPECT_EQ(core->session().state(), GameState::Stopped);
    QTest::qWait(300);
    const int marks = marksOnBoard(board);
    QTest::qWait(300);
    EXPECT_EQ(marksOnBoard(board), marks);
}

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// A skin whose animations are long and many: each frame a second, thirty frames a mark.
void slowDown(skin::LoadedSkin& skin, GameSession& session) {
    skin.main.animationSpeed = {1000, 1000, 1000, 1000};
    skin.field.x.length = 30;
    skin.field.xVictory.length = 30;
    GameOptions options = session.options();
    options.animationSpeed = 3;
    session.setOptions(options);
}

TEST_F(FieldWindowTest, LongFramesLeaveTheWindowAnswering) {
    installAccelerators(*window, core->commands());
    slowDown(skin, core->session());
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, pointOf({0, 0}));
    // The click returns at once, long before the thirty seconds of frames; they run on the
    // window's timer.
    EXPECT_LT(clock.elapsed(), test_time::scaledMs(1000));
    EXPECT_EQ(board.cellAt(0, 0), CellValue::X);
    ASSERT_TRUE(core->presenter().animating());

    PaintCounter counter;
    field->installEventFilter(&counter);
    field->update();
    WAIT_UNTIL_WITHIN(counter.paints > 0, 900);
    EXPECT_TRUE(core->presenter().animating());

    // A key jumps the frames to their end and acts; the computer's answer follows.
    const ui::FieldView before = core->view();
    QTest::keyClick(window.get(), Qt::Key_Left);
    EXPECT_EQ(core->view().viewLeft, before.viewLeft - 1);
    WAIT_EQ(marksOnBoard(board), 2);
    field->removeEventFilter(&counter);
}

// The one cell that holds `value`, or none when there is not exactly one.
std::optional<Move> onlyCell(const board::Board& board, CellValue value) {
    std::optional<Move> found;
    for (int y = board.minY(); y <= board.maxY(); ++y) {
        for (int x = board.minX(); x <= board.maxX(); ++x) {
            if (board.cellAt(x, y) == value) {
                if (found) {
                    return std::nullopt;
                }
                found = Move{x, y};
            }
        }
    }
    return found;
}

TEST_F(FieldWindowTest, AWholeGameIsPlayedWithTheKeyboardAlone) {
    installAccelerators(*window, core->commands());
    core->runCommand(Command::OHuman);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const auto key = [this](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window.get(), k, modifiers);
    };

    // The cursor starts beside the middle of the board; Enter places X there.
    key(Qt::Key_Right, Qt::ControlModifier);
    key(Qt::Key_Return);
    const std::optional<Move> start = onlyCell(board, CellValue::X);
    ASSERT_TRUE(start);
    // Every later cursor starts from the latest move: O answers below it with the keypad's 2 and
    // Space; X goes up past its own mark and one to the right.
    for (int i = 1; i < 5; ++i) {
        key(Qt::Key_2, Qt::KeypadModifier);
        key(Qt::Key_Space);
        ASSERT_EQ(board.cellAt(start->x + i - 1, start->y - 1), CellValue::O) << i;
        key(Qt::Key_Up, Qt::ControlModifier);
        key(Qt::Key_Right, Qt::ControlModifier);
        key(Qt::Key_Enter, Qt::KeypadModifier);
        ASSERT_EQ(board.cellAt(start->x + i, start->y), CellValue::X) << i;
    }
    EXPECT_EQ(core->session().state(), GameState::XWon);
    EXPECT_EQ(marksOnBoard(board), 9);
}

TEST_F(FieldWindowTest, TheViewFollowsTheKeyboardCursor) {
    installAccelerators(*window, core->commands());
    core->runCommand(Command::OHuman);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const ui::FieldView before = core->view();
    for (int i = 0; i < before.viewColumns + 5; ++i) {
        QTest::keyClick(window.get(), Qt::Key_Left, Qt::ControlModifier);
    }
    QTest::keyClick(window.get(), Qt::Key_Return);
    const std::optional<Move> placed = onlyCell(board, CellValue::X);
    ASSERT_TRUE(placed);
    const ui::FieldView after = core->view();
    EXPECT_LT(after.viewLeft, before.viewLeft);
    EXPECT_GT(placed->x, after.viewLeft) << "a cell of room stays beside the cursor";
    EXPECT_LT(placed->x, after.viewLeft + after.viewColumns - 1);
    // The plain arrows still scroll and place nothing.
    QTest::keyClick(window.get(), Qt::Key_Left);
    EXPECT_EQ(core->view().viewLeft, after.viewLeft - 1);
    EXPECT_EQ(marksOnBoard(board), 1);
}

TEST_F(FieldWindowTest, QuitEndsTheProgramInTheMiddleOfTheWinningAnimation) {
    installAccelerators(*window, core->commands());
    core->runCommand(Command::OHuman);
    GameSession& session = core->session();
    for (const Move cell : {Move{0, 0}, Move{0, 1}, Move{1, 0}, Move{1, 1}, Move{2, 0}, Move{2, 1},
                            Move{3, 0}, Move{3, 1}}) {
        session.clickCell(cell);
    }
    slowDown(skin, session);
    session.clickCell({4, 0});
    ASSERT_EQ(session.state(), GameState::XWon);
    ASSERT_TRUE(core->presenter().animating());

    bool quit = false;
    quiet.onQuit = [&quit] { quit = true; };
    QTest::keyClick(window.get(), Qt::Key_F10);
    // The frames jumped to their end at once; the program ends after its short pause, long
    // before the animation would have.
    EXPECT_FALSE(core->presenter().animating());
    WAIT_UNTIL_WITHIN(quit, 1000);
}

}  // namespace
}  // namespace tessarine::game
