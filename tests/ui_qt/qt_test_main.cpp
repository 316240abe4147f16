// The front end's tests run against real widgets without a display.

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    // The screen of a common desktop, 1920 by 1080, where the default skin opens with its mini
    // map docked; the offscreen platform's own screen (800 by 800) has no room for the map
    // beside the window, so the game would open it undocked below.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TESSARINE_TEST_SCREEN_CONFIG);
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
