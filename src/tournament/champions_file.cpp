/*
 * Reads and rewrites the champions file, which is a header followed by fixed-size records.
 * readChampionRecords parses a whole file's bytes. championsFileWithRecord builds the bytes a save
 * leaves, with one record either written in place or appended. ChampionsFile ties these to a path
 * and rereads the file on every call, so nothing is cached between calls. Lookup, saving and
 * ranking all treat a stored record as the same champion when the skill matches and the stored
 * name equals championFileName() of the current name.
 */
#include "tournament/champions_file.h"

#include <algorithm>
#include <utility>

#include "storage/whole_file.h"
#include "tournament/champion_order.h"

namespace tessarine::tournament {

namespace {

// Only the current name goes through championFileName(), since stored names are already in file
// form. If this test fails for a player's own record, a save appends a second record instead of
// overwriting the first.
bool sameChampion(const ChampionRecord& stored, const ChampionRecord& current) {
    return stored.skill == current.skill && stored.name == championFileName(current.name);
}

}  // namespace

std::vector<ChampionRecord> readChampionRecords(std::span<const std::uint8_t> file) {
    std::vector<ChampionRecord> records;
    // A bad header yields no records at all, even if the rest of the file looks like records.
    if (!isValidChampionsHeader(file)) {
        return records;
    }
    std::span<const std::uint8_t> rest = file.subspan(kChampionsHeaderBytes);
    // Only whole records count here; for example, 2.5 records' worth of bytes reserves room for 2.
    records.reserve(rest.size() / kChampionRecordBytes);
    // A tail shorter than one record ends the loop unread.
    while (rest.size() >= kChampionRecordBytes) {
        records.push_back(decodeChampionRecord(rest.first<kChampionRecordBytes>()));
        rest = rest.subspan(kChampionRecordBytes);
    }
    return records;
}

std::optional<std::vector<std::uint8_t>> championsFileWithRecord(
    std::span<const std::uint8_t> oldFile, const ChampionRecord& record) {
    std::vector<std::uint8_t> bytes(oldFile.begin(), oldFile.end());
    // A short or empty file is zero-filled up to the header size, so the header copy below stays
    // inside the vector.
    if (bytes.size() < kChampionsHeaderBytes) {
        bytes.resize(kChampionsHeaderBytes);
    }
    const auto header = encodeChampionsHeader();
    std::copy(header.begin(), header.end(), bytes.begin());

    // The records are looked for once the header is fixed, so a file that had a foreign header
    // keeps its records and their places.
    const std::vector<ChampionRecord> records = readChampionRecords(bytes);
    const auto found = std::find_if(records.begin(), records.end(), [&](const ChampionRecord& r) {
        return r.inUse && sameChampion(r, record);
    });
    // With no match, found is end(), so slot equals the record count. For example, 3 records put
    // the new one at header + 3 record sizes, over any short tail.
    const auto slot = static_cast<std::size_t>(found - records.begin());
    const std::size_t at = kChampionsHeaderBytes + slot * kChampionRecordBytes;
    // Refusing here leaves the caller with nothing to write, so the file cannot grow past the cap.
    if (at + kChampionRecordBytes > kMaxChampionsFileBytes) {
        return std::nullopt;
    }
    // The vector grows only when the record reaches past its end; any bytes beyond the written
    // record are kept.
    if (bytes.size() < at + kChampionRecordBytes) {
        bytes.resize(at + kChampionRecordBytes);
    }
    const auto encoded = encodeChampionRecord(record);
    std::copy(encoded.begin(), encoded.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    return bytes;
}

ChampionsFile::ChampionsFile(std::filesystem::path path) : m_path(std::move(path)) {}

std::vector<ChampionRecord> ChampionsFile::records() const {
    const storage::WholeFile file = storage::readWholeFile(m_path, kMaxChampionsFileBytes);
    return readChampionRecords(file.bytes);
}

// Zeroing first means a champion with no stored record starts from nothing, not from stale values.
void ChampionsFile::loadChampionTotals(ChampionRecord& current) const {
    current.won = 0;
    current.lost = 0;
    current.humanSeconds = 0;
    current.computerSeconds = 0;
    // Unlike saving, this match ignores inUse and stops at the first record found.
    for (const ChampionRecord& stored : records()) {
        if (sameChampion(stored, current)) {
            current.won = stored.won;
            current.lost = stored.lost;
            current.humanSeconds = stored.humanSeconds;
            current.computerSeconds = stored.computerSeconds;
            return;
        }
    }
}

bool ChampionsFile::saveChampionRecord(const ChampionRecord& current) {
    const storage::WholeFile old = storage::readWholeFile(m_path, kMaxChampionsFileBytes);
    // An unusable file is refused before anything is built or copied.
    if (old.state == storage::WholeFileState::Unusable) {
        return false;
    }
    const std::optional<std::vector<std::uint8_t>> bytes =
        championsFileWithRecord(old.bytes, current);
    // The size check comes before the copy aside, so a refused save leaves no copy behind.
    if (!bytes) {
        return false;
    }
    // Our header goes over a file of another version or program, which may be all the player
    // has: its bytes are kept beside it first.
    if (!old.bytes.empty() && !isValidChampionsHeader(old.bytes) &&
        !storage::keepCopyAside(m_path, kForeignCopySuffix)) {
        return false;
    }
    // The result is that of the replace alone; the copy made above stays even if the replace
    // fails.
    return storage::replaceWholeFile(m_path, *bytes);
}

std::vector<std::string> ChampionsFile::names() const {
    std::vector<std::string> names;
    // records() returns a temporary whose lifetime lasts through the loop, so its names can be
    // moved out. The list covers every skill and every record in use or not, so one name can
    // appear more than once.
    for (ChampionRecord& stored : records()) {
        names.push_back(std::move(stored.name));
    }
    return names;
}

int ChampionsFile::championsAhead(const ChampionRecord& current) const {
    const std::string_view name = championFileName(current.name);
    int ahead = 0;
    for (const ChampionRecord& stored : records()) {
        // The player's own stored record is left out by name, because it holds older totals than
        // the ones in memory. inUse is not checked here.
        if (stored.skill == current.skill && stored.name != name &&
            compareChampions(stored, current) > 0) {
            ++ahead;
        }
    }
    return ahead;
}

}  // namespace tessarine::tournament
