/*
 * Ranks champions by chaining four signOfDifference comparisons, each used only when earlier ones
 * tie; lost and humanSeconds swap arguments because fewer ranks higher.
 */
#include "tournament/champion_order.h"

namespace tessarine::tournament {

int compareChampions(const ChampionRecord& a, const ChampionRecord& b) {
    if (const int won = signOfDifference(a.won, b.won); won != 0) {
        return won;
    }
    if (const int lost = signOfDifference(b.lost, a.lost); lost != 0) {
        return lost;
    }
    if (const int own = signOfDifference(b.humanSeconds, a.humanSeconds); own != 0) {
        return own;
    }
    return signOfDifference(a.computerSeconds, b.computerSeconds);
}

}  // namespace tessarine::tournament
