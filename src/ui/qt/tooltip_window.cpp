#include "ui/qt/tooltip_window.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QThread>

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
    connect(&m_delay, &QTimer::timeout, this, [this] { apply(m_state.timerFired()); });
}

void TooltipWindow::request(const skin::TooltipRequest& request) {
    if (request.kind == skin::TooltipRequest::Kind::Show) {
        apply(m_state.show(request.at, request.text, m_skin.toolTip));
    } else {
        apply(m_state.hide());
    }
}

void TooltipWindow::apply(const TooltipActions& actions) {
    if (actions.stopTimer) {
        m_delay.stop();
    }
    if (actions.hideWindow) {
        hide();
    }
    if (actions.startTimerMs) {
        m_delay.start(std::max(0, *actions.startTimerMs));
    }
    if (actions.showAndGrow) {
        showAndGrow();
    }
}

void TooltipWindow::showAndGrow() {
    const skin::ToolTipStyle& style = m_skin.toolTip;
    m_font = QFont(QString::fromStdString(style.fontName));
    m_font.setPixelSize(std::max(1, style.fontHeight));
    m_text = QString::fromStdString(m_state.shownText());
    const QFontMetrics metrics(m_font);
    const BoxSize text{metrics.horizontalAdvance(m_text), metrics.height()};
    const TooltipGrowth growth = tooltipGrowth(text, style.drawDelay);
    move(m_state.point().x, m_state.point().y);
    resize(std::max(1, growth.initial.width), std::max(1, growth.initial.height));
    show();
    for (const BoxSize& frame : growth.frames) {
        resize(std::max(1, frame.width), std::max(1, frame.height));
        repaint();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (growth.pauseMs > 0) {
            QThread::msleep(static_cast<unsigned long>(growth.pauseMs));
        }
    }
    resize(growth.full.width, growth.full.height);
    repaint();
}

void TooltipWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), toColour(m_skin.toolTip.backgroundColor));
    painter.setPen(toColour(m_skin.toolTip.textColor));
    painter.setFont(m_font);
    const QFontMetrics metrics(m_font);
    painter.drawText(QPoint(3, 3 + metrics.ascent()), m_text);
    painter.setPen(toColour(m_skin.toolTip.textColor));
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

}  // namespace tessarine::ui
