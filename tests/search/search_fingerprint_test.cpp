// The search's fingerprint: the nodes it takes on fixed positions at a fixed depth.

#include <gtest/gtest.h>

#include <cstdint>

#include "search/fixed_depth_positions.h"

namespace tessarine::search {
namespace {

// A change to move ordering, pruning, extensions, the evaluation or the table changes this
// count. When that is meant, measure the change in a match and pin the new count here.
constexpr std::uint64_t kPinnedNodes = 387002;

TEST(SearchFingerprint, TheNodesAtAFixedDepthArePinned) {
    std::uint64_t nodes = 0;
    for (const testing::FixedDepthPosition& position : testing::fixedDepthPositions()) {
        const SearchReport report = testing::searchAtFixedDepth(position);
        EXPECT_GT(report.depth, 0);
        nodes += report.nodes;
    }
    EXPECT_EQ(nodes, kPinnedNodes) << "the search changed";
}

}  // namespace
}  // namespace tessarine::search
