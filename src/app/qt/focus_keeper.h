#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace tessarine::game {

// The keyboard focus follows the boxes: a dialog or message box that opens takes it, even when
// it opens from a timer while the window manager would rather leave the focus where it was, so
// that Return and Esc answer it; when it closes, the focus goes back to the modal dialog still
// open, or to the window it belongs to, or to the main window, so that the game's keys work at
// once. Installed on the application, it watches every top-level dialog.
class FocusKeeper final : public QObject {
public:
    explicit FocusKeeper(QWidget& mainWindow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusOpened(QWidget* dialog);
    void focusAfterClosing(QWidget* owner);

    QPointer<QWidget> m_mainWindow;
};

}  // namespace tessarine::game
