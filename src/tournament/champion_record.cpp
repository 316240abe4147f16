/*
 * Packs champion records and the file header into their fixed little-endian layouts and back.
 * Encoding starts from a zeroed array, so unnamed bytes and a name's trailing zeros come free.
 * Decoding reads each field at its fixed offset and cuts the name at its first zero or 39 bytes.
 */
#include "tournament/champion_record.h"

#include <algorithm>

namespace tessarine::tournament {

namespace {

constexpr std::size_t kTagFieldBytes = 40;
constexpr std::size_t kNameFieldBytes = 40;

// Stores the two's-complement bits one byte at a time, lowest first, so the layout is
// little-endian whatever the host's byte order; -1 becomes four bytes of 0xFF.
void put32(std::span<std::uint8_t> bytes, std::size_t at, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
}

// The inverse of put32: the unsigned-to-signed cast turns 0xFFFFFFFF back into -1.
std::int32_t get32(std::span<const std::uint8_t> bytes, std::size_t at) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        bits |= std::uint32_t{bytes[at + i]} << (8 * i);
    }
    return static_cast<std::int32_t>(bits);
}

// The text of a zero-terminated field, at most `limit` bytes of it.
std::string_view fieldText(std::span<const std::uint8_t> field, std::size_t limit) {
    const std::span<const std::uint8_t> head = field.first(std::min(limit, field.size()));
    const auto end = std::find(head.begin(), head.end(), std::uint8_t{0});
    return {reinterpret_cast<const char*>(head.data()),
            static_cast<std::size_t>(end - head.begin())};
}

}  // namespace

std::string_view championFileName(std::string_view name) {
    // A name with an embedded zero keeps only what comes before it, since decoding stops there;
    // "Ann\0x" becomes "Ann".
    name = name.substr(0, name.find('\0'));
    return name.substr(0, kMaxChampionNameLength);
}

std::array<std::uint8_t, kChampionRecordBytes> encodeChampionRecord(const ChampionRecord& record) {
    std::array<std::uint8_t, kChampionRecordBytes> bytes{};
    const std::string_view name = championFileName(record.name);
    // At most 39 bytes are copied, so byte 39 stays zero and the field is always terminated.
    std::copy(name.begin(), name.end(), bytes.begin());
    bytes[40] = 1;
    put32(bytes, 44, record.won);
    put32(bytes, 48, record.lost);
    put32(bytes, 52, record.bestWinStreak);
    put32(bytes, 56, record.winStreak);
    put32(bytes, 60, record.lossStreak);
    bytes[64] = record.skill;
    put32(bytes, 68, record.score);
    put32(bytes, 72, record.humanSeconds);
    put32(bytes, 76, record.computerSeconds);
    return bytes;
}

ChampionRecord decodeChampionRecord(std::span<const std::uint8_t, kChampionRecordBytes> bytes) {
    ChampionRecord record;
    record.name = std::string(fieldText(bytes.first(kNameFieldBytes), kMaxChampionNameLength));
    record.inUse = bytes[40] != 0;
    record.won = get32(bytes, 44);
    record.lost = get32(bytes, 48);
    record.bestWinStreak = get32(bytes, 52);
    record.winStreak = get32(bytes, 56);
    record.lossStreak = get32(bytes, 60);
    record.skill = bytes[64];
    record.score = get32(bytes, 68);
    record.humanSeconds = get32(bytes, 72);
    record.computerSeconds = get32(bytes, 76);
    return record;
}

std::array<std::uint8_t, kChampionsHeaderBytes> encodeChampionsHeader() {
    std::array<std::uint8_t, kChampionsHeaderBytes> bytes{};
    std::copy(kChampionsTag.begin(), kChampionsTag.end(), bytes.begin());
    // The version follows the 40-byte tag field at offset 40; the tag's unused bytes stay zero
    // from the zeroed array.
    put32(bytes, kTagFieldBytes, kChampionsVersion);
    return bytes;
}

bool isValidChampionsHeader(std::span<const std::uint8_t> firstBytes) {
    if (firstBytes.size() < kChampionsHeaderBytes) {
        return false;
    }
    // A tag field without its zero reads as 40 characters, which is never the tag.
    return fieldText(firstBytes.first(kTagFieldBytes), kTagFieldBytes) == kChampionsTag &&
           get32(firstBytes, kTagFieldBytes) == kChampionsVersion;
}

}  // namespace tessarine::tournament
