#include "search/move_picker.h"

#include <algorithm>
#include <limits>

namespace tessarine::search {

namespace {

// Move ordering counts the side's own gain at this many tenths of the opponent's loss.
constexpr int kAttackWeight = 20;
constexpr std::int32_t kKillerBonus = 300;
constexpr std::int32_t kFirst = std::numeric_limits<int>::max() / 2;

}  // namespace

void MovePicker::reset(int cellCount) {
    m_history.assign(static_cast<std::size_t>(cellCount), {0, 0});
}

void MovePicker::pick(const SearchBoard& board, int side, int ttMove,
                      const std::array<int, 2>& killers, const ThreatScan& threats, int limit,
                      std::vector<int>& out) {
    const int other = 1 - side;
    out.clear();
    m_scored.clear();
    const auto consider = [&](int index) {
        // Attack first: see kAttackWeight.
        std::int32_t score =
            board.worth(index, side) * kAttackWeight / 10 + board.worth(index, other);
        score += m_history[static_cast<std::size_t>(index)][static_cast<std::size_t>(side)] / 16;
        if (index == ttMove) {
            score = kFirst;
        } else if (index == killers[0] || index == killers[1]) {
            score += kKillerBonus;
        }
        m_scored.push_back({score, static_cast<int>(m_scored.size()), index});
    };
    if (threats.otherFives == 1) {
        out.push_back(threats.otherFive);
        return;
    }
    if (threats.otherOpenFour) {
        // The opponent threatens an open four: block it, or answer with fours of our own.
        for (const int index : threats.otherFours) {
            consider(index);
        }
        for (const int index : threats.ownFours) {
            if (std::find(threats.otherFours.begin(), threats.otherFours.end(), index) ==
                threats.otherFours.end()) {
                consider(index);
            }
        }
        limit = static_cast<int>(m_scored.size());
    } else {
        for (const int index : threats.near) {
            consider(index);
        }
    }
    const std::size_t count = std::min(m_scored.size(), static_cast<std::size_t>(limit));
    // Best score first and, among equals, the cell considered first: the order of a stable
    // sort, found for the moves kept alone.
    std::partial_sort(m_scored.begin(), m_scored.begin() + static_cast<std::ptrdiff_t>(count),
                      m_scored.end(), [](const Scored& a, const Scored& b) {
                          return a.score > b.score || (a.score == b.score && a.order < b.order);
                      });
    for (std::size_t i = 0; i < count; ++i) {
        out.push_back(m_scored[i].index);
    }
}

}  // namespace tessarine::search
