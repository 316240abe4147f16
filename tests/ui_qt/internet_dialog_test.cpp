/*
 * Tests drive an InternetDialog only through its controls, looked up by numeric id, and through a
 * few accessors: role, side, listening port, message box and taken socket. Each test builds the
 * dialog from a LastConnection, a port and a parent, calls open() before touching any control,
 * then clicks, types and reads with the helpers below. Network cases pair a server dialog with a
 * client dialog, or with a bare QTcpServer, on loopback, and use WAIT_UNTIL to let the event loop
 * deliver. They check the accepted or rejected signals, the status texts and what is written back
 * into the LastConnection. The mail case swaps the desktop programs for shell scripts made by
 * FakeDesktop.
 */
#include "net/qt/internet_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHostAddress>
#include <QHostInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "loopback.h"
#include "net/internet_controls.h"
#include "net/qt/local_addresses.h"
#include "wait_until.h"

namespace tessarine::net {
namespace {

namespace id = internet_id;
using settings::ConnectionType;
using settings::LastConnection;

// Only button ids may be passed: the static_cast does no check, and click() emits the same signals
// a mouse click would.
void click(const InternetDialog& dialog, int control) {
    static_cast<QAbstractButton*>(dialog.control(control))->click();
}

// Line edits and labels are tried first by qobject_cast; any other control is read as a button, so
// ids of other widget kinds must not reach this helper.
QString textOf(const InternetDialog& dialog, int control) {
    QWidget* widget = dialog.control(control);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        return edit->text();
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return label->text();
    }
    return static_cast<QAbstractButton*>(widget)->text();
}

// setText emits textChanged but not textEdited, so only handlers that read the text or listen for
// textChanged see the typed value.
void type(const InternetDialog& dialog, int control, const QString& text) {
    static_cast<QLineEdit*>(dialog.control(control))->setText(text);
}

// A port on which nothing listens: one the system just handed out and took back.
std::uint16_t closedPort() {
    // Port 0 makes the system choose a free port; the probe closes it when it goes out of scope at
    // the return.
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    // The port is read while the probe still listens; after the return nothing is bound to it.
    return probe.serverPort();
}

// Idle means no attempt is running: the button reads Connect again, Status is empty and hidden,
// the role radio is usable and no port is held.
void expectIdle(const InternetDialog& dialog) {
    EXPECT_EQ(textOf(dialog, id::Connect), QStringLiteral("Connect"));
    EXPECT_EQ(textOf(dialog, id::Status), QString());
    EXPECT_FALSE(dialog.control(id::Status)->isVisible());
    EXPECT_TRUE(dialog.control(id::StartServer)->isEnabled());
    EXPECT_EQ(dialog.listeningPort(), 0);
}

// The box may be raised from a later event-loop turn, so the helper waits for it before checking
// text, caption, Critical icon, parenting to the dialog and visibility.
void expectBox(const InternetDialog& dialog, const NetBox& expected) {
    WAIT_UNTIL(dialog.box() != nullptr);
    EXPECT_EQ(dialog.box()->text(), QString::fromUtf8(expected.text));
    EXPECT_EQ(dialog.box()->windowTitle(), QString::fromUtf8(expected.caption));
    EXPECT_EQ(dialog.box()->icon(), QMessageBox::Critical);
    EXPECT_EQ(dialog.box()->parent(), &dialog);
    EXPECT_TRUE(dialog.box()->isVisible());
}

// Unset is expected to open like Client: only a stored Server choice checks StartServer and shows
// the moves group.
TEST(InternetDialog, OpensWithTheStoredChoiceCentredOverTheMainWindow) {
    struct Case {
        ConnectionType type;
        bool server;
    };
    // The main window is shown with a fixed geometry so the dialog's centring over its parent can
    // be measured.
    QWidget mainWindow;
    mainWindow.setGeometry(200, 150, 640, 480);
    mainWindow.show();
    for (const Case& c : std::vector<Case>{{ConnectionType::Server, true},
                                           {ConnectionType::Client, false},
                                           {ConnectionType::Unset, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The fields are ip, host and type in that order: the ip fills AddressEdit and the host
        // fills HostEdit, as checked below.
        LastConnection last{"10.1.2.3", "friend.example", c.type};
        InternetDialog dialog(last, 0, &mainWindow);
        dialog.open();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("InternetPlay"));
        // Every control's object name is its id in decimal, so a findChild by that name must
        // return the very widget that control() returns.
        for (const auto& control : internetControls()) {
            EXPECT_EQ(dialog.findChild<QWidget*>(QString::number(control.id)),
                      dialog.control(control.id))
                << control.id;
        }
        auto checked = [&](int control) {
            return static_cast<QAbstractButton*>(dialog.control(control))->isChecked();
        };
        EXPECT_EQ(checked(id::StartServer), c.server);
        EXPECT_EQ(checked(id::ConnectToServer), !c.server);
        EXPECT_TRUE(checked(id::ByHost));
        EXPECT_TRUE(checked(id::First));
        EXPECT_EQ(dialog.control(id::MovesGroup)->isVisible(), c.server);
        EXPECT_EQ(dialog.control(id::HostEdit)->isVisible(), !c.server);
        EXPECT_EQ(textOf(dialog, id::HostEdit), QStringLiteral("friend.example"));
        EXPECT_EQ(textOf(dialog, id::AddressEdit), QStringLiteral("10.1.2.3"));
        // The two address labels show the first and second lines of
        // addressLines(localAddresses()); the IPv6 label is visible only on the server side and
        // only when its line is not empty.
        const AddressLines lines = addressLines(localAddresses());
        EXPECT_EQ(textOf(dialog, id::Address), QString::fromStdString(lines.first));
        EXPECT_EQ(textOf(dialog, id::Ipv6Address), QString::fromStdString(lines.second));
        EXPECT_EQ(dialog.control(id::Ipv6Address)->isVisible(), c.server && !lines.second.empty());
        expectIdle(dialog);
        // A tolerance of 2 allows for rounding: an offset of (1,-1) has Manhattan length 2 and
        // passes, while (2,1) gives 3 and fails.
        const QPoint offset = dialog.geometry().center() - mainWindow.geometry().center();
        EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();

        // The radio buttons drive the layout: the client names the server one way at a time.
        click(dialog, id::ConnectToServer);
        // After switching to the client and then to by-address, only AddressEdit accepts input and
        // ByHost is unchecked.
        click(dialog, id::ByAddress);
        EXPECT_FALSE(dialog.control(id::MovesGroup)->isVisible());
        EXPECT_TRUE(dialog.control(id::AddressEdit)->isEnabled());
        EXPECT_FALSE(dialog.control(id::HostEdit)->isEnabled());
        EXPECT_FALSE(checked(id::ByHost));
    }
}

TEST(InternetDialog, ServerAndClientConnectOverLoopback) {
    struct Case {
        const char* name;
        bool serverFirst;
        bool byHost;
        QString target;
        board::Side serverSide;
    };
    // The cases vary who moves first, how the client names the server and which address it uses;
    // First gives the server X and Second gives it O.
    const std::vector<Case> cases = {
        {"first, by host name", true, true, QStringLiteral("localhost"), board::Side::X},
        {"second, by address", false, false, QStringLiteral("127.0.0.1"), board::Side::O},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LastConnection serverLast{"", "", ConnectionType::Server};
        InternetDialog server(serverLast, 0, nullptr);
        QSignalSpy serverAccepted(&server, &QDialog::accepted);
        server.open();
        click(server, c.serverFirst ? id::First : id::Second);
        click(server, id::Connect);
        // ASSERT rather than EXPECT, because the client below needs a real port to connect to.
        ASSERT_NE(server.listeningPort(), 0);
        EXPECT_EQ(textOf(server, id::Connect), QStringLiteral("Abort"));
        EXPECT_EQ(textOf(server, id::Status), QStringLiteral("Waiting for connect ..."));
        EXPECT_TRUE(server.control(id::Status)->isVisible());
        EXPECT_FALSE(server.control(id::MovesGroup)->isVisible());
        EXPECT_FALSE(server.control(id::StartServer)->isEnabled());

        const std::uint16_t port = server.listeningPort();
        LastConnection clientLast{"old ip", "old host", ConnectionType::Unset};
        // The client is given the server's listening port through the constructor's port argument.
        InternetDialog client(clientLast, port, nullptr);
        QSignalSpy clientAccepted(&client, &QDialog::accepted);
        client.open();
        click(client, c.byHost ? id::ByHost : id::ByAddress);
        type(client, c.byHost ? id::HostEdit : id::AddressEdit, c.target);
        click(client, id::Connect);
        EXPECT_EQ(textOf(client, id::Status),
                  (c.byHost ? QStringLiteral("Connecting to host : ")
                            : QStringLiteral("Connecting to IP address : ")) +
                      c.target);

        // Both dialogs must accept exactly once each; the server accepts as soon as its one peer
        // arrives.
        WAIT_UNTIL(serverAccepted.count() == 1 && clientAccepted.count() == 1);
        EXPECT_EQ(server.role(), NetRole::Server);
        EXPECT_EQ(server.localSide(), c.serverSide);
        EXPECT_EQ(client.role(), NetRole::Client);
        EXPECT_EQ(client.localSide(), board::Side::O);
        EXPECT_FALSE(server.isVisible());
        // The listener closed with the first peer: nobody else gets in line behind it.
        EXPECT_EQ(server.listeningPort(), 0);
        QTcpSocket intruder;
        intruder.connectToHost(QHostAddress::LocalHost, port);
        // A refused connection shows the listener is really closed, not just that the port number
        // was reset.
        WAIT_UNTIL(intruder.error() == QAbstractSocket::ConnectionRefusedError);
        EXPECT_EQ(server.box(), nullptr);

        // Only the field the client used is written back: by host, host becomes "localhost" while
        // ip keeps "old ip"; by address it is the other way round.
        EXPECT_EQ(serverLast.type, ConnectionType::Server);
        EXPECT_EQ(clientLast.type, ConnectionType::Client);
        EXPECT_EQ(clientLast.host, c.byHost ? "localhost" : "old host");
        EXPECT_EQ(clientLast.ip, c.byHost ? "old ip" : "127.0.0.1");

        // The sockets come out with no Qt parent, so each unique_ptr is their only owner and the
        // dialogs must not delete them.
        const std::unique_ptr<QTcpSocket> here = server.takeSocket();
        const std::unique_ptr<QTcpSocket> there = client.takeSocket();
        ASSERT_NE(here, nullptr);
        ASSERT_NE(there, nullptr);
        EXPECT_EQ(here->parent(), nullptr);
        EXPECT_EQ(there->parent(), nullptr);
        // Distinct lengths in each direction (4 and 5 bytes) show the bytes travel both ways on
        // the same pair of sockets.
        there->write("ping");
        WAIT_UNTIL(here->bytesAvailable() >= 4);
        EXPECT_EQ(here->readAll(), QByteArray("ping"));
        here->write("pong!");
        WAIT_UNTIL(there->bytesAvailable() >= 5);
        EXPECT_EQ(there->readAll(), QByteArray("pong!"));
    }
}

// The server listens on IPv4 and IPv6 at once; the client takes an IPv6 literal, also in
// brackets, and remembers it without them.
TEST(InternetDialog, ClientReachesTheServerByIpv6Address) {
    // Skipped where ::1 cannot be bound, because the client could not reach the server there.
    if (!canListenOn(QHostAddress::LocalHostIPv6)) {
        GTEST_SKIP() << kNoIpv6Loopback;
    }
    // The second form is surrounded by spaces and brackets; both forms must be stored as the bare
    // "::1".
    for (const QString& typed : {QStringLiteral("::1"), QStringLiteral(" [::1] ")}) {
        SCOPED_TRACE(typed.toStdString());
        LastConnection serverLast{"", "", ConnectionType::Server};
        InternetDialog server(serverLast, 0, nullptr);
        QSignalSpy serverAccepted(&server, &QDialog::accepted);
        server.open();
        click(server, id::Connect);
        ASSERT_NE(server.listeningPort(), 0);

        LastConnection clientLast{"old ip", "old host", ConnectionType::Unset};
        InternetDialog client(clientLast, server.listeningPort(), nullptr);
        QSignalSpy clientAccepted(&client, &QDialog::accepted);
        client.open();
        click(client, id::ByAddress);
        type(client, id::AddressEdit, typed);
        click(client, id::Connect);
        WAIT_UNTIL(serverAccepted.count() == 1 && clientAccepted.count() == 1);
        EXPECT_EQ(clientLast.ip, "::1");
        EXPECT_EQ(clientLast.host, "old host");
        const std::unique_ptr<QTcpSocket> here = server.takeSocket();
        const std::unique_ptr<QTcpSocket> there = client.takeSocket();
        ASSERT_NE(here, nullptr);
        ASSERT_NE(there, nullptr);
        EXPECT_EQ(there->peerAddress(), QHostAddress(QHostAddress::LocalHostIPv6));
        there->write("ping");
        WAIT_UNTIL(here->bytesAvailable() >= 4);
        EXPECT_EQ(here->readAll(), QByteArray("ping"));
    }
}

// A name that stands for an IPv6 and an IPv4 address reaches a server listening on only one of
// them, whichever the resolver names first: a refused address gives way to the next.
TEST(InternetDialog, ClientByNameTriesEachAddressOfTheName) {
    // The lookup is synchronous; the test only makes sense when localhost names both loopback
    // addresses.
    const QList<QHostAddress> named = QHostInfo::fromName(QStringLiteral("localhost")).addresses();
    if (!named.contains(QHostAddress(QHostAddress::LocalHost)) ||
        !named.contains(QHostAddress(QHostAddress::LocalHostIPv6)) ||
        !canListenOn(QHostAddress::LocalHostIPv6)) {
        GTEST_SKIP() << "\"localhost\" does not name both 127.0.0.1 and a working ::1 here";
    }
    // In each round, only one family listens, so whichever address the resolver gives first, one
    // attempt may be refused and the client must move on to the other.
    for (const QHostAddress::SpecialAddress only :
         {QHostAddress::LocalHost, QHostAddress::LocalHostIPv6}) {
        SCOPED_TRACE(QHostAddress(only).toString().toStdString());
        QTcpServer listener;
        ASSERT_TRUE(listener.listen(only, 0));
        LastConnection last{"", "", ConnectionType::Client};
        InternetDialog client(last, listener.serverPort(), nullptr);
        QSignalSpy accepted(&client, &QDialog::accepted);
        client.open();
        // ByHost is not clicked, because a fresh dialog already has it checked.
        type(client, id::HostEdit, QStringLiteral("localhost"));
        click(client, id::Connect);
        WAIT_UNTIL(accepted.count() == 1);
        // No box means the refused address was not reported as a failure once another address
        // succeeded.
        EXPECT_EQ(client.box(), nullptr);
        EXPECT_EQ(client.takeSocket()->peerAddress(), QHostAddress(only));
    }
}

TEST(InternetDialog, FailedClientAttemptTellsThePlayerAndGoesBackToIdle) {
    struct Case {
        const char* name;
        QString address;
        std::uint16_t port;
    };
    // Each case gets its own closed port; a host name in the address box and a zoned IPv6 literal
    // must fail the same way a refused address does.
    const std::vector<Case> cases = {
        {"a host name in the address box", QStringLiteral("localhost"), closedPort()},
        {"an IPv6 address with a zone", QStringLiteral("fe80::1%lo"), closedPort()},
        {"nothing listening", QStringLiteral("127.0.0.1"), closedPort()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LastConnection last{"", "", ConnectionType::Client};
        InternetDialog dialog(last, c.port, nullptr);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        dialog.open();
        click(dialog, id::ByAddress);
        type(dialog, id::AddressEdit, c.address);
        click(dialog, id::Connect);
        // Every failure shows the same Critical box and puts the dialog back to idle, open and not
        // accepted.
        expectBox(dialog, kConnectToServerFailed);
        expectIdle(dialog);
        EXPECT_TRUE(dialog.control(id::ConnectGroup)->isVisible());
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(accepted.count(), 0);
        EXPECT_EQ(last.type, ConnectionType::Client);
        // A failed attempt is not remembered: ip stays empty.
        EXPECT_EQ(last.ip, "");
    }
}

TEST(InternetDialog, GivenUpClientAttemptNeverBecomesAConnection) {
    enum class Stop { Abort, Cancel, Escape };
    struct Case {
        const char* name;
        Stop stop;
        bool byHost;
    };
    // Abort clicks the Connect button again, which reads Abort while an attempt runs; Cancel and
    // Escape close the dialog.
    const std::vector<Case> cases = {
        {"abort, by address", Stop::Abort, false},
        {"cancel, by address", Stop::Cancel, false},
        {"escape, by address", Stop::Escape, false},
        {"abort, by host name", Stop::Abort, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A listener that takes whatever reaches it, so that an attempt could complete.
        QTcpServer listener;
        ASSERT_TRUE(listener.listen(QHostAddress::LocalHost, 0));
        LastConnection last{"", "", ConnectionType::Client};
        InternetDialog dialog(last, listener.serverPort(), nullptr);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        dialog.open();
        click(dialog, c.byHost ? id::ByHost : id::ByAddress);
        type(dialog, c.byHost ? id::HostEdit : id::AddressEdit,
             c.byHost ? QStringLiteral("localhost") : QStringLiteral("127.0.0.1"));
        click(dialog, id::Connect);
        switch (c.stop) {
            case Stop::Abort:
                click(dialog, id::Connect);
                break;
            case Stop::Cancel:
                click(dialog, id::Cancel);
                break;
            case Stop::Escape:
                QTest::keyClick(&dialog, Qt::Key_Escape);
                break;
        }
        // Only the by-address attempt is awaited here: with a host name, the attempt may be
        // stopped before any connection is made.
        if (!c.byHost) {
            // The handshake on loopback completes whatever the program does next.
            WAIT_UNTIL(listener.hasPendingConnections());
        }
        // The extra wait gives any late connection event the chance to reach the dialog, so the
        // checks below would catch a wrongly accepted connection.
        QTest::qWait(200);
        EXPECT_EQ(accepted.count(), 0);
        EXPECT_EQ(dialog.box(), nullptr);
        EXPECT_EQ(dialog.takeSocket(), nullptr);
        EXPECT_EQ(last.type, ConnectionType::Client);
        EXPECT_EQ(last.ip, "");
        // Abort keeps the dialog open and idle; Cancel and Escape reject it exactly once and hide
        // it.
        if (c.stop == Stop::Abort) {
            EXPECT_TRUE(dialog.isVisible());
            expectIdle(dialog);
        } else {
            EXPECT_EQ(rejected.count(), 1);
            EXPECT_FALSE(dialog.isVisible());
        }
    }
}

TEST(InternetDialog, AbortedServerStopsListening) {
    // Both stopping paths must close the listener: abort leaves the dialog open, while cancel
    // hides it.
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancel" : "abort");
        LastConnection last{"", "", ConnectionType::Server};
        InternetDialog dialog(last, 0, nullptr);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        dialog.open();
        click(dialog, id::Connect);
        const std::uint16_t port = dialog.listeningPort();
        ASSERT_NE(port, 0);
        click(dialog, cancel ? id::Cancel : id::Connect);
        if (cancel) {
            EXPECT_FALSE(dialog.isVisible());
        } else {
            expectIdle(dialog);
            // After an abort, the server layout comes back with the moves group visible again.
            EXPECT_TRUE(dialog.control(id::MovesGroup)->isVisible());
        }

        QTcpSocket late;
        late.connectToHost(QHostAddress::LocalHost, port);
        // A connection that arrives after the stop is refused at the socket level and is never
        // accepted.
        WAIT_UNTIL(late.error() == QAbstractSocket::ConnectionRefusedError);
        EXPECT_EQ(accepted.count(), 0);
        EXPECT_EQ(dialog.box(), nullptr);
    }
}

TEST(InternetDialog, TakenPortTellsThePlayerAndStaysIdle) {
    // The holder takes the port on every IPv4 interface, so a dialog told to use that port cannot
    // listen and must say so.
    QTcpServer holder;
    ASSERT_TRUE(holder.listen(QHostAddress::AnyIPv4, 0));
    LastConnection last{"", "", ConnectionType::Server};
    InternetDialog dialog(last, holder.serverPort(), nullptr);
    dialog.open();
    click(dialog, id::Connect);
    expectBox(dialog, kStartServerFailed);
    expectIdle(dialog);
    EXPECT_TRUE(dialog.control(id::MovesGroup)->isVisible());
}

// Stand-ins for the desktop's programs: `xdg-mime` names the mail handler given (or none) and
// notes how it was asked, `xdg-open` notes the link it was given and chatters on both outputs.
class FakeDesktop {
public:
    // xdg-mime writes its arguments to the file asked and prints the handler; an empty handler
    // prints an empty line. xdg-open writes to both outputs, then writes its arguments to
    // opened.part and renames that to opened, so a reader never sees the file half written.
    explicit FakeDesktop(const char* handler) {
        write("xdg-mime", QStringLiteral("echo \"$@\" > '%1/asked'\necho '%2'\n")
                              .arg(m_folder.path(), QString::fromUtf8(handler)));
        write("xdg-open", QStringLiteral("echo chatter; echo chatter >&2\n"
                                         "echo \"$@\" > '%1/opened.part'\n"
                                         "mv '%1/opened.part' '%1/opened'\n")
                              .arg(m_folder.path()));
    }

    // The first path is the query program, which the test can change through the query field; the
    // second is the program that opens the link.
    MailPrograms programs() const {
        return {m_folder.filePath(QStringLiteral("xdg-mime")),
                m_folder.filePath(QStringLiteral("xdg-open"))};
    }
    // What a program noted, empty while it has not.
    QString noted(const char* name) const {
        QFile file(m_folder.filePath(QString::fromUtf8(name)));
        // trimmed() drops the newline that echo adds, so comparisons are against the bare text.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed()
                                              : QString();
    }

private:
    // The shebang line is added to every body, and the owner-only read, write and execute bits let
    // the dialog run the file directly. A failed ASSERT here returns only from this helper, not
    // from the constructor.
    void write(const char* name, const QString& body) {
        QFile file(m_folder.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("#!/bin/sh\n" + body).toUtf8());
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                            QFileDevice::ExeOwner);
    }

    // The folder and its scripts are removed when the FakeDesktop is destroyed.
    QTemporaryDir m_folder;
};

TEST(InternetDialog, SendByMailCopiesTheAddressAndOpensTheMailProgramOrSaysThereIsNone) {
    const LocalAddresses addresses = localAddresses();
    // Whether the host has an address worth sharing decides which branch each case takes: with
    // none, nothing is copied and the desktop is never asked.
    const std::optional<std::string> copied = clipboardAddresses(addresses);
    struct Case {
        const char* handler;  // what the desktop names; null: it cannot be asked
        bool opened;
    };
    // A named handler leads to the mailto: link being opened. An empty handler and a query program
    // that cannot run both lead to the no-mail-program box.
    const Case cases[] = {{"mail-client.desktop", true}, {"", false}, {nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler == nullptr ? "no desktop programs" : c.handler);
        const FakeDesktop desktop(c.handler == nullptr ? "" : c.handler);
        LastConnection last{"", "", ConnectionType::Server};
        InternetDialog dialog(last, 0, nullptr);
        dialog.mailPrograms = desktop.programs();
        if (c.handler == nullptr) {
            // Appending -missing points the query at a file that does not exist, so running it
            // fails.
            dialog.mailPrograms.query += QStringLiteral("-missing");
        }
        dialog.open();
        // The clipboard is seeded with a known text so the test can tell whether the click
        // replaced it.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        // Emptied before the click, so the address text checked afterwards must have been put back
        // by the click.
        type(dialog, id::Address, QString());
        click(dialog, id::SendByMail);

        EXPECT_EQ(textOf(dialog, id::Address),
                  QString::fromStdString(addressLines(addresses).first));
        if (!copied) {
            EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
            expectBox(dialog, kAddressUnknown);
            EXPECT_EQ(desktop.noted("asked"), QString());
            continue;
        }
        // Whatever the host name maps to, the player is given addresses a friend can reach.
        const QString clipboard = QGuiApplication::clipboard()->text();
        EXPECT_EQ(clipboard, QString::fromStdString(*copied));
        // Every line on the clipboard must parse as an address and must not be a loopback address.
        for (const QString& line : clipboard.split(QLatin1Char('\n'))) {
            EXPECT_FALSE(QHostAddress(line).isLoopback()) << line.toStdString();
            EXPECT_FALSE(QHostAddress(line).isNull()) << line.toStdString();
        }
        if (c.opened) {
            // The open program runs outside the test process, so the test waits until the renamed
            // file holds exactly the bare mailto: link.
            WAIT_EQ(desktop.noted("opened"), QStringLiteral("mailto:"));
            EXPECT_EQ(desktop.noted("asked"),
                      QStringLiteral("query default x-scheme-handler/mailto"));
            EXPECT_EQ(dialog.box(), nullptr);
        } else {
            // Unlike the failure boxes, this one is informational, and nothing is opened.
            WAIT_UNTIL(dialog.box() != nullptr);
            EXPECT_EQ(dialog.box()->text(), QString::fromUtf8(kNoMailProgram.text));
            EXPECT_EQ(dialog.box()->windowTitle(), QString::fromUtf8(kNoMailProgram.caption));
            EXPECT_EQ(dialog.box()->icon(), QMessageBox::Information);
            EXPECT_TRUE(dialog.box()->isVisible());
            EXPECT_EQ(desktop.noted("opened"), QString());
        }
    }
}

}  // namespace
}  // namespace tessarine::net
