#include "app/qt/help_windows.h"

#include <QMessageBox>
#include <QPointer>
#include <QString>

#include "game/version.h"
#include "ui/key_table.h"

namespace tessarine::game {

namespace {

QString helpText() {
    QString keys;
    for (const ui::KeyBinding& binding : ui::keyBindings()) {
        if (binding.help == nullptr) {
            continue;
        }
        keys += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                    .arg(QString::fromUtf8(binding.keyText), QString::fromUtf8(binding.help));
    }
    return QStringLiteral(
               "<h3>How to play</h3>"
               "<p>X and O take turns; X moves first. Five or more marks in an unbroken line "
               "&mdash; across, down or diagonally &mdash; win. The board has no edge: it grows "
               "wherever you play.</p>"
               "<h3>Mouse</h3>"
               "<p>Click an empty cell to play there. Once the game has begun, drag the board "
               "with the left button to look around; the map beside the window shows the whole "
               "game. The right button opens the game menu. Drag the window by its title.</p>"
               "<h3>Keyboard</h3>"
               "<p>Ctrl and the arrow keys (or the keypad's 8, 2, 4 and 6 with Num Lock on) "
               "show a cursor on the board, drawn like the pointer's mark. It starts on the "
               "latest move and the board scrolls to keep it in sight; Enter or Space places "
               "your mark there. The plain arrow keys scroll the board.</p>"
               "<h3>Keys</h3><table>%1</table>")
        .arg(keys);
}

// One box of each kind: asking again brings the open one to the front.
void showBox(QPointer<QMessageBox>& box, QWidget* parent, const QString& title,
             const QString& text) {
    if (!box) {
        box = new QMessageBox(parent);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowTitle(title);
        box->setIcon(QMessageBox::Information);
        box->setText(text);
        box->setModal(false);
    }
    box->show();
    box->raise();
    box->activateWindow();
}

}  // namespace

void showHelpWindow(QWidget* parent) {
    static QPointer<QMessageBox> box;
    showBox(box, parent, QStringLiteral("%1 help").arg(QString::fromUtf8(kProgramName)),
            helpText());
}

void showAboutBox(QWidget* parent) {
    static QPointer<QMessageBox> box;
    showBox(box, parent, QStringLiteral("About %1").arg(QString::fromUtf8(kProgramName)),
            QStringLiteral("<h3>%1</h3>"
                           "<p>Five in a row on a board without an edge.</p>"
                           "<p>Made by the Tessarine team.</p>")
                .arg(QString::fromUtf8(kVersionText)));
}

}  // namespace tessarine::game
