#include "ui/qt/status_window.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QScreen>
#include <QThread>

namespace tessarine::ui {

namespace {

QFont makeFont(const char* family, int pixelHeight, int weight) {
    // The family names are those the program has always asked for; fontconfig picks the
    // closest installed font.
    QFont font(QString::fromUtf8(family));
    font.setPixelSize(pixelHeight);
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

QColor toColour(skin::Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

BoxSize measure(const QFont& font, std::string_view text) {
    const QFontMetrics metrics(font);
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return {metrics.horizontalAdvance(s), metrics.height()};
}

}  // namespace

StatusBox::StatusBox()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_title(QString::fromUtf8(status_look::kTitle)),
      m_titleFont(makeFont(status_look::kTitleFont, status_look::kTitleFontHeight,
                           status_look::kTitleFontWeight)),
      m_textFont(makeFont(status_look::kTextFont, status_look::kTextFontHeight,
                          status_look::kTextFontWeight)) {
    setObjectName(QStringLiteral("Tessarine[Status]"));
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void StatusBox::showStatus(std::string_view text) {
    const QScreen* screen = QApplication::primaryScreen();
    const QRect work = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    const StatusMeasure measures{
        [this](std::string_view s) { return measure(m_titleFont, s); },
        [this](std::string_view s) { return measure(m_textFont, s); }};
    const StatusUpdate update = m_state.showStatus(
        text, measures,
        {work.left(), work.top(), work.left() + work.width(), work.top() + work.height()});
    m_text = QString::fromStdString(m_state.text());
    m_layout = update.layout;
    const auto place = [this](const skin::Rect& r) {
        setGeometry(r.left, r.top, std::max(1, r.right - r.left), std::max(1, r.bottom - r.top));
    };
    switch (update.kind) {
        case StatusUpdate::Kind::Hide:
            hide();
            return;
        case StatusUpdate::Kind::Repaint:
            place(update.window);
            repaint();
            return;
        case StatusUpdate::Kind::ShowAndGrow:
            show();
            // Each step shows the full content stretched to the size reached.
            for (const skin::Rect& step : update.growth) {
                place(step);
                repaint();
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                QThread::msleep(status_look::kGrowthPauseMs);
            }
            place(update.window);
            repaint();
            return;
    }
}

void StatusBox::paintEvent(QPaintEvent*) {
    const QSize full(std::max(1, m_layout.client.width), std::max(1, m_layout.client.height));
    QImage content(full, QImage::Format_ARGB32);
    content.fill(toColour(status_look::kBackground));
    {
        QPainter painter(&content);
        painter.setFont(m_titleFont);
        painter.setPen(toColour(status_look::kTitleColour));
        painter.drawText(QPoint(m_layout.titleAt.x,
                                m_layout.titleAt.y + QFontMetrics(m_titleFont).ascent()),
                         m_title);
        painter.setFont(m_textFont);
        painter.setPen(toColour(status_look::kTextColour));
        painter.drawText(QPoint(m_layout.textAt.x,
                                m_layout.textAt.y + QFontMetrics(m_textFont).ascent()),
                         m_text);
        painter.setPen(Qt::black);
        painter.drawRect(0, 0, full.width() - 1, full.height() - 1);
    }
    QPainter painter(this);
    painter.drawImage(rect(), content);
}

}  // namespace tessarine::ui
