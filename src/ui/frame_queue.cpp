#include "ui/frame_queue.h"

#include <algorithm>
#include <utility>

namespace tessarine::ui {

bool FrameQueue::pausing(std::uint32_t now) const {
    // Differences modulo 2^32 keep the comparison right across the tick counter's wrap.
    return m_paused && static_cast<std::int32_t>(now - m_pauseEnds) < 0;
}

bool FrameQueue::busy(std::uint32_t now) const {
    return !m_steps.empty() || pausing(now);
}

void FrameQueue::runOne(Entry entry, std::uint32_t now) {
    m_paused = entry.pauseAfterMs > 0;
    m_pauseEnds = now + static_cast<std::uint32_t>(std::max(0, entry.pauseAfterMs));
    // A step may push further steps; they queue behind the pause just started.
    entry.step();
}

std::optional<std::int32_t> FrameQueue::push(Step step, std::int32_t pauseAfterMs,
                                             std::uint32_t now) {
    if (busy(now)) {
        m_steps.push_back({std::move(step), pauseAfterMs});
        return std::nullopt;
    }
    runOne({std::move(step), pauseAfterMs}, now);
    if (pausing(now)) {
        return static_cast<std::int32_t>(m_pauseEnds - now);
    }
    return std::nullopt;
}

std::optional<std::int32_t> FrameQueue::runDue(std::uint32_t now) {
    while (!pausing(now) && !m_steps.empty()) {
        Entry entry = std::move(m_steps.front());
        m_steps.pop_front();
        runOne(std::move(entry), now);
    }
    if (pausing(now)) {
        return static_cast<std::int32_t>(m_pauseEnds - now);
    }
    m_paused = false;
    return std::nullopt;
}

void FrameQueue::finish() {
    m_paused = false;
    while (!m_steps.empty()) {
        Entry entry = std::move(m_steps.front());
        m_steps.pop_front();
        entry.step();
    }
    m_paused = false;
}

}  // namespace tessarine::ui
