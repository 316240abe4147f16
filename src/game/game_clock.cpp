/*
 * Keeps two thinking clocks on an injected millisecond tick and turns times and scores into the
 * skin's five glyph numbers. A clock adds the ticks between start and stop to elapsedMs, and
 * reading a running clock adds the ticks since start without stopping it. Every start, every stop,
 * and a reset of a running clock tell the running listener. The text functions format a string,
 * and glyphsOf maps digits to glyphs 0 to 9, the colon to the given colon glyph and anything else
 * to Blank.
 */
#include "game/game_clock.h"

#include <chrono>
#include <cstdio>
#include <utility>

namespace tessarine::game {

std::uint32_t steadyTickMs() {
    using namespace std::chrono;
    auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    // Truncation wraps about every 49.7 days; the unsigned differences below still come out right.
    return static_cast<std::uint32_t>(ms);
}

GameClocks::GameClocks(TickSource tickSource) : m_tick(std::move(tickSource)) {}

void GameClocks::clockReset(int index) {
    if (!valid(index)) {
        return;
    }
    // The listener is told only when the reset actually stops a clock.
    const bool wasRunning = m_clocks[index].running;
    m_clocks[index].running = false;
    m_clocks[index].elapsedMs = 0;
    if (wasRunning) {
        runningChanged();
    }
}

void GameClocks::clockStart(int index) {
    if (!valid(index) || m_clocks[index].running) {
        return;
    }
    m_clocks[index].startTick = m_tick();
    m_clocks[index].running = true;
    runningChanged();
}

std::uint32_t GameClocks::clockRead(int index) const {
    if (!valid(index)) {
        return 0;
    }
    const GameClock& clock = m_clocks[index];
    if (!clock.running) {
        return clock.elapsedMs;
    }
    // Unsigned subtraction survives a wrap: a start of 4294967000 and a reading of 200 give 496
    // ms.
    return clock.elapsedMs + (m_tick() - clock.startTick);
}

bool GameClocks::clockStop(int index) {
    if (!valid(index) || !m_clocks[index].running) {
        return false;
    }
    GameClock& clock = m_clocks[index];
    clock.elapsedMs += m_tick() - clock.startTick;
    clock.running = false;
    runningChanged();
    return true;
}

namespace {

std::array<int, kGlyphsShown> glyphsOf(const std::string& text, int colonGlyph) {
    std::array<int, kGlyphsShown> glyphs{};
    for (int k = 0; k < kGlyphsShown; ++k) {
        // Positions past the end of the text are shown blank.
        char c = k < static_cast<int>(text.size()) ? text[k] : ' ';
        if (c >= '0' && c <= '9') {
            glyphs[k] = c - '0';
        } else if (c == ':') {
            glyphs[k] = colonGlyph;
        } else {
            // Blanks, and a minus sign from a damaged champions record, which has no glyph.
            glyphs[k] = glyph::Blank;
        }
    }
    return glyphs;
}

}  // namespace

std::string clockText(std::uint32_t milliseconds) {
    const std::uint32_t seconds = milliseconds / 1000;
    char text[32];
    // 125400 ms gives 125 s and "02:05"; 6000000 ms gives 100 minutes, "100:00", cut to "100:0".
    std::snprintf(text, sizeof text, "%02u:%02u", seconds / 60, seconds % 60);
    return std::string(text).substr(0, kGlyphsShown);
}

std::array<int, kGlyphsShown> clockGlyphs(std::uint32_t milliseconds) {
    return glyphsOf(clockText(milliseconds), glyph::ClockColon);
}

std::string scoreText(std::int32_t won, std::int32_t lost) {
    char text[48];
    // A score of 3 and 12 gives "3:12   ", cut to "3:12 ".
    std::snprintf(text, sizeof text, "%d:%d   ", won, lost);
    return std::string(text).substr(0, kGlyphsShown);
}

std::array<int, kGlyphsShown> scoreGlyphs(std::int32_t won, std::int32_t lost) {
    return glyphsOf(scoreText(won, lost), glyph::ScoreColon);
}

}  // namespace tessarine::game
