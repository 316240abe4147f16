#include "tournament/hi_score_lists.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "tournament/champions_bytes.h"

namespace tessarine::tournament {
namespace {

using test::champion;

using Names = std::vector<std::string>;

Names namesOf(const HiScoreList& list) {
    Names names;
    for (const HiScoreRow& row : list.rows) {
        names.push_back(row.name);
    }
    return names;
}

TEST(HiScoreLists, RowsAreOrderedPerStrengthAndEqualOnesKeepFileOrder) {
    const std::vector<ChampionRecord> file = {
        champion("Ann", 0, 2, 1, 100, 50),
        champion("Bob", 1, 2, 1, 100, 50),
        champion("Cid", 0, 3, 1, 100, 50),  // more won: above Ann
        champion("Dee", 0, 2, 1, 100, 50),  // equal to Ann: below her
        champion("Eve", 0, 2, 0, 100, 50),  // fewer lost: above Ann
        champion("Fay", 0, 2, 1, 99, 50),   // less time: above Ann
        champion("Gus", 0, 2, 1, 100, 51),  // more computer time: above Ann
        champion("Hal", 7, 9, 0, 1, 1),     // no such strength
        champion("Ida", 0, 9, 0, 0, 0),     // no time: at the bottom
        champion("Jon", 2, 0, 0, 6000, 61),
        champion("Kim", 0, 0, 0, 1, 0),  // above a row without time
        champion("Lea", 255, 1, 1, 1, 1),
    };
    const auto lists = hiScoreLists(file, nullptr);
    EXPECT_EQ(namesOf(lists[0]), (Names{"Cid", "Eve", "Fay", "Gus", "Ann", "Dee", "Kim", "Ida"}));
    EXPECT_EQ(namesOf(lists[1]), (Names{"Bob"}));
    EXPECT_EQ(namesOf(lists[2]), (Names{"Jon"}));
    for (const HiScoreList& list : lists) {
        EXPECT_EQ(list.highlighted, -1);
    }
    const HiScoreRow& jon = lists[2].rows[0];
    EXPECT_EQ(jon.won, "0");
    EXPECT_EQ(jon.lost, "0");
    EXPECT_EQ(jon.yourTime, "100:00");
    EXPECT_EQ(jon.computerTime, "01:01");
    EXPECT_EQ(jon.record, file[9]);
}

TEST(HiScoreLists, RowOrderComparesTheStoredValues) {
    struct Case {
        const char* what;
        ChampionRecord row, r;
        int sign;
    };
    const Case cases[] = {
        {"a row without time lets anything above", champion("", 0, 9, 0, 0, 0),
         champion("", 0, 0, 9, 0, 0), -1},
        {"a record without time goes below", champion("", 0, 0, 9, 1, 0),
         champion("", 0, 9, 0, 0, 0), 1},
        {"more won above", champion("", 0, 3, 0, 9, 0), champion("", 0, 4, 0, 1, 0), -1},
        {"fewer lost above", champion("", 0, 3, 2, 9, 0), champion("", 0, 3, 1, 10, 0), -1},
        {"less time above, 100 minutes and more included", champion("", 0, 3, 1, 6000, 0),
         champion("", 0, 3, 1, 5999, 0), -1},
        {"more computer time above", champion("", 0, 3, 1, 60, 7), champion("", 0, 3, 1, 60, 6), 1},
        {"equal goes below", champion("", 0, 3, 1, 60, 7), champion("", 0, 3, 1, 60, 7), 0},
        {"no overflow on won", champion("", 0, INT_MIN, 0, 1, 0), champion("", 0, INT_MAX, 0, 1, 0),
         -1},
        {"no overflow on time", champion("", 0, 0, 0, INT_MIN, 0),
         champion("", 0, 0, 0, INT_MAX, 0), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HiScoreRow row;
        row.record = c.row;
        const int order = rowOrder(row, c.r);
        EXPECT_EQ((order > 0) - (order < 0), c.sign);
    }
}

TEST(HiScoreLists, TheRunningTournamentsRowComesFromMemoryAndIsHighlighted) {
    const std::vector<ChampionRecord> file = {
        champion("Ann", 1, 5, 0, 100, 50),
        champion("Mira", 1, 1, 0, 100, 50),  // the player's stale record: skipped
        champion("Bob", 1, 1, 0, 100, 50),
        champion("Mira", 0, 1, 0, 100, 50),  // another strength: shown as it is
    };
    struct Case {
        const char* what;
        std::vector<ChampionRecord> file;
        ChampionRecord current;
        Names names;
        int highlighted;
    };
    std::vector<ChampionRecord> withUpper = file;
    withUpper.push_back(champion("MIRA", 1, 0, 5, 10, 10));
    const Case cases[] = {
        {"placed by its values",
         file,
         champion("Mira", 1, 6, 0, 10, 10),
         {"Mira", "Ann", "Bob"},
         0},
        {"placed below equals",
         file,
         champion("Mira", 1, 1, 0, 100, 50),
         {"Ann", "Bob", "Mira"},
         2},
        {"a first game without time yet",
         file,
         champion("Mira", 1, 0, 0, 0, 0),
         {"Ann", "Bob", "Mira"},
         2},
        {"a row of the name in other case takes the values where it stands",
         withUpper,
         champion("Mira", 1, 9, 0, 1, 1),
         {"Ann", "Bob", "MIRA"},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto lists = hiScoreLists(c.file, &c.current);
        EXPECT_EQ(namesOf(lists[1]), c.names);
        ASSERT_EQ(lists[1].highlighted, c.highlighted);
        const HiScoreRow& mine = lists[1].rows[static_cast<std::size_t>(c.highlighted)];
        EXPECT_EQ(mine.won, std::to_string(c.current.won));
        EXPECT_EQ(mine.lost, std::to_string(c.current.lost));
        EXPECT_EQ(mine.yourTime, championTime(c.current.humanSeconds));
        EXPECT_EQ(mine.computerTime, championTime(c.current.computerSeconds));
        EXPECT_EQ(mine.record.won, c.current.won);
        EXPECT_EQ(mine.record.humanSeconds, c.current.humanSeconds);

        EXPECT_EQ(namesOf(lists[0]), Names{"Mira"});
        EXPECT_EQ(lists[0].highlighted, -1);
        EXPECT_EQ(lists[0].rows[0].won, "1");
    }
}

TEST(HiScoreLists, TimesShowMinutesAndSeconds) {
    struct Case {
        std::int32_t seconds;
        const char* text;
    };
    const Case cases[] = {
        {0, "00:00"},
        {7, "00:07"},
        {61, "01:01"},
        {5999, "99:59"},
        {6000, "100:00"},
        {60 * 1234 + 5, "1234:05"},
        {INT_MAX, "35791394:07"},
        {-1, "00:00"},
        {INT_MIN, "00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(championTime(c.seconds), c.text) << c.seconds;
    }
}

}  // namespace
}  // namespace tessarine::tournament
