#include "ui/qt/main_window.h"

#include <gtest/gtest.h>

#include "wait_until.h"

#include <QMenu>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <filesystem>
#include <vector>

#include "skin/skin_load.h"
#include "ui/message_animation.h"
#include "ui/qt/qt_conversions.h"

namespace tessarine::ui {
namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(skin::skinArchivePath(TESSARINE_ASSET_DIR, "MainSkin"))) {
            GTEST_SKIP() << "the generated skins are not built";
        }
        ASSERT_EQ(skin::SkinLoad(skin, "MainSkin", TESSARINE_ASSET_DIR),
                  skin::SkinLoadResult::Loaded);
        ASSERT_TRUE(skin.SkinComplete);
    }
    void TearDown() override { skin::SkinUnload(skin); }

    skin::LoadedSkin skin;
};

TEST_F(MainWindowTest, TakesTheSkinsSizeAndShape) {
    MainWindow window(skin);
    EXPECT_EQ(window.size(), QSize(skin.main.width, skin.main.height));
    const QRegion mask = window.mask();
    ASSERT_FALSE(mask.isEmpty());
    // The shape is the skin's: inside where the skin's region is, outside elsewhere.
    for (const QPoint p : {QPoint(0, 0), QPoint(skin.main.width / 2, skin.main.height / 2),
                           QPoint(skin.main.width - 1, 0), QPoint(5, skin.main.height - 1)}) {
        EXPECT_EQ(mask.contains(p), skin.mainShape->contains(p.x(), p.y()))
            << p.x() << "," << p.y();
    }
    EXPECT_TRUE(mask.contains(QPoint(skin.main.width / 2, skin.main.height / 2)));
}

// Alt+Space opens the stand-in system menu without holding the window thread inside it, dressed
// in the skin's style; its Internet item reaches the game as the command.
TEST_F(MainWindowTest, TheSystemMenuPopsUpAndAnswersThroughItsItems) {
    MainWindow window(skin);
    std::vector<int> commands;
    window.onCommand = [&commands](std::uint16_t command) { commands.push_back(command); };
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Space, Qt::AltModifier);
    // The key returned: the menu is up, not running a loop of its own.
    QMenu* menu = window.findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    WAIT_UNTIL(menu->isVisible());
    EXPECT_FALSE(window.styleSheet().isEmpty());
    const QList<QAction*> items = menu->actions();
    ASSERT_FALSE(items.isEmpty());
    items.back()->trigger();
    EXPECT_EQ(commands, (std::vector<int>{40190}));
    menu->hide();
}

// Records the region of every paint event the window receives.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            regions.push_back(static_cast<QPaintEvent*>(event)->region());
        }
        return false;
    }
    QRegion all() const {
        QRegion united;
        for (const QRegion& r : regions) {
            united += r;
        }
        return united;
    }
    std::vector<QRegion> regions;
};

QRect toQRect(const skin::Rect& r) {
    return QRect(r.left, r.top, static_cast<int>(r.width()), static_cast<int>(r.height()));
}

// The work start-up leaves for later runs once, when the first picture is on the screen; a
// window shown minimised, which is not painted, runs it at once.
TEST_F(MainWindowTest, AfterTheFirstPaintRunsOnceWhenThePictureIsShown) {
    MainWindow window(skin);
    PaintRecorder recorder(window);
    int runs = 0;
    bool paintedBefore = false;
    window.afterFirstPaint = [&] {
        ++runs;
        paintedBefore = !recorder.regions.empty();
    };
    window.show();
    WAIT_UNTIL(runs == 1);
    EXPECT_TRUE(paintedBefore);
    window.update();
    WAIT_UNTIL(recorder.regions.size() >= 2);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(runs, 1);

    MainWindow minimised(skin);
    bool ran = false;
    minimised.afterFirstPaint = [&] { ran = true; };
    minimised.showMinimized();
    WAIT_UNTIL(ran);
}

// A window that waits for the player: the clocks tick, messages animate. Each change repaints
// its own rectangles only, and the window still shows exactly what a whole composition gives.
class MainWindowIdleTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        window = std::make_unique<MainWindow>(skin);
        window->sceneProvider = [this] { return scene; };
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QTest::qWait(50);
    }
    void TearDown() override {
        window.reset();
        MainWindowTest::TearDown();
    }

    // What the window paints inside its shape against a whole composition of the same state.
    void expectShowsWholeComposition(const char* what) {
        expectMatchesWholeComposition(window->grab().toImage(), what);
    }

    // What the screen holds of the window, from its backing store.
    QImage onScreen() const {
        return window->screen()
            ->grabWindow(window->winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    void expectMatchesWholeComposition(const QImage& picture, const char* what) {
        const QImage shown = picture.convertToFormat(QImage::Format_RGB32);
        const QImage whole =
            toQImage(composeMainWindow(skin, scene)).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), whole.size()) << what;
        int differing = 0;
        for (const QRect& r : window->mask()) {
            for (int y = r.top(); y <= r.bottom(); ++y) {
                for (int x = r.left(); x <= r.right(); ++x) {
                    differing += shown.pixel(x, y) != whole.pixel(x, y);
                }
            }
        }
        EXPECT_EQ(differing, 0) << what;
    }

    // Areas the window may repaint on its own at any time: the focus message follows the
    // keyboard focus.
    QRegion focusArea() const { return toQRect(messageArea(skin, skin::SkinMessage::MsgFocus)); }

    // Our skins show their messages in one frame; another skin's message may step through
    // several, one tick each.
    void animate(skin::SkinMessage message) {
        skin::SkinMessageKeys& keys = skin.messages[static_cast<std::size_t>(message)];
        keys.maxFrame = 3;
        keys.ticks = {1, 1, 1};
    }

    MainWindowScene scene;
    std::unique_ptr<MainWindow> window;
};

// A clock's tick reaches the screen at once, without a paint event (whose start waits for the
// window system on X), and changes nothing outside the clocks' rows.
TEST_F(MainWindowIdleTest, TheClocksAreDrawnAtOnceAndOnlyTheirRows) {
    const QRegion clocks = QRegion(toQRect(clockArea(skin, 0))) + toQRect(clockArea(skin, 1));
    ASSERT_FALSE(clocks.isEmpty());
    const QImage before = onScreen();
    PaintRecorder recorder(*window);
    scene.clockMs = {61'000, 125'000};
    window->clocksChanged();
    const QImage after = onScreen();
    EXPECT_TRUE(recorder.regions.empty());
    ASSERT_EQ(before.size(), after.size());
    QRegion changed;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                changed += QRect(x, y, 1, 1);
            }
        }
    }
    EXPECT_FALSE(changed.isEmpty()) << "the new readings show";
    EXPECT_TRUE((changed - clocks).isEmpty());
    expectMatchesWholeComposition(after, "on the screen after a clock tick");
    expectShowsWholeComposition("painted after a clock tick");

    // A paint for any other reason shows the same readings.
    window->update(clocks.boundingRect());
    WAIT_UNTIL(recorder.all().intersects(clocks));
    expectMatchesWholeComposition(onScreen(), "on the screen after a repaint");
}

TEST_F(MainWindowIdleTest, MessagesAndTheirAnimationRepaintOnlyTheirRectangles) {
    animate(skin::SkinMessage::MsgXMove);
    animate(skin::SkinMessage::MsgOWon);
    // Every message with more than one frame, shown: the animation timer steps them.
    QRegion animated;
    for (int m = 0; m < skin::kSkinMessageCount; ++m) {
        const auto message = static_cast<skin::SkinMessage>(m);
        if (skin.messages[m].maxFrame > 1 && skin.messages[m].shape) {
            window->showMessage(message, true);
            animated += toQRect(messageArea(skin, message));
        }
    }
    ASSERT_FALSE(animated.isEmpty());
    QTest::qWait(50);
    PaintRecorder recorder(*window);
    // A few of the animation's ticks.
    WAIT_UNTIL(recorder.regions.size() >= 3);
    EXPECT_TRUE((recorder.all() - animated - focusArea()).isEmpty());
    expectShowsWholeComposition("after animation ticks");

    recorder.regions.clear();
    window->showMessage(skin::SkinMessage::MsgPressNew, true);
    const QRegion pressNew = toQRect(messageArea(skin, skin::SkinMessage::MsgPressNew));
    ASSERT_FALSE(pressNew.isEmpty());
    WAIT_UNTIL(recorder.all().intersects(pressNew));
    EXPECT_TRUE((recorder.all() - animated - pressNew - focusArea()).isEmpty());
    expectShowsWholeComposition("after a message is shown");
}

// The skin's TickTime timer wakes the window only while a message it shows animates and the
// player can see the window; a game whose messages stand still costs no tick at all.
TEST_F(MainWindowIdleTest, TheTickTimerRunsOnlyWhileASeenMessageAnimates) {
    for (int m = 0; m < skin::kSkinMessageCount; ++m) {
        window->showMessage(static_cast<skin::SkinMessage>(m), true);
    }
    EXPECT_FALSE(window->animating()) << "every message of our skins stands still";

    animate(skin::SkinMessage::MsgXMove);
    window->showMessage(skin::SkinMessage::MsgXMove, true);
    EXPECT_TRUE(window->animating());
    const std::int32_t& frame =
        skin.messages[static_cast<std::size_t>(skin::SkinMessage::MsgXMove)].currentFrame;
    WAIT_UNTIL(frame != 0);

    window->showMinimized();
    WAIT_UNTIL(!window->animating());
    window->showNormal();
    WAIT_UNTIL(window->animating());
    window->hide();
    EXPECT_FALSE(window->animating());
    window->show();
    WAIT_UNTIL(window->animating());

    window->showMessage(skin::SkinMessage::MsgXMove, false);
    EXPECT_FALSE(window->animating());
}

TEST_F(MainWindowIdleTest, AButtonChangeRepaintsTheButtonOnly) {
    ASSERT_FALSE(skin.buttons.groups.empty());
    PaintRecorder recorder(*window);
    const std::string group = skin.buttons.groups.front().name;
    window->applyButtons(skin.buttons.SetGroupEnabled(group, false));
    WAIT_UNTIL(!recorder.regions.empty());
    QRegion buttons;
    for (const skin::SkinButton& button : skin.buttons.groups.front().buttons) {
        if (button.shape) {
            buttons += toQRect(button.shape->boundingRect());
        }
    }
    // The animation may repaint its messages meanwhile.
    QRegion messages;
    for (int m = 0; m < skin::kSkinMessageCount; ++m) {
        messages += toQRect(messageArea(skin, static_cast<skin::SkinMessage>(m)));
    }
    EXPECT_TRUE((recorder.all() - buttons - messages).isEmpty());
    expectShowsWholeComposition("after a group is disabled");
}

TEST_F(MainWindowIdleTest, AChangedSceneIsDrawnEvenUnannounced) {
    scene.clockMs = {3'000, 4'000};
    scene.fieldWindow = {20, 50, 300, 400};
    PaintRecorder recorder(*window);
    // A paint of one pixel for another reason, inside the window's shape (a corner may lie
    // outside it, where nothing is painted).
    window->update(QRect(window->rect().center(), QSize(1, 1)));
    WAIT_UNTIL(!recorder.regions.empty());
    expectShowsWholeComposition("after the scene changed");
}

}  // namespace
}  // namespace tessarine::ui
