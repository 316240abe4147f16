#pragma once

#include <QMessageBox>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <memory>

#include "app/game_core.h"
#include "app/qt/field_window.h"
#include "net/net_session.h"
#include "net/qt/internet_dialog.h"
#include "net/qt/peer_dialogs.h"
#include "net/qt/socket_link.h"
#include "settings/last_connection.h"
#include "skin/loaded_skin.h"
#include "tournament/tournament.h"
#include "ui/qt/main_window.h"
#include "ui/skin_status.h"

namespace tessarine::game {

// Network play in the program's windows: the Internet-play dialog and the connection it makes,
// the two questions between the players, the keep-alive timer and the boxes. The network
// session decides everything; this shows it.
class NetPlay : private net::NetPlayWindows {
public:
    // Connections are made on `port` (the game's port; tests use a free one) and the dialog
    // remembers the player's choices in `connection`.
    NetPlay(app::GameCore& game, FieldWindow& field, ui::MainWindow& window, skin::LoadedSkin& skin,
            tournament::Tournament& tournament, settings::LastConnection& connection,
            std::uint16_t port);
    ~NetPlay() override;

    NetPlay(const NetPlay&) = delete;
    NetPlay& operator=(const NetPlay&) = delete;

    net::NetSession& session() { return m_net; }

    // Opens the Internet-play dialog without waiting for it.
    void openDialog();

    // The dialogs and the last box while they are open, or null.
    net::InternetDialog* dialog() const { return m_dialog.get(); }
    net::WaitingDialog* waitingDialog() const { return m_waiting.get(); }
    net::ConfirmationDialog* confirmationDialog() const { return m_request.get(); }
    QMessageBox* notice() const { return m_notice.get(); }
    bool keepAliveRunning() const { return m_keepAlive.isActive(); }

private:
    void connected();

    // net::NetPlayWindows.
    void setInternetPlayItem(bool connected) override;
    void setGroupShown(std::string_view group, bool shown) override;
    void setGroupEnabled(std::string_view group, bool enabled) override;
    void setMenuItem(Command item, ItemState state) override;
    game::StatusView& status() override { return m_status; }
    void feedback(settings::FeedbackEvent event) override;
    void stopTournament() override;
    void setKeepAliveTimer(bool running) override;
    void scheduleGoodbye() override;
    void runCommand(Command command, Origin origin) override;
    void openWaiting(std::int32_t action) override;
    void endWaiting(bool agreed) override;
    void openRequest(std::int32_t action) override;
    void closeRequest() override;
    void showNotice(net::NetNotice notice) override;

    app::GameCore& m_game;
    FieldWindow& m_field;
    ui::MainWindow& m_window;
    // Network play's status goes to the main window at once, not after the field's frames.
    ui::SkinStatus m_status;
    skin::LoadedSkin& m_skin;
    tournament::Tournament& m_tournament;
    settings::LastConnection& m_connection;
    std::uint16_t m_port;
    net::NetSession m_net;
    std::unique_ptr<net::SocketLink> m_link;
    std::unique_ptr<net::InternetDialog> m_dialog;
    std::unique_ptr<net::WaitingDialog> m_waiting;
    std::unique_ptr<net::ConfirmationDialog> m_request;
    std::unique_ptr<QMessageBox> m_notice;
    QTimer m_keepAlive;
    QTimer m_goodbye;
    // The receiver of the dialogs' signals: a dialog let go is disconnected from it first.
    QObject m_context;
};

}  // namespace tessarine::game
