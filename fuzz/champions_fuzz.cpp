// The champions file (HiScore.dat), which any program or person may have left in the folder.
// Every record read encodes back to what it was read as; saving a record into any old bytes
// writes the header, puts the record in its player's slot (or after the last whole record) and
// keeps every other byte; and saving the same record again changes nothing more.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "fuzz_check.h"
#include "tournament/champion_record.h"
#include "tournament/champions_file.h"

using namespace tessarine::tournament;

namespace {

ChampionRecord recordFrom(FuzzedDataProvider& input) {
    ChampionRecord record;
    record.name = input.ConsumeRandomLengthString(60);
    record.inUse = input.ConsumeBool();
    record.won = input.ConsumeIntegral<std::int32_t>();
    record.lost = input.ConsumeIntegral<std::int32_t>();
    record.bestWinStreak = input.ConsumeIntegral<std::int32_t>();
    record.winStreak = input.ConsumeIntegral<std::int32_t>();
    record.lossStreak = input.ConsumeIntegral<std::int32_t>();
    record.skill = input.ConsumeIntegral<std::uint8_t>();
    record.score = input.ConsumeIntegral<std::int32_t>();
    record.humanSeconds = input.ConsumeIntegral<std::int32_t>();
    record.computerSeconds = input.ConsumeIntegral<std::int32_t>();
    return record;
}

// The record as a file holds it once written.
ChampionRecord asWritten(const ChampionRecord& record) {
    return decodeChampionRecord(
        std::span<const std::uint8_t, kChampionRecordBytes>(encodeChampionRecord(record)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const ChampionRecord saved = recordFrom(input);
    const std::vector<std::uint8_t> old = input.ConsumeRemainingBytes<std::uint8_t>();

    const std::vector<ChampionRecord> records = readChampionRecords(old);
    FUZZ_CHECK(records.size() == (isValidChampionsHeader(old)
                                      ? (old.size() - kChampionsHeaderBytes) / kChampionRecordBytes
                                      : 0));
    for (const ChampionRecord& record : records) {
        FUZZ_CHECK(record.name.size() <= kMaxChampionNameLength);
        FUZZ_CHECK(record.name.find('\0') == std::string::npos);
        ChampionRecord inUse = record;
        inUse.inUse = true;
        FUZZ_CHECK(asWritten(record) == inUse);
    }

    const ChampionRecord written = asWritten(saved);
    FUZZ_CHECK(written.name == championFileName(saved.name));
    const std::optional<std::vector<std::uint8_t>> file = championsFileWithRecord(old, saved);
    FUZZ_CHECK(file.has_value());  // the inputs are far below the file's bound

    // Where the record belongs: the first record in use of the same player and skill, once the
    // header is valid, else after the last whole record.
    std::vector<std::uint8_t> withHeader = old;
    withHeader.resize(std::max(withHeader.size(), kChampionsHeaderBytes));
    const auto header = encodeChampionsHeader();
    std::copy(header.begin(), header.end(), withHeader.begin());
    const std::vector<ChampionRecord> before = readChampionRecords(withHeader);
    std::size_t slot = 0;
    while (slot < before.size() && !(before[slot].inUse && before[slot].name == written.name &&
                                     before[slot].skill == written.skill)) {
        ++slot;
    }
    const std::size_t at = kChampionsHeaderBytes + slot * kChampionRecordBytes;

    FUZZ_CHECK(file->size() == std::max(withHeader.size(), at + kChampionRecordBytes));
    FUZZ_CHECK(std::equal(header.begin(), header.end(), file->begin()));
    for (std::size_t i = kChampionsHeaderBytes; i < file->size(); ++i) {
        if (i < at || i >= at + kChampionRecordBytes) {
            FUZZ_CHECK((*file)[i] == (i < old.size() ? old[i] : 0));
        }
    }
    const std::vector<ChampionRecord> after = readChampionRecords(*file);
    FUZZ_CHECK(slot < after.size() && after[slot] == written);

    FUZZ_CHECK(championsFileWithRecord(*file, saved) == file);
    return 0;
}
