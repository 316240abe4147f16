// Seeds for the binary readers outside the skin: a peer's network stream, as a script of the
// net_session target, and champions files.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "net/net_message.h"
#include "net_session_script.h"
#include "seeds/seeds.h"
#include "tournament/champion_record.h"

namespace tessarine::fuzz {
namespace {

// A script for the net_session target.
class NetScript {
public:
    // The setup byte comes first. Bit 0 makes this end the server and bit 1 makes it play O, so 0
    // is a client playing X and 3 is a server playing O.
    explicit NetScript(std::uint8_t setup) { m_bytes.push_back(setup); }

    // The target reads n = 1 + next % 64, so each chunk of at most 64 bytes is written with n - 1
    // to give back exactly n. For 100 bytes that is a step of 63 then 64 bytes, and a step of 35
    // then 36 bytes. An empty span adds nothing.
    NetScript& receive(std::span<const std::uint8_t> bytes) {
        while (!bytes.empty()) {
            const std::size_t n = std::min<std::size_t>(bytes.size(), 64);
            m_bytes.push_back(static_cast<std::uint8_t>(NetStep::Receive));
            m_bytes.push_back(static_cast<std::uint8_t>(n - 1));
            m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.begin() + n);
            bytes = bytes.subspan(n);
        }
        return *this;
    }
    NetScript& message(net::NetKind kind, std::int32_t p1 = 0, std::int32_t p2 = 0) {
        // The kind goes in the fourth field, after p1, p2 and a zero.
        const auto bytes = net::encodeNetMessage({p1, p2, 0, static_cast<std::int32_t>(kind)});
        return receive(bytes);
    }
    // A Chat message's header followed by the text and a closing zero byte, all passed to receive.
    // A long text is therefore split over several Receive steps.
    NetScript& chat(std::string_view text) {
        std::vector<std::uint8_t> bytes;
        const auto head =
            net::encodeNetMessage({0, 0, 0, static_cast<std::int32_t>(net::NetKind::Chat)});
        bytes.insert(bytes.end(), head.begin(), head.end());
        bytes.insert(bytes.end(), text.begin(), text.end());
        bytes.push_back(0);
        return receive(bytes);
    }
    // The operation byte and its arguments are written as given, with no check against
    // kNetStepKinds; the target reduces the byte modulo that count.
    NetScript& step(NetStep kind, std::initializer_list<std::uint8_t> arguments = {}) {
        m_bytes.push_back(static_cast<std::uint8_t>(kind));
        m_bytes.insert(m_bytes.end(), arguments);
        return *this;
    }
    Seed done() const { return m_bytes; }

private:
    Seed m_bytes;
};

// Click reads a coordinate as next % 16 - 8, so adding 8 makes -8 to 7 come back unchanged.
// cell(1) is 9, and 9 % 16 - 8 is 1; cell(8) is 16, which reads as -8.
constexpr std::uint8_t cell(std::int32_t coordinate) {
    return static_cast<std::uint8_t>(coordinate + 8);
}

Seed championsInput(std::string_view name, std::span<const tournament::ChampionRecord> records) {
    // The record to save: its name (up to a backslash and another byte), then the file, then
    // its numbers, which the target reads from the input's end.
    Seed seed(name.begin(), name.end());
    // The backslash and the byte after it end the name the target reads.
    seed.push_back('\\');
    seed.push_back('E');
    const auto header = tournament::encodeChampionsHeader();
    seed.insert(seed.end(), header.begin(), header.end());
    for (const tournament::ChampionRecord& record : records) {
        const auto bytes = tournament::encodeChampionRecord(record);
        seed.insert(seed.end(), bytes.begin(), bytes.end());
    }
    // 34 bytes at the end, 1 for every third and 0 otherwise, for the numbers the target takes
    // from the input's end.
    for (int i = 0; i < 34; ++i) {
        seed.push_back(static_cast<std::uint8_t>(i % 3 == 0 ? 1 : 0));
    }
    return seed;
}

}  // namespace

std::vector<TargetSeeds> wireSeeds() {
    std::vector<TargetSeeds> all;
    using net::NetKind;

    // The first script is a client playing X. Answer with 0 has bit 0 clear, so it does not agree
    // to the request.
    TargetSeeds netSeeds{"net_session", {}};
    // The client: told its side, then a game with a chat, a request and the peer leaving.
    netSeeds.seeds.push_back(NetScript(0)
                                 .message(NetKind::Side, 2)
                                 .message(NetKind::Move, 0, 0)
                                 .step(NetStep::Click, {cell(1), cell(0)})
                                 .message(NetKind::Move, 0, 1)
                                 .chat("hello over there")
                                 .message(NetKind::KeepAlive)
                                 .message(NetKind::Request, 1, 0)
                                 .step(NetStep::Answer, {0})
                                 .message(NetKind::NewGame)
                                 .message(NetKind::Disconnect)
                                 .done());
    // The server asks for undo and gets an answer; the peer goes quiet.
    netSeeds.seeds.push_back(NetScript(1)
                                 .step(NetStep::Click, {cell(0), cell(0)})
                                 .message(NetKind::Move, 5, 5)
                                 .step(NetStep::Command, {1})
                                 .message(NetKind::Request, 2, 1)
                                 .step(NetStep::Command, {2})
                                 .step(NetStep::CancelWait)
                                 .step(NetStep::Tick, {30})
                                 .step(NetStep::Tick, {40})
                                 .done());
    // Records cut anywhere, unknown kinds, a side out of range, a far move, and the end.
    Seed stream;
    for (const net::NetMessage& m :
         {net::NetMessage{3, 0, 0, 5}, net::NetMessage{0, 0, 0, 99}, net::NetMessage{1, 0, 0, 5},
          net::NetMessage{2147483647, -2147483647, 0, 0}, net::NetMessage{7, 0, 0, 4}}) {
        const auto bytes = net::encodeNetMessage(m);
        stream.insert(stream.end(), bytes.begin(), bytes.end());
    }
    // A client playing O. Cutting after 7 bytes delivers the first record in two parts; the rest
    // follows in steps of up to 64 bytes.
    netSeeds.seeds.push_back(NetScript(2)
                                 .receive(std::span(stream).first(7))
                                 .receive(std::span(stream).subspan(7))
                                 .step(NetStep::Command, {3})
                                 .step(NetStep::Goodbye)
                                 .done());
    // A server playing O whose connection is lost before a Move arrives.
    netSeeds.seeds.push_back(NetScript(3).step(NetStep::Lost).message(NetKind::Move).done());
    all.push_back(std::move(netSeeds));

    tournament::ChampionRecord alice;
    alice.name = "Alice";
    alice.inUse = true;
    alice.won = 3;
    alice.lost = 1;
    alice.skill = 1;
    alice.score = 1200;
    // The second record copies every field of the first and then changes the name, to a
    // 39-character one, and the skill.
    tournament::ChampionRecord bob = alice;
    bob.name = "Bob with a name of exactly thirty-nine!";
    bob.skill = 2;
    const tournament::ChampionRecord both[] = {alice, bob};
    // Three cases: a name already in the file, a new name, and a 41-character name saved with a
    // file that has no records.
    all.push_back({"champions",
                   {championsInput("Alice", both), championsInput("Carol", both),
                    championsInput("Bob with a name of exactly thirty-nine!!!", {})}});
    return all;
}

}  // namespace tessarine::fuzz
