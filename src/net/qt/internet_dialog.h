#pragma once

#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "board/cell_value.h"
#include "net/internet_dialog_state.h"
#include "net/net_role.h"
#include "net/qt/mail_launcher.h"
#include "settings/last_connection.h"

class QMessageBox;
class QTcpServer;
class QTcpSocket;

namespace tessarine::net {

struct NetBox;

// The Internet play dialog: starts a server and waits for a peer, or connects to one by host
// name or by IPv4 or IPv6 address, its sockets never holding up the window thread. It ends with
// OK once a connection stands; the socket, the role and the side played here are then the
// caller's to take, and `last` remembers the choice. An attempt given up by Abort, Cancel or
// closing never becomes a connection, whatever the network does afterwards.
class InternetDialog : public QDialog {
public:
    // `port` is kNetPort in the program; 0 lets the server take any free port.
    InternetDialog(settings::LastConnection& last, std::uint16_t port, QWidget* centreOver,
                   QWidget* parent = nullptr);
    ~InternetDialog() override;

    // The control of an id (also its object name), or null.
    QWidget* control(int id) const;
    // The port the server waits on, 0 while it does not wait.
    std::uint16_t listeningPort() const;

    // After accepted(): the connected socket (ownership passes), the role and the side played
    // here.
    std::unique_ptr<QTcpSocket> takeSocket();
    NetRole role() const { return m_role; }
    board::Side localSide() const { return m_side; }

    // The last box the dialog opened, while it is open.
    QMessageBox* box() const;

    // The desktop's programs the e-mail button finds and opens the mail program with.
    MailPrograms mailPrograms;

    void reject() override;

private:
    void refresh();
    void pressConnect();
    void connectToServer(const ConnectStep& step);
    void clientFailed();
    void clientConnected();
    void startServer();
    void takePeer();
    void stopAttempt();
    void finish(std::unique_ptr<QTcpSocket> socket);
    void sendByMail();
    void showBox(const NetBox& box);

    settings::LastConnection& m_last;
    std::uint16_t m_port;
    InternetDialogState m_state;
    std::map<int, QWidget*> m_controls;
    QTcpSocket* m_pending = nullptr;       // the client's attempt
    QTcpServer* m_server = nullptr;        // the server's listener while it waits
    std::unique_ptr<QTcpSocket> m_socket;  // the connection, once it stands
    NetRole m_role = NetRole::None;
    board::Side m_side = board::Side::X;
    QPointer<QMessageBox> m_box;
    MailLauncher* m_mail = nullptr;
};

}  // namespace tessarine::net
