#include "search/time_budget.h"

#include <algorithm>

namespace tessarine::search {

namespace {

// A new iteration starts only within this share (in percent) of the time.
constexpr int kIterationCut = 80;

}  // namespace

void TimeBudget::start(std::chrono::milliseconds time, const std::atomic<bool>* abandon,
                       std::chrono::milliseconds aim) {
    m_abandon = abandon;
    m_start = std::chrono::steady_clock::now();
    m_time = std::clamp(time, std::chrono::milliseconds(0), std::chrono::milliseconds(86400000));
    m_aim = aim > std::chrono::milliseconds(0) ? std::min(aim, m_time) : m_time;
    m_deadline = m_start + m_time;
    m_nodes = 0;
    m_stopped = abandoned();
}

bool TimeBudget::roomForAnotherIteration(int stretchPercent) const {
    const auto elapsed = std::chrono::steady_clock::now() - m_start;
    if (m_aim >= m_time) {
        // No clock beyond this move to save time for: the whole time is the move's.
        return elapsed * 100 <= m_time * kIterationCut;
    }
    const auto stretched = m_aim * std::max(stretchPercent, 0) / 100;
    return elapsed * 100 <= std::min(m_time, stretched) * kIterationCut;
}

}  // namespace tessarine::search
