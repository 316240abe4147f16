#pragma once

#include <QFont>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <string_view>

#include "ui/status_window.h"

namespace tessarine::ui {

// The framed box in the middle of the screen that tells which stage of a skin load is under way.
// The core's StatusPacer decides when it appears, its size, place and growth; this window
// measures the texts, runs the two timers and paints.
class StatusBox : public QWidget {
public:
    StatusBox();

    // A load has begun: the box may appear once it has run for kAppearDelayMs. Each load
    // starts so; stages reported without it wait for it.
    void loadStarted();
    // A stage of the load; an empty text (the load has ended) hides the box.
    void showStatus(std::string_view text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void apply(const StatusFrame& frame);

    QString m_title;
    QFont m_titleFont;
    QFont m_textFont;
    StatusPacer m_pacer;
    QTimer m_appear;
    QTimer m_growth;
    StatusLayout m_layout;
    QString m_text;
};

}  // namespace tessarine::ui
