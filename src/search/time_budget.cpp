#include "search/time_budget.h"

#include <algorithm>

namespace tessarine::search {

namespace {

// A new iteration starts only within this share (in percent) of the time.
constexpr int kIterationCut = 80;

}  // namespace

void TimeBudget::start(std::chrono::milliseconds time, const std::atomic<bool>* abandon) {
    m_abandon = abandon;
    m_start = std::chrono::steady_clock::now();
    m_time = std::clamp(time, std::chrono::milliseconds(0), std::chrono::milliseconds(86400000));
    m_deadline = m_start + m_time;
    m_nodes = 0;
    m_stopped = abandoned();
}

bool TimeBudget::roomForAnotherIteration() const {
    const auto elapsed = std::chrono::steady_clock::now() - m_start;
    return elapsed * 100 <= m_time * kIterationCut;
}

}  // namespace tessarine::search
