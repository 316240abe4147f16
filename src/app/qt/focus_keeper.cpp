/*
 * Moves the keyboard focus to top-level dialogs as they show and, as they hide, back to whichever
 * window should hold it next. eventFilter reacts only to Show and Hide of a QDialog that is a
 * window, and it never consumes the event. Both reactions wait on a zero-delay single-shot timer,
 * so they run after the event has been handled.
 */
#include "app/qt/focus_keeper.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>

namespace tessarine::game {

namespace {

QWidget* topLevelDialog(QObject* watched) {
    auto* dialog = qobject_cast<QDialog*>(watched);
    // A dialog embedded inside another widget is not a window and is ignored, so only separate
    // boxes move the focus.
    return dialog != nullptr && dialog->isWindow() ? dialog : nullptr;
}

void activate(QWidget* window) {
    window->raise();
    window->activateWindow();
}

}  // namespace

FocusKeeper::FocusKeeper(QWidget& mainWindow) : QObject(&mainWindow), m_mainWindow(&mainWindow) {}

bool FocusKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show && event->type() != QEvent::Hide) {
        return false;
    }
    QWidget* dialog = topLevelDialog(watched);
    if (dialog == nullptr) {
        return false;
    }
    if (event->type() == QEvent::Show) {
        focusOpened(dialog);
    } else {
        // The owner is the top-level window of the dialog's parent. A parentless dialog gives null
        // here and falls through to the main window.
        QWidget* owner =
            dialog->parentWidget() != nullptr ? dialog->parentWidget()->window() : nullptr;
        focusAfterClosing(owner);
    }
    return false;
}

// Once shown, after the window manager has placed it.
void FocusKeeper::focusOpened(QWidget* dialog) {
    QTimer::singleShot(0, dialog, [dialog = QPointer<QWidget>(dialog)] {
        if (dialog && dialog->isVisible()) {
            activate(dialog);
        }
    });
}

// The box may be deleted meanwhile; the windows are looked up again when the time comes.
void FocusKeeper::focusAfterClosing(QWidget* owner) {
    QTimer::singleShot(0, this, [this, owner = QPointer<QWidget>(owner)] {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
            activate(modal);
            return;
        }
        if (owner && owner->isVisible()) {
            activate(owner);
            if (owner == m_mainWindow) {
                owner->setFocus();
            }
            return;
        }
        if (m_mainWindow && m_mainWindow->isVisible()) {
            activate(m_mainWindow);
            m_mainWindow->setFocus();
        }
    });
}

}  // namespace tessarine::game
