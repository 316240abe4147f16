/*
 * Builds the three hi-score lists from the champions file's records and, during a tournament, from
 * the record held in memory. Each row is inserted before the first row that rowOrder() ranks below
 * it, so the lists stay sorted as they grow and equal records keep file order. A row keeps both
 * the numbers it is ordered by and the texts shown, and showTotals keeps the two in step.
 * championTime formats seconds for the time columns.
 */
#include "tournament/hi_score_lists.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>

#include "tournament/champion_order.h"

namespace tessarine::tournament {

namespace {

char foldCase(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Names are bytes of whatever encoding the player typed them in, so only ASCII letters fold.
bool equalIgnoringCase(std::string_view a, std::string_view b) {
    // The size check comes first because this form of std::equal reads as many chars of b as a
    // has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return foldCase(x) == foldCase(y);
           });
}

// The name is not touched, so a row matched ignoring case keeps the file's spelling.
void showTotals(HiScoreRow& row, const ChampionRecord& record) {
    row.record.won = record.won;
    row.record.lost = record.lost;
    row.record.humanSeconds = record.humanSeconds;
    row.record.computerSeconds = record.computerSeconds;
    row.won = std::to_string(record.won);
    row.lost = std::to_string(record.lost);
    row.yourTime = championTime(record.humanSeconds);
    row.computerTime = championTime(record.computerSeconds);
}

// Inserts the record's row where rowOrder() puts it and returns its index.
int insertRow(HiScoreList& list, const ChampionRecord& record) {
    // If no row gives a negative order, at is end() and the record goes last. For example, with
    // rows won 5 and 3, a record with 4 won goes between them.
    const auto at = std::find_if(list.rows.begin(), list.rows.end(),
                                 [&](const HiScoreRow& row) { return rowOrder(row, record) < 0; });
    HiScoreRow row;
    row.name = record.name;
    row.record = record;
    showTotals(row, record);
    const auto inserted = list.rows.insert(at, std::move(row));
    // The index is taken from the returned iterator, since the insert can invalidate earlier
    // iterators.
    return static_cast<int>(inserted - list.rows.begin());
}

}  // namespace

std::array<HiScoreList, kHiScoreListCount> hiScoreLists(
    const std::vector<ChampionRecord>& fileRecords, const ChampionRecord* current) {
    std::array<HiScoreList, kHiScoreListCount> lists;
    for (const ChampionRecord& record : fileRecords) {
        // This check also keeps the array index in range.
        if (record.skill >= kHiScoreListCount) {
            continue;
        }
        if (current != nullptr && record.skill == current->skill &&
            record.name == championFileName(current->name)) {
            continue;
        }
        insertRow(lists[record.skill], record);
    }
    // Without a running tournament, highlighted stays -1 in every list.
    if (current == nullptr || current->skill >= kHiScoreListCount) {
        return lists;
    }
    HiScoreList& list = lists[current->skill];
    // A row whose name differs only in case, such as "ann" against "Ann", takes the current totals
    // but keeps its place in the list.
    const auto mine = std::find_if(list.rows.begin(), list.rows.end(), [&](const HiScoreRow& row) {
        return equalIgnoringCase(row.name, current->name);
    });
    if (mine == list.rows.end()) {
        list.highlighted = insertRow(list, *current);
    } else {
        showTotals(*mine, *current);
        list.highlighted = static_cast<int>(mine - list.rows.begin());
    }
    return lists;
}

int rowOrder(const HiScoreRow& row, const ChampionRecord& r) {
    const ChampionRecord& shown = row.record;
    // A zero-time row is tested before the record, so even a zero-time record goes above it.
    if (shown.humanSeconds == 0) {
        return -1;
    }
    if (r.humanSeconds == 0) {
        return 1;
    }
    if (const int won = signOfDifference(shown.won, r.won); won != 0) {
        return won;
    }
    if (const int lost = signOfDifference(r.lost, shown.lost); lost != 0) {
        return lost;
    }
    if (const int own = signOfDifference(r.humanSeconds, shown.humanSeconds); own != 0) {
        return own;
    }
    // Equal records give 0, not a negative value, so the new one goes after the rows it equals.
    return signOfDifference(shown.computerSeconds, r.computerSeconds);
}

std::string championTime(std::int32_t seconds) {
    const std::int32_t shown = std::max<std::int32_t>(seconds, 0);
    char text[32];
    // Width 2 is only a minimum: 6000 seconds shows as "100:00".
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(shown / 60),
                  static_cast<int>(shown % 60));
    return text;
}

}  // namespace tessarine::tournament
