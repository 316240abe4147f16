#pragma once

#include <deque>
#include <vector>

#include "game/peer_link.h"

namespace tessarine::game::testing {

// The network as the session sees it: keeps what the session sent and asked, and answers the
// requests from a script. Like the real link, it asks nothing while no peer is connected.
class FakePeerLink : public PeerLink {
public:
    bool isConnected = true;
    board::Side side = board::Side::X;
    // The peer's answers in order; an unscripted request is refused, so every agreement a test
    // relies on is written down.
    std::deque<bool> answers;

    std::vector<board::Move> sentMoves;
    int newGamesSent = 0;
    std::vector<PeerAction> asked;

    bool connected() const override { return isConnected; }
    board::Side localSide() const override { return side; }

    void sendMove(board::Move move) override {
        if (isConnected) {
            sentMoves.push_back(move);
        }
    }
    void sendNewGame() override {
        if (isConnected) {
            ++newGamesSent;
        }
    }
    bool askPeer(PeerAction action) override {
        if (!isConnected) {
            return true;
        }
        asked.push_back(action);
        if (answers.empty()) {
            return false;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

}  // namespace tessarine::game::testing
