#include "ui/qt/status_window.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QScreen>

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

skin::Rect workArea() {
    const QScreen* screen = QApplication::primaryScreen();
    const QRect work = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    return {work.left(), work.top(), work.left() + work.width(), work.top() + work.height()};
}

}  // namespace

StatusBox::StatusBox()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_title(QString::fromUtf8(status_look::kTitle)),
      m_titleFont(makeFont(status_look::kTitleFont, status_look::kTitleFontHeight,
                           status_look::kTitleFontWeight)),
      m_textFont(makeFont(status_look::kTextFont, status_look::kTextFontHeight,
                          status_look::kTextFontWeight)),
      // The fonts are measured only when the box appears: a quick load never pays for them.
      m_pacer(StatusMeasure{[this](std::string_view s) { return measure(m_titleFont, s); },
                            [this](std::string_view s) { return measure(m_textFont, s); }}) {
    setObjectName(QStringLiteral("Tessarine[Status]"));
    // The box draws its own title; the window system's name for it says what it is, so that a
    // window list, or a test looking for the game's main window, never takes it for the game.
    setWindowTitle(m_title);
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_appear.setSingleShot(true);
    m_growth.setSingleShot(true);
    m_growth.setTimerType(Qt::PreciseTimer);
    connect(&m_appear, &QTimer::timeout, this, [this] { apply(m_pacer.appearDelayEnded()); });
    connect(&m_growth, &QTimer::timeout, this, [this] { apply(m_pacer.growthPauseEnded()); });
}

void StatusBox::loadStarted() {
    m_pacer.loadStarted(workArea());
    m_appear.start(status_look::kAppearDelayMs);
}

void StatusBox::showStatus(std::string_view text) {
    apply(m_pacer.stageReported(text));
}

void StatusBox::apply(const StatusFrame& frame) {
    switch (frame.kind) {
        case StatusFrame::Kind::None:
            return;
        case StatusFrame::Kind::Hide:
            m_growth.stop();
            m_appear.stop();
            hide();
            return;
        case StatusFrame::Kind::Paint:
            break;
    }
    m_layout = frame.layout;
    m_text = QString::fromStdString(frame.text);
    const skin::Rect& r = frame.window;
    setGeometry(r.left, r.top, std::max(1, r.right - r.left), std::max(1, r.bottom - r.top));
    if (!isVisible()) {
        show();
    }
    repaint();
    // Each frame stays for the pause before the next one; the timer starts after the frame is
    // asked for, as the growth has always paused after drawing each step.
    if (frame.growing) {
        m_growth.start(status_look::kGrowthPauseMs);
    } else {
        m_growth.stop();
    }
}

void StatusBox::paintEvent(QPaintEvent*) {
    // Each step of the growth shows the full content stretched to the size reached.
    const QSize full(std::max(1, m_layout.client.width), std::max(1, m_layout.client.height));
    QImage content(full, QImage::Format_ARGB32);
    content.fill(toColour(status_look::kBackground));
    {
        QPainter painter(&content);
        painter.setFont(m_titleFont);
        painter.setPen(toColour(status_look::kTitleColour));
        painter.drawText(
            QPoint(m_layout.titleAt.x, m_layout.titleAt.y + QFontMetrics(m_titleFont).ascent()),
            m_title);
        painter.setFont(m_textFont);
        painter.setPen(toColour(status_look::kTextColour));
        painter.drawText(
            QPoint(m_layout.textAt.x, m_layout.textAt.y + QFontMetrics(m_textFont).ascent()),
            m_text);
        painter.setPen(Qt::black);
        painter.drawRect(0, 0, full.width() - 1, full.height() - 1);
    }
    QPainter painter(this);
    painter.drawImage(rect(), content);
}

}  // namespace tessarine::ui
