#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tessarine::tournament {

// The champions file: a 44-byte header, then one 80-byte record per player name and strength,
// in the order they were first written. Every number is little-endian.
//
//   header   0  40  tag text, zero-terminated, zeros after it
//           40   4  version, int32
//   record   0  40  name, zero-terminated, zeros after it
//           40   1  in use, 1 in every record written
//           44  20  won, lost, best win streak, win streak, loss streak (int32 each)
//           64   1  skill: 0 Easy, 1 Normal, 2 Good
//           68  12  score, the player's seconds, the computer's seconds (int32 each)
// Bytes not named above are zero when written and ignored when read.

inline constexpr std::int32_t kChampionsVersion = 230;
inline constexpr std::string_view kChampionsTag = "Tessarine[Corvantis]";
inline constexpr std::size_t kChampionsHeaderBytes = 44;
inline constexpr std::size_t kChampionRecordBytes = 80;
// The name field is 40 bytes and always holds its terminating zero.
inline constexpr std::size_t kMaxChampionNameLength = 39;

struct ChampionRecord {
    std::string name;    // at most 39 characters when written
    bool inUse = false;  // nonzero while a tournament runs (in memory); 1 in every record written
    std::int32_t won = 0, lost = 0, bestWinStreak = 0, winStreak = 0, lossStreak = 0;
    std::uint8_t skill = 0;  // raw byte: a file may hold any value
    std::int32_t score = 0, humanSeconds = 0, computerSeconds = 0;

    friend bool operator==(const ChampionRecord&, const ChampionRecord&) = default;
};

// The name as a record holds it once written: cut at a zero byte and to 39 characters. A record
// read from a file is matched against this, so a longer name still finds its own record.
std::string_view championFileName(std::string_view name);

// The record's 80 bytes; inUse is always written as 1.
std::array<std::uint8_t, kChampionRecordBytes> encodeChampionRecord(const ChampionRecord& record);
// The name is read up to its zero, and at most 39 characters of a name without one.
ChampionRecord decodeChampionRecord(std::span<const std::uint8_t, kChampionRecordBytes> bytes);

std::array<std::uint8_t, kChampionsHeaderBytes> encodeChampionsHeader();
// Whether the bytes begin with a whole header of this program's tag and version.
bool isValidChampionsHeader(std::span<const std::uint8_t> firstBytes);

}  // namespace tessarine::tournament
