/*
 * Checks the 80-byte champion record and the champions file header against bytes that
 * ChampionsBytes lays out field by field. Encoding writes the record as in use whatever its flag
 * says, and keeps at most 39 characters of the name, ending it at any zero inside. Decoding reads
 * each field at its offset. It ends the name at the first zero or after 39 characters, treats any
 * nonzero in-use byte as in use, keeps the skill byte whole and ignores padding. A header is valid
 * only with the exact tag followed by a zero inside its 40-byte field and the version
 * ChampionsBytes writes by default.
 */
#include "tournament/champion_record.h"

#include <gtest/gtest.h>

#include <climits>
#include <span>
#include <string>

#include "tournament/champions_bytes.h"

namespace tessarine::tournament {
namespace {

using test::Bytes;
using test::ChampionsBytes;

// Every field holds a distinct value, some at the int32 extremes and one with a different byte in
// each position. A field written at the wrong offset or in the wrong byte order therefore shows up
// as a mismatch.
ChampionRecord everyField() {
    ChampionRecord r;
    r.name = "Mira";
    r.inUse = true;
    r.won = 7;
    r.lost = -2;
    r.bestWinStreak = 5;
    r.winStreak = 0x01020304;
    r.lossStreak = INT_MIN;
    r.skill = 2;
    r.score = INT_MAX;
    r.humanSeconds = 6001;
    r.computerSeconds = 42;
    return r;
}

// The fixed-size encoding is copied into a vector so it compares directly with ChampionsBytes
// output.
Bytes encoded(const ChampionRecord& r) {
    const auto bytes = encodeChampionRecord(r);
    return {bytes.begin(), bytes.end()};
}

TEST(ChampionRecord, EncodesEachFieldAtItsOffset) {
    ChampionRecord notInUse = everyField();
    notInUse.inUse = false;
    ChampionRecord asWritten = everyField();  // what the file gets: in use, whatever memory says
    // The in-use byte is written as 1 even for a record not in use, so the two records encode
    // alike.
    EXPECT_EQ(encoded(notInUse), Bytes(ChampionsBytes().record(asWritten)));

    const auto header = encodeChampionsHeader();
    EXPECT_EQ(Bytes(header.begin(), header.end()), Bytes(ChampionsBytes().header()));
}

TEST(ChampionRecord, DecodesWhatTheLayoutSaysAndIgnoresTheRest) {
    const ChampionRecord r = everyField();
    // Junk after the name's zero and in the padding carries no meaning.
    const Bytes bytes = ChampionsBytes().record(r, 0xAA);
    // The span covers exactly one 80-byte record. Although 0xAA fills every spare byte, the
    // decoded record equals the original in every field.
    EXPECT_EQ(decodeChampionRecord(std::span<const std::uint8_t, 80>(bytes.data(), 80)), r);

    struct Case {
        const char* what;
        std::string stored;  // as the field holds it
        std::uint8_t inUseByte;
        std::uint8_t skill;
        std::string name;
        bool inUse;
    };
    // A 40-character name fills the field without a zero, and the decoder keeps only its first 39
    // characters.
    const Case cases[] = {
        {"empty name", "", 1, 0, "", true},
        {"39 characters", std::string(39, 'x'), 1, 1, std::string(39, 'x'), true},
        {"no zero in the field: 39 characters of it", std::string(40, 'y'), 1, 2,
         std::string(39, 'y'), true},
        {"any nonzero byte is in use, any skill byte is kept", "Ann", 0x80, 7, "Ann", true},
        {"not in use", "Ann", 0, 255, "Ann", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChampionRecord in = r;
        in.name = c.stored;
        in.skill = c.skill;
        Bytes field = ChampionsBytes().record(in, 0x55);
        // The spare bytes hold 0x55. Byte 40, right after the 40-byte name field, is the in-use
        // flag, which each case overwrites with its own byte.
        field[40] = c.inUseByte;
        const ChampionRecord out =
            decodeChampionRecord(std::span<const std::uint8_t, 80>(field.data(), 80));
        EXPECT_EQ(out.name, c.name);
        EXPECT_EQ(out.inUse, c.inUse);
        EXPECT_EQ(out.skill, c.skill);
    }
}

TEST(ChampionRecord, WritesAtMost39CharactersOfAName) {
    struct Case {
        const char* what;
        std::string name;
        std::string written;
    };
    // Names longer than 39 characters are cut. The embedded zero ends the written name after
    // "Ann", so "Bob" is dropped.
    const Case cases[] = {
        {"39 characters", std::string(39, 'a'), std::string(39, 'a')},
        {"40 characters", std::string(40, 'b'), std::string(39, 'b')},
        {"far longer", std::string(300, 'c'), std::string(39, 'c')},
        {"a zero inside ends it", std::string("Ann\0Bob", 7), "Ann"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChampionRecord r = everyField();
        r.name = c.name;
        ChampionRecord expected = r;
        expected.name = c.written;
        EXPECT_EQ(encoded(r), Bytes(ChampionsBytes().record(expected)));
        // championFileName must give exactly the name the encoder stores.
        EXPECT_EQ(championFileName(c.name), c.written);
    }
}

TEST(ChampionRecord, HeaderIsValidOnlyWithTheTagAndVersion) {
    struct Case {
        const char* what;
        Bytes bytes;
        bool valid;
    };
    const Bytes good = ChampionsBytes().header();
    // The header is 44 bytes: a 40-byte tag and a 32-bit version. Trailing records are allowed,
    // but 43 bytes fail. The tag must match in case and length with a zero after it, and 230 << 8
    // shows that the version's byte order matters.
    const Case cases[] = {
        {"as written", good, true},
        {"junk after the tag's zero", ChampionsBytes().header("Tessarine[Corvantis]", 230, 0xEE),
         true},
        {"records after it", ChampionsBytes().header().raw(Bytes(80, 1)), true},
        {"one byte short", Bytes(good.begin(), good.end() - 1), false},
        {"empty", Bytes{}, false},
        {"another version", ChampionsBytes().header("Tessarine[Corvantis]", 231), false},
        {"version 230 shifted into the high bytes",
         ChampionsBytes().header("Tessarine[Corvantis]", 230 << 8), false},
        {"another tag", ChampionsBytes().header("Tessarine[Corvantis"), false},
        {"the tag with more text", ChampionsBytes().header("Tessarine[Corvantis]X"), false},
        {"other case", ChampionsBytes().header("tessarine[corvantis]"), false},
        {"tag without a zero",
         ChampionsBytes().header("Tessarine[Corvantis]" + std::string(20, ' ')), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(isValidChampionsHeader(c.bytes), c.valid);
    }
}

}  // namespace
}  // namespace tessarine::tournament
