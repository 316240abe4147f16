#include "app/qt/accelerators.h"

#include <QShortcut>

#include "ui/key_table.h"

namespace tessarine::game {

void installAccelerators(QWidget& mainWindow, FieldWindow& field) {
    for (const ui::KeyBinding& binding : ui::keyBindings()) {
        auto* shortcut =
            new QShortcut(QKeySequence(QString::fromUtf8(binding.keyName)), &mainWindow);
        shortcut->setContext(binding.mainWindowOnly ? Qt::WindowShortcut : Qt::ApplicationShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &field,
                         [&field, command = binding.command] { field.runCommand(command); });
    }
}

}  // namespace tessarine::game
