#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace tessarine::search {

// The clock of one move's search and the count of its nodes. The clock is read once every 256
// nodes, as reading it costs more than a node; once the time is up the search stays stopped
// until the deadline is widened again. A caller on another thread may also abandon the search
// (a game that moved on no longer wants its answer); that is seen at the same checks and stays.
class TimeBudget {
public:
    // Starts the move's clock with `time` to spend (clamped to a day, so that the deadline
    // cannot overflow the clock). `abandon`, when given, outlives the search.
    void start(std::chrono::milliseconds time, const std::atomic<bool>* abandon = nullptr,
               std::chrono::milliseconds aim = std::chrono::milliseconds(0));

    // Counts a node; true when the search is to stop.
    bool countNode() {
        if ((++m_nodes & 255) == 0 &&
            (std::chrono::steady_clock::now() >= m_deadline || abandoned())) {
            m_stopped = true;
        }
        return m_stopped;
    }
    bool stopped() const { return m_stopped; }
    std::chrono::milliseconds aim() const { return m_aim; }
    std::uint64_t nodes() const { return m_nodes; }

    // Lets the work that follows spend only up to 1/`divisor` of the move's aim.
    void narrowTo(int divisor) { m_deadline = m_start + m_aim / divisor; }
    // The whole of the move's time again, and not stopped unless abandoned.
    void widen() {
        m_deadline = m_start + m_time;
        m_stopped = abandoned();
    }
    // Whether another iteration of deepening is worth starting: each takes longer than all
    // before it together, so one started late would rarely finish. `stretchPercent` scales the
    // aim: above 100 where the search is unsettled, below where it is settled; the time itself
    // is never stretched.
    bool roomForAnotherIteration(int stretchPercent = 100) const;

private:
    bool abandoned() const { return m_abandon && m_abandon->load(std::memory_order_relaxed); }

    const std::atomic<bool>* m_abandon = nullptr;
    std::chrono::steady_clock::time_point m_start;
    std::chrono::milliseconds m_time{0};
    std::chrono::milliseconds m_aim{0};
    std::chrono::steady_clock::time_point m_deadline;
    std::uint64_t m_nodes = 0;
    bool m_stopped = false;
};

}  // namespace tessarine::search
