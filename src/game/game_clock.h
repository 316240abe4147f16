#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace tessarine::game {

// A millisecond tick counter that wraps at 2^32. Every difference of two readings is taken
// modulo 2^32, so a wrap during a game does no harm.
using TickSource = std::function<std::uint32_t()>;

// Milliseconds of a monotonic clock, truncated to 32 bits.
std::uint32_t steadyTickMs();

// One side's thinking time in the current game.
struct GameClock {
    bool running = false;
    std::uint32_t startTick = 0;  // tick when the clock last started
    std::uint32_t elapsedMs = 0;  // counted up to the last stop
};

// The two clocks, index 0 for X and 1 for O. Indices outside 0 and 1 do nothing.
class GameClocks {
public:
    explicit GameClocks(TickSource tickSource = steadyTickMs);

    void clockReset(int index);
    // Starting a running clock leaves its start where it was.
    void clockStart(int index);
    std::uint32_t clockRead(int index) const;
    // Returns whether the clock was running. The caller redraws the clock either way.
    bool clockStop(int index);

    const GameClock& clock(int index) const { return m_clocks[index & 1]; }
    // Whether either clock counts.
    bool anyRunning() const { return m_clocks[0].running || m_clocks[1].running; }

    // Told, on the thread that starts and stops the clocks, whenever a clock starts or stops
    // counting; the windows redraw the clocks as time passes only while one counts.
    void setRunningListener(std::function<void()> listener) {
        m_runningChanged = std::move(listener);
    }

private:
    static bool valid(int index) { return index == 0 || index == 1; }
    void runningChanged() const {
        if (m_runningChanged) {
            m_runningChanged();
        }
    }

    TickSource m_tick;
    std::function<void()> m_runningChanged;
    std::array<GameClock, 2> m_clocks{};
};

// Glyph numbers in the clock and score pictures of the skin.
namespace glyph {
inline constexpr int ClockColon = 10;
inline constexpr int ScoreColon = 11;
inline constexpr int Blank = 12;
}  // namespace glyph

inline constexpr int kGlyphsShown = 5;

// "mm:ss" from whole seconds; minutes are not limited to two digits, and only the first five
// characters are shown, so 100 minutes read "100:0".
std::string clockText(std::uint32_t milliseconds);
std::array<int, kGlyphsShown> clockGlyphs(std::uint32_t milliseconds);

// "won:lost" followed by three blanks, of which the first five characters are shown.
std::string scoreText(std::int32_t won, std::int32_t lost);
std::array<int, kGlyphsShown> scoreGlyphs(std::int32_t won, std::int32_t lost);

}  // namespace tessarine::game
