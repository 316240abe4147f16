#include "strength/self_play_game.h"

#include <gtest/gtest.h>

namespace tessarine::strength {
namespace {

// Games of the real computer player: each ends in a win with the winner's own move, X winning
// exactly the games of odd length, and a seed replays its game.
TEST(SelfPlayGame, GamesEndInAWinByTheSideThatMovedLastAndReplayFromTheSeed) {
    const Pairing pairings[] = {
        {ai::SkillLevel::Good, ai::SkillLevel::Easy},
        {ai::SkillLevel::Easy, ai::SkillLevel::Normal},
        {ai::SkillLevel::Normal, ai::SkillLevel::Good},
    };
    for (const Pairing& pairing : pairings) {
        for (std::uint32_t seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(testing::Message() << "X " << static_cast<int>(pairing.x) << ", O "
                                            << static_cast<int>(pairing.o) << ", seed " << seed);
            const GameResult result = playGame(pairing, seed, 600);
            ASSERT_TRUE(result.end == GameEnd::XWon || result.end == GameEnd::OWon);
            EXPECT_GE(result.plies, 9);
            EXPECT_EQ(result.end == GameEnd::XWon, result.plies % 2 == 1);
            EXPECT_LT(result.slowest.ply, result.plies);
            EXPECT_GE(result.slowest.boardWidth, 5);

            const GameResult replay = playGame(pairing, seed, 600);
            EXPECT_EQ(replay.end, result.end);
            EXPECT_EQ(replay.plies, result.plies);
        }
    }
}

TEST(SelfPlayGame, StopsAtTheMoveCap) {
    // Nobody can have five before the ninth ply.
    for (std::int32_t cap : {1, 2, 8}) {
        const GameResult result = playGame({}, 3, cap);
        EXPECT_EQ(result.end, GameEnd::MoveCap);
        EXPECT_EQ(result.plies, cap);
    }
}

}  // namespace
}  // namespace tessarine::strength
