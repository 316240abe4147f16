/*
 * Builds a full copy of the game for the network tests. Each Copy loads the main skin and opens
 * GameWindows on its own board, with a pointer to its own remembered connection and the port it is
 * given. It also offers shortcuts to the net play, the session, the move history and board cells.
 * freePort picks the port a pair of copies share, and skinsBuilt lets tests skip when the skin
 * archive is absent.
 */
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTcpServer>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/qt/game_windows.h"
#include "app/qt/net_play.h"
#include "skin/skin_load.h"

namespace tessarine::game {

// One copy of the program: its skin, board and windows, with the connection it remembers.
struct Copy {
    Copy(std::uint16_t port, settings::LastConnection remembered) : connection(remembered) {
        skin::SkinLoad(skin, "MainSkin", TESSARINE_ASSET_DIR);
        // The windows get a pointer to connection, so the remembered connection lives as long as
        // the Copy and tests can read what play stored in it.
        windows = std::make_unique<GameWindows>(
            skin, board, std::vector<std::filesystem::path>{TESSARINE_ASSET_DIR}, SessionSetup{},
            nullptr, nullptr, nullptr, std::filesystem::temp_directory_path() / "unused.dat",
            &connection, port);
        windows->open();
    }
    ~Copy() {
        // The windows were built on the skin, so they are released before the skin is unloaded.
        windows.reset();
        skin::SkinUnload(skin);
    }

    NetPlay& net() { return windows->netPlay(); }
    bool connected() { return net().session().connected(); }
    GameSession& game() { return windows->game().session(); }
    std::int32_t top() { return game().moves().top(); }
    board::CellValue cell(board::Move m) { return board.cellAt(m.x, m.y); }
    void press(QWidget* dialog, int id) {
        ASSERT_NE(dialog, nullptr);
        // Dialog buttons are found by an object name that is their id written as decimal text.
        auto* button = dialog->findChild<QAbstractButton*>(QString::number(id));
        ASSERT_NE(button, nullptr) << id;
        button->click();
    }
    QString noticeText() { return net().notice() ? net().notice()->text() : QString(); }

    skin::LoadedSkin skin;
    board::Board board;
    settings::LastConnection connection;
    std::unique_ptr<GameWindows> windows;
};

// A port nobody listens on now, so that these tests never meet a game on the machine.
inline std::uint16_t freePort() {
    QTcpServer probe;
    // Port 0 lets the system choose a free port, and serverPort reports which one it chose.
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

inline bool skinsBuilt() {
    return std::filesystem::exists(skin::skinArchivePath(TESSARINE_ASSET_DIR, "MainSkin"));
}

}  // namespace tessarine::game
