#include "ui/qt/tooltip_window.h"

#include <gtest/gtest.h>

#include "wait_until.h"

#include <QFontMetrics>
#include <QTest>
#include <QWidget>

namespace tessarine::ui {
namespace {

skin::LoadedSkin tooltipSkin() {
    skin::LoadedSkin skin;
    skin.toolTip.fontName = "DejaVu Sans";
    skin.toolTip.fontHeight = 12;
    skin.toolTip.delay = 0;
    skin.toolTip.drawDelay = 10;
    return skin;
}

skin::TooltipRequest showAt(skin::Point at, const char* text) {
    skin::TooltipRequest request;
    request.kind = skin::TooltipRequest::Kind::Show;
    request.at = at;
    request.text = text;
    return request;
}

// The expected growth, measured as the window measures it.
TooltipGrowth growthOf(const skin::LoadedSkin& skin, const char* text) {
    QFont font(QString::fromStdString(skin.toolTip.fontName));
    font.setPixelSize(skin.toolTip.fontHeight);
    const QFontMetrics metrics(font);
    const QString s = QString::fromUtf8(text);
    return tooltipGrowth({metrics.horizontalAdvance(s), metrics.height()}, skin.toolTip.drawDelay);
}

// The opening runs on a timer: the window thread goes on with other work between the frames,
// and every frame of the core's growth is shown in its order before the full size.
TEST(TooltipWindow, OpensFrameByFrameOnATimer) {
    const skin::LoadedSkin skin = tooltipSkin();
    QWidget owner;
    TooltipWindow tooltip(skin, &owner);
    const TooltipGrowth growth = growthOf(skin, "Undo the last move");
    ASSERT_GE(growth.frames.size(), 3u);

    std::vector<QSize> sizes;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        if (tooltip.isVisible() && (sizes.empty() || sizes.back() != tooltip.size())) {
            sizes.push_back(tooltip.size());
        }
    });
    sampler.start(1);
    tooltip.request(showAt({40, 30}, "Undo the last move"));
    EXPECT_FALSE(tooltip.isVisible());  // after the skin's delay, even a delay of 0
    const QSize full(growth.full.width, growth.full.height);
    WAIT_EQ(tooltip.size(), full);
    EXPECT_TRUE(tooltip.tooltipVisible());
    EXPECT_EQ(tooltip.pos(), QPoint(40, 30));
    WAIT_UNTIL(!sizes.empty() && sizes.back() == full);

    // The sampler ran between the frames; what it saw are frames of the growth, in order.
    ASSERT_GE(sizes.size(), 3u);
    std::size_t next = 0;
    for (const QSize& seen : sizes) {
        if (seen == full) {
            continue;
        }
        while (next < growth.frames.size() &&
               QSize(growth.frames[next].width, growth.frames[next].height) != seen) {
            ++next;
        }
        ASSERT_LT(next, growth.frames.size()) << seen.width() << "x" << seen.height();
    }
    EXPECT_EQ(sizes.back(), full);
}

TEST(TooltipWindow, HidingStopsTheOpening) {
    skin::LoadedSkin skin = tooltipSkin();
    skin.toolTip.drawDelay = 20;
    QWidget owner;
    TooltipWindow tooltip(skin, &owner);
    tooltip.request(showAt({0, 0}, "Hint"));
    WAIT_UNTIL(tooltip.isVisible());
    skin::TooltipRequest hide;
    hide.kind = skin::TooltipRequest::Kind::Hide;
    tooltip.request(hide);
    EXPECT_FALSE(tooltip.isVisible());
    const QSize stopped = tooltip.size();
    QTest::qWait(100);
    EXPECT_FALSE(tooltip.isVisible());
    EXPECT_EQ(tooltip.size(), stopped);
}

}  // namespace
}  // namespace tessarine::ui
