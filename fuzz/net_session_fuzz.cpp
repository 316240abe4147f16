// Network play against a hostile peer. One end of a game (the real session, dispatcher and
// field on the tests' tiny skin) receives the fuzzed bytes in pieces, with the player's clicks,
// answers and commands and the timers in between, as the script in net_session_script.h says.
// Nothing may crash, and the stream reader must frame the same records however the bytes were
// cut.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "board/cell_value.h"
#include "field_fixture.h"
#include "fuzz_check.h"
#include "net/net_message.h"
#include "net/net_session.h"
#include "net/net_stream_reader.h"
#include "net_session_script.h"
#include "pieces.h"
#include "ui/skin_status.h"
#include "vocabulary/commands.h"

using namespace tessarine;

namespace {

struct MemoryTransport : net::NetTransport {
    std::size_t sent = 0;
    bool closed = false;
    void sendBytes(std::span<const std::uint8_t> bytes) override {
        FUZZ_CHECK(bytes.size() % net::kNetMessageBytes == 0);
        sent += bytes.size();
    }
    void close() override { closed = true; }
};

// The windows of network play as state, with commands run through the real dispatcher and the
// window's event loop run after each.
struct Windows : net::NetPlayWindows {
    explicit Windows(ui::testing::FieldFixture& field) : m_field(field) {}

    bool keepAlive = false;
    bool goodbyeScheduled = false;
    std::optional<std::int32_t> waiting;
    std::optional<std::int32_t> request;

    void setInternetPlayItem(bool) override {}
    void setGroupShown(std::string_view, bool) override {}
    void setGroupEnabled(std::string_view, bool) override {}
    void setMenuItem(game::Command, game::ItemState) override {}
    game::StatusView& status() override { return m_status; }
    void feedback(settings::FeedbackEvent) override {}
    void stopTournament() override {}
    void setKeepAliveTimer(bool running) override { keepAlive = running; }
    void scheduleGoodbye() override { goodbyeScheduled = true; }
    void runCommand(game::Command command, game::Origin origin) override {
        m_field.commands->run(command, origin);
        m_field.runPosted();
        m_field.runFrames();
    }
    void openWaiting(std::int32_t action) override { waiting = action; }
    void endWaiting(bool) override { waiting.reset(); }
    void openRequest(std::int32_t action) override {
        // One question of the peer is open at a time.
        FUZZ_CHECK(!request.has_value());
        request = action;
    }
    void closeRequest() override { request.reset(); }
    void showNotice(net::NetNotice) override {}

private:
    ui::testing::FieldFixture& m_field;
    ui::SkinStatus m_status{[this](skin::SkinMessage message, bool shown) {
        m_field.host.showMessage(message, shown);
    }};
};

struct Script {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;

    bool done() const { return at >= bytes.size(); }
    std::uint8_t next() { return done() ? 0 : bytes[at++]; }
    std::span<const std::uint8_t> take(std::size_t count) {
        const std::size_t have = std::min(count, bytes.size() - std::min(at, bytes.size()));
        const auto piece = bytes.subspan(std::min(at, bytes.size()), have);
        at += have;
        return piece;
    }
};

constexpr game::Command kCommands[] = {game::Command::NewGame, game::Command::Undo,
                                       game::Command::Redo, game::Command::InternetPlay};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Script script{std::span(data, size)};
    const std::uint8_t setup = script.next();

    ui::testing::FieldFixture field(0, game::PlayerKind::Human);
    Windows windows(field);
    MemoryTransport transport;
    net::NetSession session(*field.session, windows, [&field] { return field.now; });
    session.start(transport, (setup & 1) != 0 ? net::NetRole::Server : net::NetRole::Client,
                  (setup & 2) != 0 ? board::Side::O : board::Side::X);

    std::vector<std::uint8_t> received;
    while (!script.done()) {
        switch (static_cast<fuzz::NetStep>(script.next() % fuzz::kNetStepKinds)) {
            case fuzz::NetStep::Receive:
            case fuzz::NetStep::ReceiveMore: {
                const auto piece = script.take(1 + script.next() % 64);
                received.insert(received.end(), piece.begin(), piece.end());
                session.receive(piece);
                break;
            }
            case fuzz::NetStep::Tick:
                field.now += 1000u * script.next();
                if (windows.keepAlive) {
                    session.keepAliveTick();
                }
                break;
            case fuzz::NetStep::Click: {
                const std::int32_t x = script.next() % 16 - 8;
                const std::int32_t y = script.next() % 16 - 8;
                field.click({x, y});
                break;
            }
            case fuzz::NetStep::Answer:
                if (windows.request) {
                    windows.request.reset();
                    session.answerRequest((script.next() & 1) == 0);
                }
                break;
            case fuzz::NetStep::CancelWait:
                if (windows.waiting) {
                    windows.waiting.reset();
                    session.waitCancelled();
                }
                break;
            case fuzz::NetStep::Command:
                windows.runCommand(kCommands[script.next() % std::size(kCommands)],
                                   game::Origin::Player);
                break;
            case fuzz::NetStep::Lost:
                if (session.connected() && !transport.closed) {
                    session.connectionLost();
                    FUZZ_CHECK(!session.connected());
                }
                break;
            case fuzz::NetStep::Goodbye:
                if (windows.goodbyeScheduled) {
                    windows.goodbyeScheduled = false;
                    session.finishGoodbye();
                    FUZZ_CHECK(!session.connected());
                }
                break;
        }
        field.runPosted();
        field.runFrames();
    }

    // The reader frames the same records whether the bytes come at once or in any pieces.
    net::NetStreamReader whole;
    const std::vector<net::NetMessage> atOnce = whole.feed(received);
    net::NetStreamReader cut;
    std::vector<net::NetMessage> inPieces;
    fuzz::forEachPiece(received, setup, [&](std::span<const std::uint8_t> piece) {
        const std::vector<net::NetMessage> some = cut.feed(piece);
        inPieces.insert(inPieces.end(), some.begin(), some.end());
    });
    FUZZ_CHECK(atOnce == inPieces);
    FUZZ_CHECK(whole.pendingBytes() == cut.pendingBytes());
    FUZZ_CHECK(whole.insideChatText() == cut.insideChatText());
    FUZZ_CHECK(whole.pendingBytes() < net::kNetMessageBytes);
    return 0;
}
