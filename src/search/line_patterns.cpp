/*
 * Builds, once per winning rule, the table of what a stone at the centre of an eleven-cell line
 * makes, for every mix of empty, own and blocked neighbours. Builder classifies a line by trying
 * each empty cell as one more own stone and recursing, and memoises every answer in the table
 * itself. The constructor then tests whether the two far cells ever matter, and fills the smaller
 * near-cell table and the digit tables that at() reads.
 */
#include "search/line_patterns.h"

#include <array>

namespace tessarine::search {
namespace {

constexpr int kSpan = 11;  // the centre and five cells each side
constexpr int kCentre = 5;
constexpr std::uint8_t kEmpty = 0;
constexpr std::uint8_t kOwn = 1;
// Marks an entry not yet classified; no Pattern has this value.
constexpr std::uint8_t kUnknown = 0xFF;

using Line = std::array<std::uint8_t, kSpan>;

// Slot 0 (offset -5) is the lowest base-3 digit and slot 9 (+5) the highest, with the centre
// skipped: an own stone only at -5 gives 1, and an own stone only at +5 gives 19683.
int lineIndex(const Line& line) {
    int index = 0;
    for (int slot = 9; slot >= 0; --slot) {
        const int cell = slot < 5 ? slot : slot + 1;
        index = index * 3 + line[static_cast<std::size_t>(cell)];
    }
    return index;
}

// Whether the own run through the centre wins. Every run of exactly five through the centre
// lies within four cells of it, so both its ends are inside the span; a run reaching the span's
// edge is at least six long.
bool isFive(const Line& line, board::WinRule rule) {
    int length = 1;
    for (int i = kCentre - 1; i >= 0 && line[static_cast<std::size_t>(i)] == kOwn; --i) {
        ++length;
    }
    for (int i = kCentre + 1; i < kSpan && line[static_cast<std::size_t>(i)] == kOwn; ++i) {
        ++length;
    }
    return rule == board::WinRule::ExactlyFive ? length == 5 : length >= 5;
}

class Builder {
public:
    Builder(board::WinRule rule, std::array<std::uint8_t, 59049>& out) : m_rule(rule), m_out(out) {
        m_out.fill(kUnknown);
    }

    // The pattern of a line whose centre holds an own stone, by what one more stone makes of it.
    Pattern classify(Line& line) {
        const int index = lineIndex(line);
        if (m_out[static_cast<std::size_t>(index)] != kUnknown) {
            return static_cast<Pattern>(m_out[static_cast<std::size_t>(index)]);
        }
        Pattern result = Pattern::None;
        if (isFive(line, m_rule)) {
            result = Pattern::Five;
        } else {
            // The recursion ends because each call holds one more own stone than its caller, and
            // each stone is taken back before the next cell is tried.
            int fives = 0;
            Pattern best = Pattern::None;
            for (int i = 0; i < kSpan; ++i) {
                std::uint8_t& cell = line[static_cast<std::size_t>(i)];
                if (i == kCentre || cell != kEmpty) {
                    continue;
                }
                cell = kOwn;
                const Pattern next = classify(line);
                cell = kEmpty;
                if (next == Pattern::Five) {
                    ++fives;
                } else if (next > best) {
                    best = next;
                }
            }
            // With all other cells empty, own stones at -3..-1 and the centre have two fives to
            // make (-4 and +1), so Flex4; with -4 blocked only +1 is left, so Block4.
            if (fives >= 2) {
                result = Pattern::Flex4;
            } else if (fives == 1) {
                result = Pattern::Block4;
            } else {
                // No single stone makes five, so the line sits one step below the best it can
                // become.
                result = weaker(best);
            }
        }
        m_out[static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(result);
        return result;
    }

private:
    static Pattern weaker(Pattern next) {
        switch (next) {
            case Pattern::Flex4:
                return Pattern::Flex3;
            case Pattern::Block4:
                return Pattern::Block3;
            case Pattern::Flex3:
                return Pattern::Flex2;
            case Pattern::Block3:
                return Pattern::Block2;
            case Pattern::Flex2:
                return Pattern::Flex1;
            case Pattern::Block2:
                return Pattern::Block1;
            default:
                return Pattern::None;
        }
    }

    board::WinRule m_rule;
    std::array<std::uint8_t, 59049>& m_out;
};

}  // namespace

LinePatterns::LinePatterns(board::WinRule rule) {
    Builder builder(rule, m_patterns);
    for (int index = 0; index < kLines; ++index) {
        Line line{};
        int rest = index;
        for (int slot = 0; slot < 10; ++slot) {
            const int cell = slot < 5 ? slot : slot + 1;
            line[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(rest % 3);
            rest /= 3;
        }
        line[kCentre] = kOwn;
        builder.classify(line);
    }
    // The far cells are the lowest and the highest base-3 digit of the index.
    constexpr int kHighestDigit = kLines / 3;
    for (int index = 0; index < kLines; ++index) {
        // `near` empties the lowest and highest digits: index 19684 (own at -5 and +5) has near 0,
        // and any entry unlike its near one means the far cells count.
        const int near = index - index % 3 - (index / kHighestDigit) * kHighestDigit;
        m_readsFarCells = m_readsFarCells || m_patterns[static_cast<std::size_t>(index)] !=
                                                 m_patterns[static_cast<std::size_t>(near)];
    }
    if (!m_readsFarCells) {
        for (std::size_t code = 0; code < m_nearPatterns.size(); ++code) {
            // A code times three moves its eight digits up past slot 0 and, being below 3^8,
            // leaves slot 9 empty, so digit 0 of a near code is the cell at -4.
            m_nearPatterns[code] = m_patterns[code * 3];
        }
        m_byCode = m_nearPatterns.data();
    }
    for (int side = 0; side < 2; ++side) {
        const unsigned own = static_cast<unsigned>(side + 1);
        // Empty is 0, this side's value (1 for X, 2 for O) is 1, and the other side or a wall is
        // 2; slot 0 is the lowest digit.
        for (unsigned bits = 0; bits < 1024; ++bits) {
            std::uint16_t digits = 0;
            for (int slot = 4; slot >= 0; --slot) {
                const unsigned value = (bits >> (2 * slot)) & 3u;
                const unsigned digit = value == 0 ? 0 : (value == own ? 1 : 2);
                digits = static_cast<std::uint16_t>(digits * 3 + digit);
            }
            m_digits[static_cast<std::size_t>(side)][bits] = digits;
        }
    }
}

const LinePatterns& LinePatterns::forRule(board::WinRule rule) {
    // Function-local statics are built on first use, and C++ makes that first build thread-safe;
    // any rule but ExactlyFive reads the five-or-more table.
    static const LinePatterns fiveOrMore(board::WinRule::FiveOrMore);
    static const LinePatterns exactlyFive(board::WinRule::ExactlyFive);
    return rule == board::WinRule::ExactlyFive ? exactlyFive : fiveOrMore;
}

}  // namespace tessarine::search
