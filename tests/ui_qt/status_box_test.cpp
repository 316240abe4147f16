#include "ui/qt/status_window.h"

#include <gtest/gtest.h>

#include "wait_until.h"

#include <QElapsedTimer>
#include <QTest>

namespace tessarine::ui {
namespace {

TEST(StatusBox, AQuickLoadNeverShowsIt) {
    StatusBox box;
    box.loadStarted();
    box.showStatus("Loading skin parametrs ... ");
    box.showStatus("Loading timer ... ");
    QTest::qWait(status_look::kAppearDelayMs / 3);
    box.showStatus("");
    QTest::qWait(status_look::kAppearDelayMs * 2);
    EXPECT_FALSE(box.isVisible());
}

// A slow load: the box appears after the delay and grows on its timer while the window thread
// keeps running; the end of the load hides it.
TEST(StatusBox, ASlowLoadShowsItGrowingThenHidesIt) {
    StatusBox box;
    QElapsedTimer clock;
    clock.start();
    box.loadStarted();
    box.showStatus("Loading field ... ");
    WAIT_UNTIL(box.isVisible());
    // The delay runs on a coarse Qt timer, which may end up to 5 % early.
    EXPECT_GE(clock.elapsed(), status_look::kAppearDelayMs * 95 / 100);
    const QSize first = box.size();

    // The full box: the last size it takes, once the growth has ended.
    QSize last = first;
    int changes = 0;
    QElapsedTimer still;
    still.start();
    // Growth steps come every few milliseconds; a busy machine may hold one back a while.
    while (still.elapsed() < test_time::scaledMs(200)) {
        QTest::qWait(1);
        if (box.size() != last) {
            last = box.size();
            ++changes;
            still.restart();
        }
    }
    EXPECT_GE(changes, 2);
    EXPECT_LT(first.width(), last.width());
    EXPECT_LT(first.height(), last.height());

    box.showStatus("Loading main bitmap ... ");
    EXPECT_TRUE(box.isVisible());
    EXPECT_GT(box.width(), last.width());  // a longer text, at once in its own size
    box.showStatus("");
    EXPECT_FALSE(box.isVisible());
}

}  // namespace
}  // namespace tessarine::ui
