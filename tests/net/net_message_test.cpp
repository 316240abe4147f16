#include "net/net_message.h"

#include <gtest/gtest.h>

#include <vector>

#include "net/net_stream_reader.h"

namespace tessarine::net {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The wire form written out by hand: four little-endian 32-bit numbers.
Bytes wire(std::int32_t p1, std::int32_t p2, std::int32_t spare, std::int32_t kind) {
    Bytes out;
    for (const std::int32_t value : {p1, p2, spare, kind}) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
        }
    }
    return out;
}

TEST(NetMessage, TravelsAsFourLittleEndianNumbers) {
    const NetMessage move{-3, 70000, 0x01020304, 0};
    const auto bytes = encodeNetMessage(move);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.end()), wire(-3, 70000, 0x01020304, 0));
    EXPECT_EQ(decodeNetMessage(bytes), move);
    for (const std::int32_t kind : {0, 3, 6}) {
        EXPECT_TRUE(isKnownKind(kind)) << kind;
    }
    for (const std::int32_t kind : {7, -1, INT32_MIN, 1000}) {
        EXPECT_FALSE(isKnownKind(kind)) << kind;
    }
}

// Records arrive in pieces of any size and several at once; each complete one comes out in
// order, a partial one waits for its rest.
TEST(NetStreamReader, YieldsEveryCompleteRecordInOrder) {
    Bytes stream;
    const std::vector<NetMessage> sent = {{1, 2, 0, 0}, {0, 0, 0, 6}, {2, 0, 9, 4}, {1, 0, 0, 5}};
    for (const NetMessage& m : sent) {
        const Bytes b = wire(m.p1, m.p2, m.spare, m.msgKind);
        stream.insert(stream.end(), b.begin(), b.end());
    }
    for (const std::size_t piece :
         {std::size_t{1}, std::size_t{5}, std::size_t{16}, std::size_t{17}, stream.size()}) {
        NetStreamReader reader;
        std::vector<NetMessage> got;
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            const std::size_t n = std::min(piece, stream.size() - at);
            const auto out = reader.feed(std::span(stream).subspan(at, n));
            got.insert(got.end(), out.begin(), out.end());
        }
        EXPECT_EQ(got, sent) << "pieces of " << piece;
        EXPECT_EQ(reader.pendingBytes(), 0u);
    }
}

// A chat record's text is read past up to its zero byte, over as many reads as it takes, and
// the record after it comes out whole.
TEST(NetStreamReader, ReadsPastAChatTextToTheNextRecord) {
    Bytes stream = wire(0, 0, 0, 3);
    const Bytes text(5000, 'a');
    stream.insert(stream.end(), text.begin(), text.end());
    stream.push_back(0);
    const Bytes move = wire(4, -5, 0, 0);
    stream.insert(stream.end(), move.begin(), move.end());

    NetStreamReader reader;
    std::vector<NetMessage> got;
    for (std::size_t at = 0; at < stream.size(); at += 256) {
        const auto out = reader.feed(
            std::span(stream).subspan(at, std::min<std::size_t>(256, stream.size() - at)));
        got.insert(got.end(), out.begin(), out.end());
    }
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].msgKind, 3);
    EXPECT_EQ(got[1], (NetMessage{4, -5, 0, 0}));
    EXPECT_FALSE(reader.insideChatText());
}

}  // namespace
}  // namespace tessarine::net
