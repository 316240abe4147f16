#pragma once

#include <QFont>
#include <QString>
#include <QWidget>
#include <string_view>

#include "ui/status_window.h"

namespace tessarine::ui {

// The framed box in the middle of the screen that tells which stage of a skin load is under way.
// The core's StatusWindow decides its size, place and growth; this window measures the texts
// and paints.
class StatusBox : public QWidget {
public:
    StatusBox();

    // Shows a stage; an empty text hides the box.
    void showStatus(std::string_view text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    StatusWindow m_state;
    StatusLayout m_layout;
    QString m_title;
    QString m_text;
    QFont m_titleFont;
    QFont m_textFont;
};

}  // namespace tessarine::ui
