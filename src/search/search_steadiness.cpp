#include "search/search_steadiness.h"

#include <algorithm>

namespace tessarine::search {

namespace {

constexpr int kChangeWeight = 100;
// A fall of the score by this much (a third of an open three's worth, about) counts; twice it
// counts twice.
constexpr int kNotableFall = 200;
constexpr int kFallWeight = 60;
constexpr int kSettledAfter = 4;
constexpr int kSettledStretch = 70;
constexpr int kMostStretch = 300;

}  // namespace

void SearchSteadiness::note(bool bestChanged, int scoreFall) {
    m_unsettled = m_unsettled / 2 + (bestChanged ? kChangeWeight : 0);
    m_fall = scoreFall;
    m_sameBest = bestChanged ? 0 : m_sameBest + 1;
}

int SearchSteadiness::stretch() const {
    if (m_sameBest >= kSettledAfter && m_fall < kNotableFall && m_unsettled < kChangeWeight / 4) {
        return kSettledStretch;
    }
    const int falls = std::clamp(m_fall / kNotableFall, 0, 2);
    return std::min(100 + m_unsettled + falls * kFallWeight, kMostStretch);
}

}  // namespace tessarine::search
