#include "ui/qt/status_window.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <algorithm>

namespace tessarine::ui {

namespace {

const QColor kBackground(131, 153, 177);
const QColor kTitleColour(0, 0, 238);
constexpr int kGrowthPauseMs = 5;

QFont makeFont(const char* family, int pixelHeight, int weight) {
    QFont font(family);
    // The family names are those the program has always asked for; fontconfig picks the
    // closest installed font.
    font.setPixelSize(pixelHeight);
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

}  // namespace

StatusWindow::StatusWindow()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_title(QStringLiteral("Tessarine v2.4")),
      m_titleFont(makeFont("Arial", 20, 700)),
      m_textFont(makeFont("MS Sans Serif", 17, 400)) {
    setObjectName(QStringLiteral("Tessarine[Status]"));
    setAttribute(Qt::WA_ShowWithoutActivating);
}

QSize StatusWindow::fullSize() const {
    const QFontMetrics title(m_titleFont);
    const QFontMetrics text(m_textFont);
    const int width = std::max(title.horizontalAdvance(m_title), text.horizontalAdvance(m_text)) + 6;
    return {width, title.height() + text.height() + 12};
}

QImage StatusWindow::renderContent(QSize size) const {
    QImage content(size, QImage::Format_ARGB32);
    content.fill(kBackground);
    QPainter painter(&content);
    const QFontMetrics title(m_titleFont);
    painter.setFont(m_titleFont);
    painter.setPen(kTitleColour);
    painter.drawText(QPoint(3, 3 + title.ascent()), m_title);
    painter.setFont(m_textFont);
    painter.setPen(Qt::black);
    const QFontMetrics text(m_textFont);
    const int x = (size.width() - text.horizontalAdvance(m_text)) / 2;
    painter.drawText(QPoint(x, title.height() + 9 + text.ascent()), m_text);
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    return content;
}

void StatusWindow::showStatus(std::string_view text) {
    m_text = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (m_text.isEmpty()) {
        hide();
        return;
    }
    const QSize size = fullSize();
    const QRect work = QApplication::primaryScreen()->availableGeometry();
    const QRect target(work.left() + (work.width() - size.width()) / 2,
                       work.top() + (work.height() - size.height()) / 2, size.width(),
                       size.height());
    if (isVisible()) {
        setGeometry(target);
        repaint();
        return;
    }
    setGeometry(target);
    grow(size);
}

// Grows from 5 by 5 pixels out of the box's centre, faster sideways than downwards; each step
// paints the full content stretched to the size reached.
void StatusWindow::grow(QSize size) {
    const QRect full = geometry();
    int width = 5;
    int height = 5;
    int stepX = 20;
    int stepY = 7;
    show();
    while (width < size.width() || height < size.height()) {
        stepX = std::max(1, stepX - 1);
        stepY = std::max(1, stepY - 1);
        width = std::min(size.width(), width + stepX);
        height = std::min(size.height(), height + stepY);
        setGeometry(full.center().x() - width / 2, full.center().y() - height / 2, width, height);
        repaint();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(kGrowthPauseMs);
    }
    setGeometry(full);
    repaint();
}

void StatusWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QImage content = renderContent(fullSize());
    painter.drawImage(rect(), content);
}

}  // namespace tessarine::ui
