#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tournament/champion_record.h"

namespace tessarine::tournament {

// A champions file holds a few records per player; one beyond this size is not ours. It is read
// as holding no records and is never rewritten, and no save makes a file grow past it.
inline constexpr std::uintmax_t kMaxChampionsFileBytes = std::uintmax_t{16} << 20;

// Appended to the champions file's name for the copy of a file of another kind.
inline constexpr const char* kForeignCopySuffix = ".bad";

// The records of a whole file's bytes, in file order: none unless the header is valid. A tail
// shorter than a record is ignored.
std::vector<ChampionRecord> readChampionRecords(std::span<const std::uint8_t> file);

// The bytes a file holds after the record is saved into the old bytes: the header written at
// offset 0, even over an invalid one, then the record written over the first record in use with
// its name and skill, or after the last whole record. Whatever the writes do not cover is kept,
// a short tail included. None when the result would exceed kMaxChampionsFileBytes.
std::optional<std::vector<std::uint8_t>> championsFileWithRecord(
    std::span<const std::uint8_t> oldFile, const ChampionRecord& record);

// The champions file at one path. Every call reads the file afresh; a missing, unreadable,
// invalid or too large file holds no records.
class ChampionsFile {
public:
    // The program passes "HiScore.dat" in the current folder.
    explicit ChampionsFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return m_path; }

    std::vector<ChampionRecord> records() const;

    // Sets won, lost, humanSeconds and computerSeconds to 0, then to those of the first record
    // of the same name and skill, in use or not. The other fields are left as they are.
    void loadChampionTotals(ChampionRecord& current) const;

    // Saves the record as championsFileWithRecord() describes, through a new file renamed over
    // the old one so that a crash never leaves half of it. A file without our header is first
    // copied to its name with kForeignCopySuffix appended (never through a link there). False,
    // with nothing changed, when the file cannot be read whole (not a file, unreadable, too
    // large), that copy cannot be made, or the new file cannot be written.
    bool saveChampionRecord(const ChampionRecord& current);

    // Every record's name, in file order.
    std::vector<std::string> names() const;

    // How many records of the same skill and another name rank ahead of it (compareChampions).
    int championsAhead(const ChampionRecord& current) const;

private:
    std::filesystem::path m_path;
};

}  // namespace tessarine::tournament
