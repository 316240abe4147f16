#pragma once

#include <array>
#include <cstdint>

#include "board/win_rule.h"

namespace tessarine::search {

// What a stone of one side placed on an empty cell makes along one line, ordered by strength.
// A Flex4 has two cells that complete five (or two fives on one line); a Block4 has one. A
// Flex3 can become a Flex4 with one more stone, a Block3 only a Block4, and so on down.
enum class Pattern : std::uint8_t {
    None,
    Block1,
    Flex1,
    Block2,
    Flex2,
    Block3,
    Flex3,
    Block4,
    Flex4,
    Five,
};
inline constexpr int kPatternCount = 10;

// A cell's neighbourhood along one line: the five cells on each side, two bits each holding the
// cell's value (0 empty, 1 X, 2 O, 3 wall). Slots 0..4 are the cells at offsets -5..-1, slots
// 5..9 those at +1..+5.
using LineKey = std::uint32_t;

constexpr int keySlot(int offset) {
    return offset < 0 ? offset + 5 : offset + 4;
}

// The same neighbourhood seen by one side, as far as the rule's patterns read it (see
// LinePatterns::reach): each neighbour empty (0), own (1) or blocked by the other side or a wall
// (2), as a base-3 number with the farthest cell on the left lowest. A stone changes one digit,
// so a code is kept up to date by adding that digit's weight.
using LineCode = std::uint16_t;

// The pattern of every neighbourhood for one winning rule, built once per rule and shared
// read-only by every engine (the build is thread-safe).
class LinePatterns {
public:
    static const LinePatterns& forRule(board::WinRule rule);

    // `sideIndex` 0 for X, 1 for O. A stone of the other side and a wall both end the line.
    Pattern at(LineKey key, int sideIndex) const {
        const std::uint16_t low = m_digits[sideIndex][key & 1023u];
        const std::uint16_t high = m_digits[sideIndex][(key >> 10) & 1023u];
        return static_cast<Pattern>(m_patterns[low + 243u * high]);
    }
    Pattern atCode(LineCode code) const { return static_cast<Pattern>(m_byCode[code]); }

    // Whether a pattern ever depends on the cells five away. Under five or more it never does:
    // a run through the centre that reaches them already holds five without them.
    bool readsFarCells() const { return m_readsFarCells; }
    // How many cells each way a code holds: four where the cells five away never matter, so
    // that the table the search reads after every stone is small enough to stay in the cache.
    int reach() const { return m_readsFarCells ? 5 : 4; }
    // The weight in a code of the neighbour `offset` cells away, within reach.
    LineCode codeWeight(int offset) const {
        int weight = 1;
        for (int digit = keySlot(offset) - (5 - reach()); digit > 0; --digit) {
            weight *= 3;
        }
        return static_cast<LineCode>(weight);
    }

    explicit LinePatterns(board::WinRule rule);
    LinePatterns(const LinePatterns&) = delete;
    LinePatterns& operator=(const LinePatterns&) = delete;

private:
    // One entry per line seen from the side placing the centre stone: each of the ten
    // neighbours empty (0), own (1) or blocked (2), as a base-3 number, slot 0 lowest.
    static constexpr int kLines = 59049;
    std::array<std::uint8_t, kLines> m_patterns{};
    // Five two-bit cells to their base-3 digits for each side.
    std::array<std::array<std::uint16_t, 1024>, 2> m_digits{};
    bool m_readsFarCells = false;
    // The patterns by the codes of the eight nearer cells, where they are all that count.
    std::array<std::uint8_t, kLines / 9> m_nearPatterns{};
    const std::uint8_t* m_byCode = m_patterns.data();
};

}  // namespace tessarine::search
