/*
 * Gives the network session its windows: NetPlay implements the NetPlayWindows calls that m_net
 * makes and passes them on to the main window, the field's menu, the skin's buttons, the game view
 * and the tournament. It owns the dialogs, the notice box and the two timers the session drives.
 * An accepted Internet-play dialog hands its socket to a SocketLink and starts the session on it.
 * Every dialog's signals go to m_context, and while the game runs the Internet, waiting and
 * confirmation dialogs are dropped through letGo, so a dialog on its way out no longer calls back
 * into the game.
 */
#include "app/qt/net_play.h"

#include <QAbstractButton>
#include <QTcpSocket>
#include <utility>

#include "app/qt/help_windows.h"
#include "net/internet_controls.h"
#include "ui/context_menu.h"
#include "ui/qt/translated_text.h"

namespace tessarine::game {

namespace {

// A dialog is let go from inside its own signals, so it goes at the next turn of the event loop,
// cut off from everything that would call back into the game.
template <typename Dialog>
void letGo(std::unique_ptr<Dialog>& dialog, QObject& context) {
    if (!dialog) {
        return;
    }
    // Releasing first leaves the member null at once, so checks such as endWaiting's see no dialog
    // even before the object is deleted.
    Dialog* gone = dialog.release();
    // Cuts every connection from the dialog to the context, so its finished signal no longer
    // reaches the session.
    QObject::disconnect(gone, nullptr, &context, nullptr);
    gone->hide();
    // Deleted later because the caller may be inside one of the dialog's own signals.
    gone->deleteLater();
}

}  // namespace

NetPlay::NetPlay(app::GameCore& game, FieldWindow& field, ui::MainWindow& window,
                 skin::LoadedSkin& skin, tournament::Tournament& tournament,
                 settings::LastConnection& connection, std::uint16_t port)
    : m_game(game),
      m_field(field),
      m_window(window),
      m_status(
          [this](skin::SkinMessage message, bool shown) { m_window.showMessage(message, shown); }),
      m_skin(skin),
      m_tournament(tournament),
      m_connection(connection),
      m_port(port),
      m_net(game.session(), *this) {
    m_game.attachNet(&m_net);
    m_keepAlive.setInterval(static_cast<int>(net::kKeepAlivePeriodMs));
    // A coarse timer may tick up to a second off, which would move the time-out by a period.
    m_keepAlive.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_keepAlive, &QTimer::timeout, &m_context, [this] { m_net.keepAliveTick(); });
    // One shot per scheduleGoodbye: finishGoodbye runs kGoodbyePauseMs after it.
    m_goodbye.setSingleShot(true);
    QObject::connect(&m_goodbye, &QTimer::timeout, &m_context, [this] { m_net.finishGoodbye(); });
}

NetPlay::~NetPlay() {
    m_game.attachNet(nullptr);
    // The program is closing: the peer is told, and what was sent still leaves once the socket
    // is closed.
    m_net.sayGoodbye();
    m_link.reset();
    // Dialogs still open are cut off from m_context, so nothing they emit while being torn down
    // reaches this object.
    for (QObject* dialog :
         {static_cast<QObject*>(m_dialog.get()), static_cast<QObject*>(m_waiting.get()),
          static_cast<QObject*>(m_request.get())}) {
        if (dialog != nullptr) {
            QObject::disconnect(dialog, nullptr, &m_context, nullptr);
        }
    }
}

void NetPlay::openDialog() {
    // Only one Internet-play dialog: asking again brings the open one forward.
    if (m_dialog) {
        m_dialog->raise();
        m_dialog->activateWindow();
        return;
    }
    m_dialog = std::make_unique<net::InternetDialog>(m_connection, m_port, &m_window, &m_window);
    // Application-modal but opened with open(), so this returns at once and the result arrives
    // through finished.
    m_dialog->setWindowModality(Qt::ApplicationModal);
    connectHelpButton(qobject_cast<QAbstractButton*>(m_dialog->control(net::internet_id::Help)),
                      m_dialog.get(), HelpPage::InternetPlay);
    // connected() runs before letGo because it takes the socket and role from the dialog still
    // held in m_dialog; a rejected dialog is only dropped.
    QObject::connect(m_dialog.get(), &QDialog::finished, &m_context, [this](int result) {
        if (result == QDialog::Accepted) {
            connected();
        }
        letGo(m_dialog, m_context);
    });
    m_dialog->open();
}

void NetPlay::connected() {
    std::unique_ptr<QTcpSocket> socket = m_dialog->takeSocket();
    // Without a socket, or with no role chosen, the session is not started, and a socket taken
    // here goes when the local pointer does.
    if (!socket || m_dialog->role() == net::NetRole::None) {
        return;
    }
    m_link = std::make_unique<net::SocketLink>(std::move(socket), m_net);
    m_net.start(*m_link, m_dialog->role(), m_dialog->localSide());
}

// --- net::NetPlayWindows ---

void NetPlay::setInternetPlayItem(bool connected) {
    const QString text = ui::translated(ui::internetPlayItemText(connected));
    m_field.setMenuText(Command::InternetPlay, text);
    m_window.setInternetPlayText(text);
}

void NetPlay::setGroupShown(std::string_view group, bool shown) {
    m_window.applyButtons(m_skin.buttons.SetGroupShown(group, shown));
}

void NetPlay::setGroupEnabled(std::string_view group, bool enabled) {
    m_window.applyButtons(m_skin.buttons.SetGroupEnabled(group, enabled));
}

void NetPlay::setMenuItem(Command item, ItemState state) {
    m_game.gameView().setMenuItem(item, state);
}

void NetPlay::feedback(settings::FeedbackEvent event) {
    m_game.gameView().feedback(event);
}

void NetPlay::stopTournament() {
    m_tournament.stopTournament();
}

void NetPlay::setKeepAliveTimer(bool running) {
    if (running) {
        m_keepAlive.start();
    } else {
        m_keepAlive.stop();
    }
}

void NetPlay::scheduleGoodbye() {
    m_goodbye.start(static_cast<int>(net::kGoodbyePauseMs));
}

void NetPlay::runCommand(Command command, Origin origin) {
    m_game.runCommand(command, origin);
}

void NetPlay::openWaiting(std::int32_t action) {
    // An earlier waiting dialog is dropped first, so at most one is held.
    letGo(m_waiting, m_context);
    m_waiting = std::make_unique<net::WaitingDialog>(action, &m_window, &m_window);
    m_waiting->setWindowModality(Qt::ApplicationModal);
    // Queued, so the dialog is dropped and the session told only after the dialog's own call has
    // returned.
    m_waiting->onCancelledByPlayer = [this] {
        QMetaObject::invokeMethod(
            &m_context,
            [this] {
                letGo(m_waiting, m_context);
                m_net.waitCancelled();
            },
            Qt::QueuedConnection);
    };
    m_waiting->open();
}

void NetPlay::endWaiting(bool agreed) {
    if (!m_waiting) {
        return;
    }
    // The callback is cleared first, so nothing the dialog does from here on reaches
    // waitCancelled.
    m_waiting->onCancelledByPlayer = nullptr;
    m_waiting->peerAnswered(agreed);
    letGo(m_waiting, m_context);
}

void NetPlay::openRequest(std::int32_t action) {
    letGo(m_request, m_context);
    m_request = std::make_unique<net::ConfirmationDialog>(action, &m_window, &m_window);
    m_request->setWindowModality(Qt::ApplicationModal);
    // A result of 1 (QDialog::Accepted) agrees; any other, such as closing the box, refuses.
    QObject::connect(m_request.get(), &QDialog::finished, &m_context,
                     [this](int result) { m_net.answerRequest(result == 1); });
    m_request->open();
}

void NetPlay::closeRequest() {
    // letGo disconnects before hiding, so no answer is sent.
    letGo(m_request, m_context);
}

void NetPlay::showNotice(net::NetNotice notice) {
    const net::NetNoticeText text = net::netNoticeText(notice);
    // Only the latest notice stays; an earlier one is hidden and deleted later.
    if (m_notice) {
        m_notice->hide();
        m_notice.release()->deleteLater();
    }
    // NoResponse gets the critical icon; every other notice gets the information icon.
    m_notice = std::make_unique<QMessageBox>(
        notice == net::NetNotice::NoResponse ? QMessageBox::Critical : QMessageBox::Information,
        ui::translated(text.caption), ui::translated(text.text), QMessageBox::Ok, &m_window);
    m_notice->open();
}

}  // namespace tessarine::game
