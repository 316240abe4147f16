/*
 * Checks StrengthTable, which tallies results for each ordered pairing of skill levels (the X
 * player first) and renders a text report. Each test adds results under a seed and then reads back
 * tallies and the seeds of capped and illegal games. It also searches the squeezed report for
 * sentences and for whole table rows, which are matched between newlines.
 */
#include "strength/strength_table.h"

#include <gtest/gtest.h>

#include <string>

namespace tessarine::strength {
namespace {

// The report with every run of blanks made one, so the checks do not depend on column widths.
std::string squeezed(const std::string& text) {
    std::string result;
    for (char c : text) {
        // A blank is kept only when the last kept character is not a blank, so "Good    25.0%"
        // becomes "Good 25.0%". Newlines are not blanks and stay, which keeps row matching
        // possible.
        if (c != ' ' || result.empty() || result.back() != ' ') {
            result.push_back(c);
        }
    }
    return result;
}

// Only the end and the ply count are set; the slowest move and other fields keep their defaults.
GameResult ended(GameEnd end, std::int32_t plies) {
    GameResult result;
    result.end = end;
    result.plies = plies;
    return result;
}

TEST(StrengthTable, TalliesEachOrderedPairApart) {
    StrengthTable table;
    const Pairing goodFirst{ai::SkillLevel::Good, ai::SkillLevel::Easy};
    const Pairing easyFirst{ai::SkillLevel::Easy, ai::SkillLevel::Good};
    table.add(goodFirst, 1, ended(GameEnd::XWon, 21));
    table.add(goodFirst, 2, ended(GameEnd::XWon, 31));
    table.add(goodFirst, 3, ended(GameEnd::OWon, 40));
    // Seed 4 stops at the cap and seed 6 ends on an illegal move, so the seed lists below must
    // hold exactly these.
    table.add(goodFirst, 4, ended(GameEnd::MoveCap, 600));
    table.add(easyFirst, 5, ended(GameEnd::OWon, 12));
    table.add(easyFirst, 6, ended(GameEnd::IllegalMove, 3));

    const StrengthTable::Tally& tally = table.tally(goodFirst);
    EXPECT_EQ(tally.games, 4);
    EXPECT_EQ(tally.xWins, 2);
    EXPECT_EQ(tally.oWins, 1);
    EXPECT_EQ(tally.capped, 1);
    // The plies add up over the four goodFirst games: 21 + 31 + 40 + 600 = 692.
    EXPECT_EQ(tally.plies, 692);
    EXPECT_EQ(table.tally(easyFirst).games, 2);
    // A pairing that never played reads as an empty tally.
    EXPECT_EQ(table.tally({ai::SkillLevel::Good, ai::SkillLevel::Good}).games, 0);
    EXPECT_EQ(table.totalGames(), 6);
    EXPECT_EQ(table.cappedSeeds(), std::vector<std::uint32_t>{4});
    EXPECT_EQ(table.illegalSeeds(), std::vector<std::uint32_t>{6});

    // With a capped game the report shows where the cap was hit.
    const std::string report = squeezed(table.report());
    EXPECT_NE(report.find("stopped at the move cap, in percent"), std::string::npos) << report;
    // One capped game out of Good's four as X against Easy gives 25.0%.
    EXPECT_NE(report.find("\nGood 25.0% - -\n"), std::string::npos) << report;
    EXPECT_NE(report.find("move cap: 1 (seeds 4)"), std::string::npos) << report;
    EXPECT_NE(report.find("Illegal moves (the computer answered an occupied cell): 1 (seeds 6)"),
              std::string::npos)
        << report;
}

TEST(StrengthTable, ReportShowsRatesBothWaysAndTheSlowestMove) {
    StrengthTable table;
    const Pairing goodFirst{ai::SkillLevel::Good, ai::SkillLevel::Easy};
    const Pairing easyFirst{ai::SkillLevel::Easy, ai::SkillLevel::Good};
    GameResult slow = ended(GameEnd::XWon, 25);
    // The slowest move took 12 500 microseconds at ply 17 on 14 by 11 cells, which the report
    // prints as 12.50 ms and 14 x 11 cells.
    slow.slowest = {std::chrono::microseconds(12'500), 17, 14, 11};
    table.add(goodFirst, 7, slow);
    table.add(goodFirst, 8, ended(GameEnd::OWon, 30));
    table.add(easyFirst, 9, ended(GameEnd::OWon, 20));
    table.add(easyFirst, 10, ended(GameEnd::OWon, 20));

    const std::string report = squeezed(table.report());
    // As X, Good won 1 of 2 against Easy and Easy 0 of 2 against Good; over both colours Good
    // won 3 of 4 games against Easy. Pairs that did not play show a dash.
    EXPECT_NE(report.find("\nGood 50.0% - -\n"), std::string::npos) << report;
    EXPECT_NE(report.find("\nEasy - - 0.0%\n"), std::string::npos) << report;
    // Easy's only win over both colours is seed 8, won as O, so 1 of 4 gives 25.0%.
    EXPECT_NE(report.find("\nEasy - - 25.0%\n"), std::string::npos) << report;
    EXPECT_NE(report.find("\nGood 75.0% - -\n"), std::string::npos) << report;
    // Good's games as X lasted 25 and 30 plies, a mean of 27.5.
    EXPECT_NE(report.find("\nGood 27.5 - -\n"), std::string::npos) << report;  // mean plies
    // All four games give (25 + 30 + 20 + 20) / 4 = 23.75, printed to one decimal.
    EXPECT_NE(report.find("mean length 23.8 plies"), std::string::npos) << report;
    EXPECT_NE(report.find("12.50 ms, Good (X) against Easy (O), seed 7, ply 17"), std::string::npos)
        << report;
    EXPECT_NE(report.find("14 x 11 cells"), std::string::npos) << report;
    // No game was capped here, so the cap table is left out of the report entirely.
    EXPECT_EQ(report.find("stopped at the move cap, in percent"), std::string::npos) << report;
}

}  // namespace
}  // namespace tessarine::strength
