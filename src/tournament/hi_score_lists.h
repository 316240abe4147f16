#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tournament/champion_record.h"

namespace tessarine::tournament {

// The hi-score dialog's content: one list per strength, 0 Easy, 1 Normal, 2 Good.
inline constexpr std::size_t kHiScoreListCount = 3;

struct HiScoreRow {
    std::string name, won, lost, yourTime, computerTime;  // the texts shown
    ChampionRecord record;                                // the values the rows are ordered by
};

struct HiScoreList {
    std::vector<HiScoreRow> rows;
    int highlighted = -1;  // the running tournament's row, or -1
};

// The lists of the file's records, each row placed by rowOrder() as the records come in file
// order, so equal records keep the order they were read in; a record of another skill is in no
// list. While a tournament runs (current not null) its own record comes from memory: the file's
// record of its name and strength is skipped, and in the list of its strength the first row whose
// name equals its name ignoring case takes its won, lost and times, or a row of it is placed by
// rowOrder(); that row is highlighted.
std::array<HiScoreList, kHiScoreListCount> hiScoreLists(
    const std::vector<ChampionRecord>& fileRecords, const ChampionRecord* current);

// Where the row for r goes: before the first row, from the top, for which this is negative.
// A row without time of its own lets any record above it; a record without time goes below any
// row that has one; otherwise more won, then fewer lost, then less of the player's time, then
// more of the computer's rank higher, and a record equal to a row goes below it.
int rowOrder(const HiScoreRow& row, const ChampionRecord& r);

// Seconds as minutes and seconds, "%02d:%02d": "05:07", "100:00". Negative counts show "00:00".
std::string championTime(std::int32_t seconds);

}  // namespace tessarine::tournament
