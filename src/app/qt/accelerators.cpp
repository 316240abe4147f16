#include "app/qt/accelerators.h"

#include <QShortcut>

#include "ui/key_table.h"

namespace tessarine::game {

void installAccelerators(QWidget& mainWindow, ui::CommandDispatcher& commands) {
    for (const ui::KeyBinding& binding : ui::keyBindings()) {
        auto* shortcut =
            new QShortcut(QKeySequence(QString::fromUtf8(binding.keyName)), &mainWindow);
        shortcut->setContext(binding.mainWindowOnly ? Qt::WindowShortcut : Qt::ApplicationShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &mainWindow,
                         [&commands, command = binding.command] { commands.run(command); });
    }
}

}  // namespace tessarine::game
