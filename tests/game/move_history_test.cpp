/*
 * Checks that MoveHistory grows from ten to twenty slots only when the eleventh move is stored,
 * and that each move stays at its index.
 */
#include "game/move_history.h"

#include <gtest/gtest.h>

namespace tessarine::game {
namespace {

TEST(MoveHistory, GrowsFromTenToTwentyWhenTheEleventhMoveIsStoredAndKeepsTheOrder) {
    MoveHistory history;
    EXPECT_EQ(history.capacity(), 10);
    for (int i = 0; i < 10; ++i) {
        history.store(i, {i, -i});
    }
    EXPECT_EQ(history.capacity(), 10);
    history.store(10, {10, -10});
    EXPECT_EQ(history.capacity(), 20);
    for (int i = 0; i <= 10; ++i) {
        EXPECT_EQ(history.at(i), (board::Move{i, -i}));
    }
    // Indexes below zero or equal to the capacity read back as a default Move.
    EXPECT_EQ(history.at(-1), board::Move{});
    EXPECT_EQ(history.at(20), board::Move{});
}

}  // namespace
}  // namespace tessarine::game
