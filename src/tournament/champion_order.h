#pragma once

#include "tournament/champion_record.h"

namespace tessarine::tournament {

// Which of two champions ranks higher: more games won, then fewer lost, then less of the
// player's own time, then more of the computer's. Positive when a is ahead, negative when b is,
// 0 when the four are equal. Only the sign carries meaning.
int compareChampions(const ChampionRecord& a, const ChampionRecord& b);

// The sign of a - b, without the overflow the subtraction may give for values read from a file.
inline int signOfDifference(std::int32_t a, std::int32_t b) {
    return (a > b) - (a < b);
}

}  // namespace tessarine::tournament
