#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

namespace tessarine::ui {

// A timed sequence shown one step at a time on the window thread's clock. The game's state
// changes at once; the steps that show the change wait here with the pause each keeps on the
// screen, and the window's timer runs them when they are due. Nothing ever sleeps: between two
// steps the window paints and takes input as usual.
class FrameQueue {
public:
    using Step = std::function<void()>;

    // Adds a step that stays on the screen `pauseAfterMs` before the next one runs. When no
    // step is waiting and no pause runs, the step runs at once. Returns the delay after which
    // the caller must call runDue again, when a pause has just started.
    std::optional<std::int32_t> push(Step step, std::int32_t pauseAfterMs, std::uint32_t now);

    // Runs, in order, every step whose turn has come at `now` (milliseconds of a monotonic
    // clock, compared modulo 2^32). Returns the delay until the next step is due, or none when
    // the sequence has ended.
    std::optional<std::int32_t> runDue(std::uint32_t now);

    // Runs every waiting step at once, without pauses: the sequence jumps to its last frame.
    void finish();

    // Whether steps wait or a pause is still running.
    bool busy(std::uint32_t now) const;

private:
    struct Entry {
        Step step;
        std::int32_t pauseAfterMs = 0;
    };

    void runOne(Entry entry, std::uint32_t now);
    bool pausing(std::uint32_t now) const;

    std::deque<Entry> m_steps;
    bool m_paused = false;
    std::uint32_t m_pauseEnds = 0;
};

}  // namespace tessarine::ui
