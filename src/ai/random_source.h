#pragma once

#include <cstdint>

namespace tessarine::ai {

// A source of pseudo-random integers from 0 to 32767.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int next() = 0;
};

// The classic linear congruential generator of C runtimes (state * 214013 + 2531011, bits 16 to
// 30 of the new state): small, fast and the same on every platform, so a seed replays a game.
class LcgRandom final : public RandomSource {
public:
    explicit LcgRandom(std::uint32_t seed) : m_state(seed) {}
    int next() override {
        m_state = m_state * 214013u + 2531011u;
        return static_cast<int>((m_state >> 16) & 0x7FFF);
    }

private:
    std::uint32_t m_state;
};

// The one process-wide generator. It may be drawn from on any thread.
RandomSource& processRandom();
void seedProcessRandom(std::uint32_t seed);
// Seeds the process-wide generator from the current time in seconds, as the program does once
// at start-up.
void seedProcessRandomFromClock();

}  // namespace tessarine::ai
