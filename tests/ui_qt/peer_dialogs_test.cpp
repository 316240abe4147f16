/*
 * Checks the two dialogs of a networked request: WaitingDialog, shown to the player who asked, and
 * ConfirmationDialog, shown to the one asked. kActions maps each action code to the exact texts
 * each dialog must show, including codes 0 and -7, which get a generic text. The later tests drive
 * every way each dialog can end, checking the result code carried by finished and, for the waiting
 * dialog, whether onCancelledByPlayer fired.
 */
#include "net/qt/peer_dialogs.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <vector>

#include "game/peer_link.h"
#include "net/peer_dialog_texts.h"

namespace tessarine::net {
namespace {

// Callers pass only controls known to be labels; the static cast is unchecked.
QString labelText(QWidget* widget) {
    return static_cast<QLabel*>(widget)->text();
}

// One row of kActions: the action code and the UTF-8 texts the waiting and confirmation dialogs
// must show for it.
struct ActionTexts {
    std::int32_t action;
    const char* waiting;
    const char* confirmation;
};

// Codes 1 to 3 have texts of their own; 0 and a negative code check the fallback for anything
// unknown.
const std::vector<ActionTexts> kActions = {
    {1, "You've asked remote player to start new game.",
     "Remote player asked to start new game. Accept ?"},
    {2, "You've asked remote player to undo last move.",
     "Remote player asked to undo last move. Accept ?"},
    {3, "You've asked remote player to redo move.", "Remote player asked to redo move. Accept ?"},
    {0, "Unknown action", "Unknown action"},
    {-7, "Unknown action", "Unknown action"},
};

// Every label's text is whole inside its box, and every box inside the dialog.
void expectTextsFit(const QWidget& dialog) {
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        // Labels with no text, such as one holding only a pixmap, have nothing to fit.
        if (label->text().isEmpty()) {
            continue;
        }
        SCOPED_TRACE(label->text().toStdString());
        // A wrapping label fits when it is at least as tall as its text needs at its current
        // width; a single-line one when it is at least as wide as the text's advance.
        if (label->wordWrap()) {
            EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        } else {
            EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
        }
        EXPECT_TRUE(dialog.rect().contains(label->geometry()));
    }
}

TEST(PeerDialogs, ShowTheTextOfEachAction) {
    for (const ActionTexts& a : kActions) {
        SCOPED_TRACE(a.action);
        WaitingDialog waiting(a.action, nullptr);
        // The waiting dialog's title begins with a space, unlike the confirmation's, and the
        // comparison is exact.
        EXPECT_EQ(waiting.windowTitle(), QStringLiteral(" Confirmation"));
        EXPECT_EQ(labelText(waiting.control(peer_id::WaitingAction)), QString::fromUtf8(a.waiting));
        EXPECT_EQ(labelText(waiting.control(peer_id::WaitingNote)),
                  QStringLiteral("Waiting for confirmation ..."));
        // With no buttons, the player can end the waiting dialog only by Escape or the close box.
        EXPECT_TRUE(waiting.findChildren<QPushButton*>().isEmpty());
        expectTextsFit(waiting);

        ConfirmationDialog confirmation(a.action, nullptr);
        EXPECT_EQ(confirmation.windowTitle(), QStringLiteral("Confirmation"));
        EXPECT_EQ(labelText(confirmation.control(peer_id::Question)),
                  QString::fromUtf8(a.confirmation));
        EXPECT_FALSE(
            static_cast<QLabel*>(confirmation.control(peer_id::QuestionIcon))->pixmap().isNull());
        auto* yes = static_cast<QPushButton*>(confirmation.control(peer_id::Yes));
        EXPECT_EQ(yes->text(), QStringLiteral("Yes"));
        // Yes is the default button, so Enter answers yes.
        EXPECT_TRUE(yes->isDefault());
        EXPECT_EQ(static_cast<QPushButton*>(confirmation.control(peer_id::No))->text(),
                  QStringLiteral("No"));
        expectTextsFit(confirmation);
    }
}

TEST(PeerDialogs, ConfirmationAnswersYesOnlyWithYes) {
    struct Case {
        const char* name;
        std::function<void(ConfirmationDialog&)> answer;
        // The code finished must carry; kPeerAgreed only for the Yes button, kPeerRefused for
        // every other way out.
        int result;
    };
    const std::vector<Case> cases = {
        {"yes",
         [](ConfirmationDialog& d) { static_cast<QPushButton*>(d.control(peer_id::Yes))->click(); },
         kPeerAgreed},
        {"no",
         [](ConfirmationDialog& d) { static_cast<QPushButton*>(d.control(peer_id::No))->click(); },
         kPeerRefused},
        {"escape", [](ConfirmationDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
         kPeerRefused},
        {"close box", [](ConfirmationDialog& d) { d.close(); }, kPeerRefused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh dialog per case, so one case's answer cannot carry into the next.
        ConfirmationDialog dialog(static_cast<std::int32_t>(game::PeerAction::Undo), nullptr);
        QSignalSpy finished(&dialog, &QDialog::finished);
        // open() shows the dialog window-modal and returns at once, so the answer below runs on a
        // visible dialog without a nested event loop.
        dialog.open();
        c.answer(dialog);
        // Each way of answering must finish the dialog exactly once.
        ASSERT_EQ(finished.count(), 1);
        EXPECT_EQ(finished.at(0).at(0).toInt(), c.result);
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST(PeerDialogs, OnlyThePlayerGivingUpTheWaitEndsNetworkPlay) {
    struct Case {
        const char* name;
        std::function<void(WaitingDialog&)> end;
        int result;
        // Whether onCancelledByPlayer must fire: only Escape and the close box; the peer's answer
        // and the program's own reject() must not.
        bool byPlayer;
    };
    const std::vector<Case> cases = {
        {"escape", [](WaitingDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, QDialog::Rejected,
         true},
        {"close box", [](WaitingDialog& d) { d.close(); }, QDialog::Rejected, true},
        {"peer refused", [](WaitingDialog& d) { d.peerAnswered(false); }, QDialog::Rejected, false},
        {"peer agreed", [](WaitingDialog& d) { d.peerAnswered(true); }, QDialog::Accepted, false},
        {"program ended it", [](WaitingDialog& d) { d.reject(); }, QDialog::Rejected, false},
    };
    // An owner away from the screen's origin, so a dialog centered on it differs from one at its
    // default place.
    QWidget mainWindow;
    mainWindow.setGeometry(300, 200, 500, 400);
    mainWindow.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WaitingDialog dialog(static_cast<std::int32_t>(game::PeerAction::NewGame), &mainWindow);
        int cancelled = 0;
        dialog.onCancelledByPlayer = [&] { ++cancelled; };
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.open();
        // The dialog must be centered on its owner to within two pixels, allowing for rounding.
        const QPoint offset = dialog.geometry().center() - mainWindow.geometry().center();
        EXPECT_LE(offset.manhattanLength(), 2);
        c.end(dialog);
        ASSERT_EQ(finished.count(), 1);
        EXPECT_EQ(finished.at(0).at(0).toInt(), c.result);
        EXPECT_EQ(cancelled, c.byPlayer ? 1 : 0);
        EXPECT_FALSE(dialog.isVisible());
        // Once ended, nothing the player does counts again.
        dialog.close();
        EXPECT_EQ(cancelled, c.byPlayer ? 1 : 0);
    }
}

}  // namespace
}  // namespace tessarine::net
