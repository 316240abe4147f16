/*
 * Builds the help page as HTML from translated headings, paragraphs and a table of key bindings,
 * and shows it in one non-modal window that is reused between requests; the About box is kept the
 * same way. helpWindow() holds the help window in a QPointer, which reads null once the window,
 * deleted on close, is gone, so showHelpWindow then builds a new one. showHelpWindow also rebuilds
 * the window when it is asked from another parent, then scrolls to the section that anchorOf
 * names. Those anchor names must match the ones helpText passes to heading, or the page does not
 * move.
 */
#include "app/qt/help_windows.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QString>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

#include "game/version.h"
#include "ui/key_table.h"
#include "ui/qt/translated_text.h"

namespace tessarine::game {

namespace {

// The window's size where the screen leaves room for it; less where it does not.
constexpr int kHelpWidth = 620;
constexpr int kHelpHeight = 680;

// Gives one table row per binding that has help text: the key text from UTF-8 and the help
// translated, with two non-breaking spaces between the columns. With no such bindings it is empty
// and the table has no rows.
QString keysTable() {
    QString keys;
    for (const ui::KeyBinding& binding : ui::keyBindings()) {
        if (binding.help == nullptr) {
            continue;
        }
        keys += QStringLiteral("<tr><td>%1&nbsp;&nbsp;</td><td>%2</td></tr>")
                    .arg(QString::fromUtf8(binding.keyText), ui::translated(binding.help));
    }
    return keys;
}

// A heading of the help page, with the anchor a dialog's Help button scrolls to.
QString heading(const char* text, const char* anchor = nullptr) {
    // The anchor goes inside the h3, before its text, so scrolling to it puts the heading itself
    // at the top.
    const QString mark = anchor != nullptr
                             ? QStringLiteral("<a name=\"%1\"></a>").arg(QLatin1String(anchor))
                             : QString();
    return QStringLiteral("<h3>%1%2</h3>").arg(mark, ui::translated(text));
}

// The translated text is not escaped, so it may carry markup such as <b> or &mdash;, as the texts
// in helpText do.
QString paragraph(const char* text) {
    return QStringLiteral("<p>%1</p>").arg(ui::translated(text));
}

// Each heading and paragraph is a text of its own, so that a translator works on one at a time.
QString helpText() {
    // The order of the sum is the order on the page; only the Options and Internet headings carry
    // anchors, the same strings anchorOf returns.
    return heading(SHOWN_TEXT("Tessarine", "How to play")) +
           paragraph(SHOWN_TEXT("Tessarine",
                                "X and O take turns; X moves first. Five or more marks in an "
                                "unbroken line &mdash; across, down or diagonally &mdash; win. "
                                "The board has no edge: it grows wherever you play.")) +
           heading(SHOWN_TEXT("Tessarine", "Mouse")) +
           paragraph(SHOWN_TEXT("Tessarine",
                                "Click an empty cell to play there. Once the game has begun, drag "
                                "the board with the left button to look around; the map beside "
                                "the window shows the whole game. The right button opens the game "
                                "menu. Drag the window by its title.")) +
           heading(SHOWN_TEXT("Tessarine", "Keyboard")) +
           paragraph(SHOWN_TEXT("Tessarine",
                                "Ctrl and the arrow keys (or the keypad's 8, 2, 4 and 6 with Num "
                                "Lock on) show a cursor on the board, drawn like the pointer's "
                                "mark. It starts on the latest move and the board scrolls to keep "
                                "it in sight; Enter or Space places your mark there. The plain "
                                "arrow keys scroll the board.")) +
           heading(SHOWN_TEXT("Tessarine", "Keys")) +
           QStringLiteral("<table>%1</table>").arg(keysTable()) +
           heading(SHOWN_TEXT("Tessarine", "The Options dialog"), "options") +
           paragraph(SHOWN_TEXT("Tessarine",
                                "<b>Visualization:</b> Advisor shows your mark under the pointer "
                                "on the cell it would take; Warnings marks the cells where the "
                                "opponent would win. The map can be shown and docked beside the "
                                "main window. The animation speed sets how fast marks are placed "
                                "and the board scrolls.")) +
           paragraph(SHOWN_TEXT("Tessarine",
                                "<b>Game:</b> whether the computer moves first or second, and how "
                                "well it plays. Easy, Normal and Good answer at once; Master "
                                "thinks ahead for the time per move you give it, goes on thinking "
                                "while you do, and is the strongest opponent. Tournaments rank "
                                "champions at Easy, Normal and Good: one started against Master "
                                "is played at Good.")) +
           paragraph(SHOWN_TEXT("Tessarine",
                                "<b>General:</b> whether the game asks before a new game and "
                                "before it ends.")) +
           paragraph(SHOWN_TEXT("Tessarine",
                                "<b>Skins:</b> the look of the game; each skin describes itself "
                                "below the list.")) +
           paragraph(SHOWN_TEXT("Tessarine",
                                "<b>Sound:</b> all sound on or off, and which events sound.")) +
           paragraph(SHOWN_TEXT("Tessarine",
                                "OK keeps the changes; Cancel leaves everything as it was.")) +
           heading(SHOWN_TEXT("Tessarine", "Playing over the Internet"), "internet") +
           paragraph(SHOWN_TEXT(
               "Tessarine",
               "One player starts a server, the other connects to it by its host name or IP "
               "address; the server's player chooses who moves first. The server shows the "
               "address to give the other player, and Send by e-mail passes it on. Connect starts "
               "the server or the connection; while it waits, Abort gives up. Once connected, "
               "each move, a new game, and taking a move back or replaying it (which the other "
               "player agrees to) reach both boards. F12 ends the game over the Internet."));
}

// Game has no anchor: the empty string tells showSection to go to the top of the page instead.
QString anchorOf(HelpPage page) {
    switch (page) {
        case HelpPage::Options:
            return QStringLiteral("options");
        case HelpPage::InternetPlay:
            return QStringLiteral("internet");
        case HelpPage::Game:
            break;
    }
    return {};
}

// A scrolling page that fits the available area of the parent's screen.
class HelpWindow final : public QDialog {
public:
    explicit HelpWindow(QWidget* parent) : QDialog(parent) {
        // Closing deletes the window, and the QPointer in helpWindow then reads null.
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(ui::translated(SHOWN_TEXT("Tessarine", "%1 help"))
                           .arg(QString::fromUtf8(kProgramName)));
        setModal(false);
        auto* layout = new QVBoxLayout(this);
        m_text = new QTextBrowser(this);
        m_text->setObjectName(QStringLiteral("helpText"));
        // The HTML is built once, when the window is made; a window left open keeps its text.
        m_text->setHtml(helpText());
        layout->addWidget(m_text);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
        // The Close button's rejected signal closes the window, which deletes it.
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
        layout->addWidget(buttons);
        // Without a parent or a screen the area is taken as 800 by 600. For example, an available
        // area of 1366 by 728 gives min(620, 1229) = 620 wide and min(680, 618) = 618 high, since
        // 728 * 85 / 100 is 618 in integer division.
        const QScreen* screen = parent != nullptr ? parent->screen() : nullptr;
        const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 800, 600);
        resize(std::min(kHelpWidth, area.width() * 9 / 10),
               std::min(kHelpHeight, area.height() * 85 / 100));
    }

    // The Game page has no anchor, so the cursor goes to the start and ensureCursorVisible scrolls
    // to the top; any other page scrolls to its heading's anchor.
    void showSection(HelpPage page) {
        const QString anchor = anchorOf(page);
        if (anchor.isEmpty()) {
            m_text->moveCursor(QTextCursor::Start);
            m_text->ensureCursorVisible();
        } else {
            m_text->scrollToAnchor(anchor);
        }
    }

private:
    QTextBrowser* m_text = nullptr;
};

// A function-local static: one help window for the whole program, whichever parent asks.
QPointer<HelpWindow>& helpWindow() {
    static QPointer<HelpWindow> window;
    return window;
}

}  // namespace

// With the same parent the open window is reused, so asking again only moves it to the requested
// section and brings it forward.
void showHelpWindow(QWidget* parent, HelpPage page) {
    QPointer<HelpWindow>& window = helpWindow();
    if (window && window->parentWidget() != parent) {
        // Under a modal dialog only the dialog's own windows can be used.
        window->close();
        // close() with WA_DeleteOnClose deletes the window later, through the event loop, so the
        // pointer is cleared here to make the next step build a new window now.
        window = nullptr;
    }
    if (!window) {
        window = new HelpWindow(parent);
    }
    window->show();
    window->showSection(page);
    // Raised and activated last, so an open window behind others comes to the front.
    window->raise();
    window->activateWindow();
}

// A null button, as when the control is missing or is not a button, is ignored. The dialog is the
// connection's context, so the connection ends with it, and it becomes the help window's parent.
void connectHelpButton(QAbstractButton* button, QWidget* dialog, HelpPage page) {
    if (button == nullptr) {
        return;
    }
    QObject::connect(button, &QAbstractButton::clicked, dialog,
                     [dialog, page] { showHelpWindow(dialog, page); });
}

// Only one About box at a time: while it exists, another call only brings it forward, and `parent`
// is used only when a new box is made.
void showAboutBox(QWidget* parent) {
    static QPointer<QMessageBox> box;
    if (!box) {
        box = new QMessageBox(parent);
        // Deleted on close, which nulls the static pointer so the next call makes a new box.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowTitle(ui::translated(SHOWN_TEXT("Tessarine", "About %1"))
                                .arg(QString::fromUtf8(kProgramName)));
        box->setIcon(QMessageBox::Information);
        box->setText(
            QStringLiteral("<h3>%1</h3><p>%2</p><p>%3</p>")
                .arg(QString::fromUtf8(kVersionText),
                     ui::translated(
                         SHOWN_TEXT("Tessarine", "Five in a row on a board without an edge.")),
                     ui::translated(SHOWN_TEXT("Tessarine", "Made by the Tessarine team."))));
        box->setModal(false);
    }
    box->show();
    box->raise();
    box->activateWindow();
}

}  // namespace tessarine::game
