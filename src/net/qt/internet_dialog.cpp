#include "net/qt/internet_dialog.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

#include "net/internet_controls.h"
#include "net/qt/local_addresses.h"
#include "ui/qt/dialog_controls.h"
#include "ui/qt/dialog_units.h"
#include "ui/qt/translated_text.h"

namespace tessarine::net {

namespace id = internet_id;

namespace {

// Nobody but the first peer may queue a connection, and the listener closes once one is
// taken; a few waiting in the queue cost nothing.
constexpr int kPendingConnections = 3;

QString qtText(const std::string& text) {
    return QString::fromStdString(text);
}

QHostAddress qtAddress(const IpAddress& address) {
    if (address.family == IpFamily::V4) {
        const auto& b = address.bytes;
        return QHostAddress(static_cast<quint32>(b[0]) << 24 | static_cast<quint32>(b[1]) << 16 |
                            static_cast<quint32>(b[2]) << 8 | b[3]);
    }
    Q_IPV6ADDR v6;
    std::copy(address.bytes.begin(), address.bytes.end(), std::begin(v6.c));
    return QHostAddress(v6);
}

}  // namespace

InternetDialog::InternetDialog(settings::LastConnection& last, std::uint16_t port,
                               QWidget* centreOverWidget, QWidget* parent)
    : QDialog(parent), m_last(last), m_port(port), m_state(last.type) {
    setWindowTitle(ui::translated(kInternetCaption));
    setWindowModality(Qt::ApplicationModal);
    QFont font(QString::fromUtf8(kInternetFont));
    font.setPointSize(kInternetFontPoints);
    setFont(font);
    const ui::DialogUnits units(font);
    setFixedSize(units.x(kInternetWidth), units.y(kInternetHeight));
    m_controls = ui::buildDialogControls(internetControls(), this);

    for (int radio :
         {id::StartServer, id::ConnectToServer, id::First, id::Second, id::ByHost, id::ByAddress}) {
        connect(static_cast<QAbstractButton*>(control(radio)), &QAbstractButton::clicked, this,
                [this, radio] {
                    m_state.click(radio);
                    refresh();
                });
    }
    connect(static_cast<QPushButton*>(control(id::Connect)), &QPushButton::clicked, this,
            [this] { pressConnect(); });
    connect(static_cast<QPushButton*>(control(id::Cancel)), &QPushButton::clicked, this,
            &InternetDialog::reject);
    connect(static_cast<QPushButton*>(control(id::SendByMail)), &QPushButton::clicked, this,
            [this] { sendByMail(); });

    // What the dialog shows once open.
    setWindowTitle(ui::translated(kInternetTitle));
    static_cast<QLineEdit*>(control(id::HostEdit))->setText(qtText(m_last.host));
    static_cast<QLineEdit*>(control(id::AddressEdit))->setText(qtText(m_last.ip));
    m_state.setLocalAddresses(localAddresses());
    refresh();
    ui::centreOver(this, centreOverWidget);
}

InternetDialog::~InternetDialog() {
    stopAttempt();
}

QWidget* InternetDialog::control(int controlId) const {
    const auto found = m_controls.find(controlId);
    return found == m_controls.end() ? nullptr : found->second;
}

std::uint16_t InternetDialog::listeningPort() const {
    return m_server != nullptr && m_server->isListening() ? m_server->serverPort() : 0;
}

std::unique_ptr<QTcpSocket> InternetDialog::takeSocket() {
    return std::move(m_socket);
}

QMessageBox* InternetDialog::box() const {
    return m_box.data();
}

void InternetDialog::refresh() {
    for (const auto& [controlId, widget] : m_controls) {
        widget->setVisible(m_state.visible(controlId));
        widget->setEnabled(m_state.enabled(controlId));
        if (auto* button = qobject_cast<QAbstractButton*>(widget);
            button != nullptr && button->isCheckable()) {
            button->setChecked(m_state.checked(controlId));
        }
    }
    static_cast<QPushButton*>(control(id::Connect))->setText(ui::translated(m_state.connectText()));
    static_cast<QLabel*>(control(id::Status))->setText(qtText(m_state.status()));
    static_cast<QLineEdit*>(control(id::Address))->setText(qtText(m_state.addressLines().first));
    static_cast<QLineEdit*>(control(id::Ipv6Address))
        ->setText(qtText(m_state.addressLines().second));
}

void InternetDialog::pressConnect() {
    const ConnectStep step = m_state.pressConnect(
        static_cast<QLineEdit*>(control(id::HostEdit))->text().toStdString(),
        static_cast<QLineEdit*>(control(id::AddressEdit))->text().toStdString());
    switch (step.request) {
        case ConnectRequest::Abort:
            stopAttempt();
            refresh();
            return;
        case ConnectRequest::Listen:
            startServer();
            return;
        case ConnectRequest::ConnectToHost:
        case ConnectRequest::ConnectToAddress:
            refresh();
            connectToServer(step);
            return;
    }
}

void InternetDialog::connectToServer(const ConnectStep& step) {
    if (step.request == ConnectRequest::ConnectToAddress && !step.address) {
        clientFailed();
        return;
    }
    // Parented to the dialog until it is handed on, so that nothing outlives the dialog.
    m_pending = new QTcpSocket(this);
    connect(m_pending, &QTcpSocket::connected, this, [this] { clientConnected(); });
    connect(m_pending, &QTcpSocket::errorOccurred, this, [this] { clientFailed(); });
    if (step.address) {
        m_pending->connectToHost(qtAddress(*step.address), m_port);
    } else {
        // Qt tries every address the name resolves to, in the resolver's order (IPv6 first where
        // the system prefers it), and moves on to the next when one fails or times out.
        m_pending->connectToHost(qtText(step.target), m_port);
    }
}

void InternetDialog::clientFailed() {
    if (m_pending != nullptr) {
        // The socket may be inside its own signal: it goes when control is back in the loop.
        m_pending->disconnect(this);
        m_pending->abort();
        std::exchange(m_pending, nullptr)->deleteLater();
    }
    const bool tell = m_state.connectFailed();
    refresh();
    if (tell) {
        showBox(kConnectToServerFailed);
    }
}

void InternetDialog::clientConnected() {
    QTcpSocket* socket = std::exchange(m_pending, nullptr);
    socket->disconnect(this);
    socket->setParent(nullptr);
    finish(std::unique_ptr<QTcpSocket>(socket));
}

void InternetDialog::startServer() {
    const auto listenOn = [this](const QHostAddress& address) {
        auto server = std::make_unique<QTcpServer>(this);
        server->setMaxPendingConnections(kPendingConnections);
        server->listen(address, m_port);
        return server;
    };
    // One socket for both IPv4 and IPv6 peers. Qt takes IPv4 alone on a system without IPv6; a
    // system that has IPv6 but refuses it here gets a second try with IPv4 alone.
    std::unique_ptr<QTcpServer> server = listenOn(QHostAddress::Any);
    if (!server->isListening() && server->serverError() != QAbstractSocket::AddressInUseError) {
        server = listenOn(QHostAddress::AnyIPv4);
    }
    if (!server->isListening()) {
        showBox(kStartServerFailed);
        return;
    }
    m_server = server.release();
    connect(m_server, &QTcpServer::newConnection, this, [this] { takePeer(); });
    m_state.listenStarted();
    refresh();
}

void InternetDialog::takePeer() {
    QTcpServer* server = std::exchange(m_server, nullptr);
    QTcpSocket* peer = server->nextPendingConnection();
    // Closed at once, so that no one else queues up behind the peer taken; connections queued
    // meanwhile go with the listener.
    server->disconnect(this);
    server->close();
    server->deleteLater();
    if (peer == nullptr) {
        m_state.takeFailed();
        refresh();
        showBox(kTakePeerFailed);
        return;
    }
    peer->setParent(nullptr);
    finish(std::unique_ptr<QTcpSocket>(peer));
}

void InternetDialog::finish(std::unique_ptr<QTcpSocket> socket) {
    const NetOutcome outcome = m_state.connected(m_last);
    m_role = outcome.role;
    m_side = outcome.localSide;
    m_socket = std::move(socket);
    refresh();
    accept();
}

void InternetDialog::stopAttempt() {
    if (m_pending != nullptr) {
        m_pending->disconnect(this);
        m_pending->abort();
        delete std::exchange(m_pending, nullptr);
    }
    if (m_server != nullptr) {
        m_server->disconnect(this);
        m_server->close();
        delete std::exchange(m_server, nullptr);
    }
}

void InternetDialog::reject() {
    stopAttempt();
    m_state.abort();
    refresh();
    QDialog::reject();
}

void InternetDialog::sendByMail() {
    const LocalAddresses addresses = localAddresses();
    m_state.setLocalAddresses(addresses);
    refresh();
    const std::optional<std::string> copied = clipboardAddresses(addresses);
    if (!copied) {
        showBox(kAddressUnknown);
        return;
    }
    QGuiApplication::clipboard()->setText(qtText(*copied));
    if (m_mail == nullptr) {
        m_mail = new MailLauncher(mailPrograms, this);
    }
    m_mail->open([this](bool started) {
        // The desktop may answer after the player has closed the dialog.
        if (!started && isVisible()) {
            showBox(kNoMailProgram);
        }
    });
}

void InternetDialog::showBox(const NetBox& box) {
    const QMessageBox::Icon icon =
        box.icon == NetBoxIcon::Error ? QMessageBox::Critical : QMessageBox::Information;
    auto* message = new QMessageBox(icon, ui::translated(box.caption), ui::translated(box.text),
                                    QMessageBox::Ok, this);
    message->setAttribute(Qt::WA_DeleteOnClose);
    m_box = message;
    message->open();
}

}  // namespace tessarine::net
