#include "tournament/tournament.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "game/session_fixture.h"
#include "skin/skin_archive_builder.h"
#include "tournament/champions_bytes.h"
#include "vocabulary/button_group_names.h"

namespace tessarine::tournament {
namespace {

using game::Command;
using game::PlayerKind;
using game::testing::kOWinsGame;
using game::testing::kXWinsGame;
using skin::SkinMessage;

// What the tournament asked of the windows.
struct RecordingWindows : TournamentWindows {
    std::optional<std::vector<std::string>> askedNames;
    std::string presetName;
    int hiScoreDialogs = 0;
    std::array<HiScoreList, 3> lastLists;
    int lastTab = -1;
    std::vector<std::string> champions;
    int syncs = 0;

    void askPlayerName(std::vector<std::string> names, std::string name) override {
        askedNames = std::move(names);
        presetName = std::move(name);
    }
    void showHiScores(std::array<HiScoreList, 3> lists, int firstTab) override {
        ++hiScoreDialogs;
        lastLists = std::move(lists);
        lastTab = firstTab;
    }
    void announceChampion(std::string text) override { champions.push_back(std::move(text)); }
    void scoreChanged() override {}
    void syncButtons() override { ++syncs; }
};

class TournamentTest : public game::testing::SessionFixture {
protected:
    skin::test::TempFolder folder;
    std::optional<ChampionsFile> file;
    RecordingWindows windows;
    std::optional<Tournament> tournament;

    // A person as X against the computer at Easy, the champions file in a fresh folder.
    void openTournamentGame(PlayerKind x = PlayerKind::Human, PlayerKind o = PlayerKind::Computer) {
        open(x, o);
        file.emplace(folder.path() / "HiScore.dat");
        tournament.emplace(*session, view, view, windows, *file);
        session->attachTournament(&*tournament);
    }

    // Start tournament under a name, and the New game it posts.
    void startAs(const std::string& name) {
        tournament->startTournament();
        ASSERT_TRUE(windows.askedNames.has_value());
        tournament->nameChosen(name);
        deliverPosted();
    }

    // A game the person wins or loses, a second for each move.
    void playGame(bool personWins) {
        const bool personIsX = session->playerKind(board::Side::X) == PlayerKind::Human;
        const bool xWins = personWins == personIsX;
        const auto& moves = xWins ? kXWinsGame : kOWinsGame;
        for (const board::Move& m : moves) {
            now += 1000;
            play({m});
        }
        ASSERT_NE(session->state(), game::GameState::Playing);
    }
};

TEST_F(TournamentTest, NeedsOnePersonAgainstTheComputer) {
    for (const auto& [x, o] : {std::pair{PlayerKind::Human, PlayerKind::Human},
                               std::pair{PlayerKind::Computer, PlayerKind::Computer}}) {
        openTournamentGame(x, o);
        tournament->startTournament();
        EXPECT_FALSE(windows.askedNames.has_value());
        EXPECT_FALSE(tournament->tournamentRuns());
    }
}

TEST_F(TournamentTest, StartingAsksTheNameThenStartsAGameWithoutHelp) {
    openTournamentGame();
    tournament->startTournament();
    ASSERT_TRUE(windows.askedNames.has_value());
    EXPECT_EQ(windows.presetName, "Anonymous");
    // Esc refuses the tournament.
    tournament->nameChosen(std::nullopt);
    EXPECT_FALSE(tournament->tournamentRuns());

    tournament->startTournament();
    tournament->nameChosen(std::string(50, 'n'));
    EXPECT_TRUE(tournament->tournamentRuns());
    EXPECT_EQ(tournament->current().name, std::string(39, 'n'));
    EXPECT_EQ(session->state(), game::GameState::Stopped);
    deliverPosted();
    EXPECT_EQ(session->state(), game::GameState::Playing);
    EXPECT_TRUE(view.shown(SkinMessage::MsgTournament));
    EXPECT_TRUE(view.shown(SkinMessage::MsgScore));
    EXPECT_FALSE(view.shown(SkinMessage::MsgTraining));
    EXPECT_FALSE(view.groups[std::string(skin::group::XPlayer)]);
    EXPECT_FALSE(view.groups[std::string(skin::group::ComputerLevel)]);
    EXPECT_FALSE(view.groups[std::string(skin::group::Hint)]);
    EXPECT_FALSE(view.enabled(Command::StartTournament));
    EXPECT_TRUE(view.enabled(Command::StopTournament));
    EXPECT_FALSE(view.enabled(Command::Hint));
    // The opponent is fixed while it runs.
    session->setPlayerKind(board::Side::O, PlayerKind::Human);
    EXPECT_EQ(session->playerKind(board::Side::O), PlayerKind::Computer);
}

// Champions are ranked at Easy, Normal and Good: a tournament asked for against the Master is
// played, and recorded, at Good, and the Level plate says so; the name box refused keeps Master.
TEST_F(TournamentTest, ATournamentAgainstTheMasterIsPlayedAtGood) {
    openTournamentGame();
    session->setSkill(ai::SkillLevel::Master);
    tournament->startTournament();
    tournament->nameChosen(std::nullopt);
    EXPECT_EQ(session->skill(), ai::SkillLevel::Master);

    startAs("Ida");
    EXPECT_TRUE(tournament->tournamentRuns());
    EXPECT_EQ(session->skill(), ai::SkillLevel::Good);
    EXPECT_EQ(tournament->current().skill, static_cast<std::uint8_t>(ai::SkillLevel::Good));
    EXPECT_TRUE(view.shown(SkinMessage::MsgGood));
    EXPECT_FALSE(view.shown(SkinMessage::MsgMaster));
}

// Two wins then a loss: the totals, streaks and score, and the loser opening each next game.
TEST_F(TournamentTest, GamesAreTalliedAndTheLoserOpensTheNext) {
    openTournamentGame();
    startAs("Ann");
    playGame(true);
    EXPECT_EQ(session->playerKind(board::Side::X), PlayerKind::Computer);
    EXPECT_EQ(session->playerKind(board::Side::O), PlayerKind::Human);
    run(Command::NewGame);
    playGame(true);
    run(Command::NewGame);
    playGame(false);
    EXPECT_EQ(session->playerKind(board::Side::X), PlayerKind::Human);
    const ChampionRecord& r = tournament->current();
    EXPECT_EQ(r.won, 2);
    EXPECT_EQ(r.lost, 1);
    EXPECT_EQ(r.bestWinStreak, 2);
    EXPECT_EQ(r.winStreak, 0);
    EXPECT_EQ(r.lossStreak, 1);
    EXPECT_EQ(r.score, 1);
    EXPECT_GT(r.humanSeconds, 0);
    // With no file, the first finished game already makes a champion, once.
    ASSERT_EQ(windows.champions.size(), 1u);
    // The last line says why a lost game can make a champion.
    ASSERT_EQ(session->skill(), ai::SkillLevel::Easy);
    EXPECT_EQ(windows.champions[0],
              "Congratulations Ann!\nYou've became one of our champions.\nYour tournament's "
              "totals rank among the three best at the Easy level.");
}

// A record in the file may already hold the largest totals a record can: they stay there.
TEST_F(TournamentTest, TotalsFromTheFileStopAtTheLargestNumber) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    openTournamentGame();
    const auto skill = static_cast<std::uint8_t>(session->skill());
    test::writeFileBytes(file->path(), test::ChampionsBytes().header().record(test::champion(
                                           "Max", skill, kMax, kMax - 1, kMax, kMax - 1)));
    startAs("Max");
    playGame(true);
    run(Command::NewGame);
    playGame(false);
    run(Command::NewGame);
    playGame(false);
    const ChampionRecord& r = tournament->current();
    EXPECT_EQ(r.won, kMax);
    EXPECT_EQ(r.lost, kMax);
    EXPECT_EQ(r.humanSeconds, kMax);
    EXPECT_EQ(r.computerSeconds, kMax);
    tournament->stopTournament();
    const auto stored = file->records();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].won, kMax);
    EXPECT_EQ(stored[0].lost, kMax);
}

TEST_F(TournamentTest, StoppingShowsTheHiScoresAndStoresTheRecordOnlyAfterPlayedTime) {
    openTournamentGame();
    startAs("Nobody");
    tournament->stopTournament();
    EXPECT_EQ(windows.hiScoreDialogs, 0);
    EXPECT_FALSE(std::filesystem::exists(file->path()));
    EXPECT_TRUE(view.shown(SkinMessage::MsgTraining));
    EXPECT_TRUE(view.enabled(Command::StartTournament));

    run(Command::NewGame);
    startAs("Bea");
    playGame(true);
    tournament->stopTournament();
    EXPECT_FALSE(tournament->tournamentRuns());
    ASSERT_EQ(windows.hiScoreDialogs, 1);
    EXPECT_EQ(windows.lastTab, 0);
    ASSERT_EQ(windows.lastLists[0].rows.size(), 1u);
    EXPECT_EQ(windows.lastLists[0].highlighted, 0);
    EXPECT_EQ(windows.lastLists[0].rows[0].name, "Bea");
    const auto stored = file->records();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].name, "Bea");
    EXPECT_EQ(stored[0].won, 1);

    // A second tournament under the same name and strength goes on from the stored totals;
    // streaks and score start again.
    run(Command::NewGame);
    startAs("Bea");
    EXPECT_EQ(tournament->current().won, 1);
    EXPECT_EQ(tournament->current().humanSeconds, stored[0].humanSeconds);
    EXPECT_EQ(tournament->current().winStreak, 0);
    EXPECT_EQ(tournament->current().score, 0);
}

// The desktop session ending stores the record without a dialog and the tournament goes on;
// storing it again, or stopping it later, keeps one record with the latest totals.
TEST_F(TournamentTest, StoringTheRecordMidwayKeepsTheTournamentAndOneRecord) {
    openTournamentGame();
    startAs("Cy");
    tournament->storeRecord();
    EXPECT_FALSE(std::filesystem::exists(file->path())) << "no time played yet";

    playGame(true);
    tournament->storeRecord();
    EXPECT_TRUE(tournament->tournamentRuns());
    EXPECT_EQ(windows.hiScoreDialogs, 0);
    ASSERT_EQ(file->records().size(), 1u);
    EXPECT_EQ(file->records()[0].won, 1);

    run(Command::NewGame);
    playGame(true);
    tournament->storeRecord();
    tournament->stopTournament();
    const auto stored = file->records();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].name, "Cy");
    EXPECT_EQ(stored[0].won, 2);
}

}  // namespace
}  // namespace tessarine::tournament
