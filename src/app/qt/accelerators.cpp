#include "app/qt/accelerators.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>

#include "app/qt/focus_keeper.h"
#include "ui/key_table.h"

namespace tessarine::game {

namespace {

// Keypad keys do not reach shortcuts on every window system: on X11, Qt's shortcut matching
// reads a keypad digit as what the key means with Num Lock off (an arrow), so "Num+8" never
// matches, and Keypad Enter fares no better. The key press itself carries the key and the
// keypad modifier, so a keypad binding that no shortcut took is matched here. Where the
// shortcut does fire, it takes the press and this never sees it.
class KeypadKeys final : public QObject {
public:
    KeypadKeys(QWidget& mainWindow, ui::CommandDispatcher& commands)
        : QObject(&mainWindow), m_mainWindow(mainWindow), m_commands(commands) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return QObject::eventFilter(watched, event);
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->modifiers().testFlag(Qt::KeypadModifier) ||
            QApplication::activeWindow() != m_mainWindow.window()) {
            return false;
        }
        const QKeySequence pressed(key->keyCombination());
        for (const ui::KeyBinding& binding : ui::keyBindings()) {
            if (QKeySequence(QString::fromUtf8(binding.keyName)) == pressed) {
                m_commands.run(binding.command);
                return true;
            }
        }
        return false;
    }

private:
    QWidget& m_mainWindow;
    ui::CommandDispatcher& m_commands;
};

}  // namespace

void installAccelerators(QWidget& mainWindow, ui::CommandDispatcher& commands) {
    for (const ui::KeyBinding& binding : ui::keyBindings()) {
        auto* shortcut =
            new QShortcut(QKeySequence(QString::fromUtf8(binding.keyName)), &mainWindow);
        shortcut->setContext(binding.mainWindowOnly ? Qt::WindowShortcut : Qt::ApplicationShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &mainWindow,
                         [&commands, command = binding.command] { commands.run(command); });
    }
    qApp->installEventFilter(new KeypadKeys(mainWindow, commands));
    qApp->installEventFilter(new FocusKeeper(mainWindow));
}

}  // namespace tessarine::game
