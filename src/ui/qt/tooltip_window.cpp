/*
 * Shows a skin button's tooltip as a small window driven by the core's Tooltip state. request
 * passes show and hide to that state, and apply carries out the timer and window actions it
 * returns. When the state asks for showAndGrow, the text is measured and tooltipGrowth supplies
 * the opening frames, which the pause timer shows one at a time until the full size. Both timers
 * are single-shot, and hiding stops the growth so that no late frame resizes a hidden window.
 */
#include "ui/qt/tooltip_window.h"

#include <QFontMetrics>
#include <QPainter>

namespace tessarine::ui {

namespace {

QColor toColour(skin::Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

}  // namespace

TooltipWindow::TooltipWindow(const skin::LoadedSkin& skin, QWidget* owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint), m_skin(skin) {
    setObjectName(QStringLiteral("Tessarine[ToolTip]"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_delay.setSingleShot(true);
    // When the delay ends, control goes back to the state, which decides what happens next.
    connect(&m_delay, &QTimer::timeout, this, [this] { apply(m_state.timerFired()); });
    m_growthPause.setSingleShot(true);
    // A precise timer keeps the short pauses between growth frames close to the skin's value.
    m_growthPause.setTimerType(Qt::PreciseTimer);
    connect(&m_growthPause, &QTimer::timeout, this, [this] { showGrowthFrame(); });
}

void TooltipWindow::request(const skin::TooltipRequest& request) {
    if (request.kind == skin::TooltipRequest::Kind::Show) {
        apply(m_state.show(request.at, request.text, m_skin.toolTip));
    } else {
        apply(m_state.hide());
    }
}

void TooltipWindow::apply(const TooltipActions& actions) {
    // Stopping comes before starting, so a set of actions that restarts the delay leaves the new
    // timer running.
    if (actions.stopTimer) {
        m_delay.stop();
    }
    if (actions.hideWindow) {
        m_growthPause.stop();
        hide();
    }
    if (actions.startTimerMs) {
        // A negative delay is treated as zero, so the timer fires on the next pass of the event
        // loop.
        m_delay.start(std::max(0, *actions.startTimerMs));
    }
    if (actions.showAndGrow) {
        showAndGrow();
    }
}

void TooltipWindow::showAndGrow() {
    const skin::ToolTipStyle& style = m_skin.toolTip;
    m_font = QFont(QString::fromStdString(style.fontName));
    // The font is rebuilt for each showing from the skin's style, and its height is kept at one
    // pixel or more because setPixelSize needs a positive size.
    m_font.setPixelSize(std::max(1, style.fontHeight));
    m_text = QString::fromStdString(m_state.shownText());
    const QFontMetrics metrics(m_font);
    m_growth =
        tooltipGrowth({metrics.horizontalAdvance(m_text), metrics.height()}, style.drawDelay);
    // The window appears at the initial growth size, then frame zero is shown at once rather than
    // after a pause.
    move(m_state.point().x, m_state.point().y);
    resize(std::max(1, m_growth.initial.width), std::max(1, m_growth.initial.height));
    show();
    m_frame = 0;
    showGrowthFrame();
}

// One frame of the opening, then the pause before the next; after the last frame's pause the
// box takes its full size.
void TooltipWindow::showGrowthFrame() {
    // Example: with three frames, the first three calls show frames 0, 1 and 2, each followed by a
    // pause, and the fourth call sets the full size and starts no timer.
    if (m_frame < m_growth.frames.size()) {
        const BoxSize& frame = m_growth.frames[m_frame++];
        resize(std::max(1, frame.width), std::max(1, frame.height));
        repaint();
        m_growthPause.start(m_growth.pauseMs);
        return;
    }
    resize(std::max(1, m_growth.full.width), std::max(1, m_growth.full.height));
    repaint();
}

void TooltipWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), toColour(m_skin.toolTip.backgroundColor));
    painter.setPen(toColour(m_skin.toolTip.textColor));
    painter.setFont(m_font);
    const QFontMetrics metrics(m_font);
    // The text starts three pixels in from the top-left corner, with its baseline one ascent below
    // that.
    painter.drawText(QPoint(3, 3 + metrics.ascent()), m_text);
    painter.setPen(toColour(m_skin.toolTip.textColor));
    // The border is drawn in the text colour, one pixel in from the right and bottom edges so
    // those lines fall inside the window.
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

}  // namespace tessarine::ui
