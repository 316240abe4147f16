#include "net/qt/peer_dialogs.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "net/peer_dialog_texts.h"
#include "ui/qt/dialog_controls.h"
#include "ui/qt/dialog_units.h"
#include "ui/qt/translated_text.h"

namespace tessarine::net {

namespace {

// Sets the dialogs' common look and size, and builds its controls.
std::map<int, QWidget*> buildPeerDialog(QDialog* dialog, const char* caption, int width, int height,
                                        std::span<const ui::DialogControl> controls) {
    dialog->setWindowTitle(ui::translated(caption));
    dialog->setWindowModality(Qt::ApplicationModal);
    QFont font(QString::fromUtf8(kPeerDialogFont));
    font.setPointSize(kPeerDialogFontPoints);
    dialog->setFont(font);
    const ui::DialogUnits units(font);
    dialog->setFixedSize(units.x(width), units.y(height));
    return ui::buildDialogControls(controls, dialog);
}

QWidget* controlOf(const std::map<int, QWidget*>& controls, int id) {
    const auto found = controls.find(id);
    return found == controls.end() ? nullptr : found->second;
}

}  // namespace

WaitingDialog::WaitingDialog(std::int32_t action, QWidget* centreOver, QWidget* parent)
    : QDialog(parent),
      m_controls(buildPeerDialog(this, kWaitingCaption, kWaitingWidth, kWaitingHeight,
                                 waitingControls())) {
    static_cast<QLabel*>(control(peer_id::WaitingAction))
        ->setText(ui::translated(waitingText(action)));
    ui::fitDialogToTexts(*this);
    ui::centreOver(this, centreOver);
}

QWidget* WaitingDialog::control(int id) const {
    return controlOf(m_controls, id);
}

void WaitingDialog::peerAnswered(bool agreed) {
    if (agreed) {
        accept();
    } else {
        reject();
    }
}

void WaitingDialog::done(int result) {
    // Ending the dialog closes its window, which must not read as the player's close box.
    const bool wasEnding = m_ending;
    m_ending = true;
    QDialog::done(result);
    m_ending = wasEnding;
}

void WaitingDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancelByPlayer();
        return;
    }
    QDialog::keyPressEvent(event);
}

void WaitingDialog::closeEvent(QCloseEvent* event) {
    if (m_ending || !isVisible()) {
        QDialog::closeEvent(event);
        return;
    }
    event->accept();
    cancelByPlayer();
}

void WaitingDialog::cancelByPlayer() {
    if (!isVisible()) {
        return;
    }
    // Whoever listens may end network play and with it this dialog.
    const std::function<void()> cancelled = onCancelledByPlayer;
    reject();
    if (cancelled) {
        cancelled();
    }
}

ConfirmationDialog::ConfirmationDialog(std::int32_t action, QWidget* centreOver, QWidget* parent)
    : QDialog(parent),
      m_controls(buildPeerDialog(this, kConfirmationCaption, kConfirmationWidth,
                                 kConfirmationHeight, confirmationControls())) {
    static_cast<QLabel*>(control(peer_id::Question))
        ->setText(ui::translated(confirmationText(action)));
    auto* icon = static_cast<QLabel*>(control(peer_id::QuestionIcon));
    const int side = std::min(icon->width(), icon->height());
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(side, side));
    connect(static_cast<QPushButton*>(control(peer_id::Yes)), &QPushButton::clicked, this,
            [this] { done(kPeerAgreed); });
    connect(static_cast<QPushButton*>(control(peer_id::No)), &QPushButton::clicked, this,
            [this] { done(kPeerRefused); });
    ui::fitDialogToTexts(*this);
    ui::centreOver(this, centreOver);
}

QWidget* ConfirmationDialog::control(int id) const {
    return controlOf(m_controls, id);
}

void ConfirmationDialog::reject() {
    done(kPeerRefused);
}

}  // namespace tessarine::net
