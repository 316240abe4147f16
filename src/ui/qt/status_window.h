#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <string_view>

namespace tessarine::ui {

// The framed box in the middle of the screen that tells which stage of a skin load is under way.
// It grows out of its centre when it appears and hides when the load is done.
class StatusWindow : public QWidget {
public:
    StatusWindow();

    // Shows a stage; an empty text hides the box.
    void showStatus(std::string_view text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize fullSize() const;
    QImage renderContent(QSize size) const;
    void grow(QSize size);

    QString m_title;
    QString m_text;
    QFont m_titleFont;
    QFont m_textFont;
};

}  // namespace tessarine::ui
