/*
 * Parses comma-separated decimal integers from skin text into 32-bit slots. readNumber skips
 * blanks, takes an optional sign and the digits, and clamps the result to the 32-bit range.
 * parseNumbers calls it once per slot, needs a comma directly before each number after the first,
 * and stops at the first mismatch. The wrappers leave unread slots untouched.
 */
#include "skin/skin_values.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace tessarine::skin {

namespace {

// One number at `pos` after optional white space, as a "%d" conversion reads it.
bool readNumber(std::string_view text, std::size_t& pos, std::int32_t& value) {
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])) != 0) {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    if (pos >= text.size() || std::isdigit(static_cast<unsigned char>(text[pos])) == 0) {
        return false;
    }
    // The value stops growing once it passes 2^31, so the 64-bit sum cannot overflow however many
    // digits follow. The remaining digits are still consumed. 2147483648 is kept, so "-2147483648"
    // lands exactly on the minimum.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])) != 0) {
        if (magnitude <= kLimit) {
            magnitude = magnitude * 10 + (text[pos] - '0');
        }
        ++pos;
    }
    std::int64_t signedValue = negative ? -magnitude : magnitude;
    signedValue = std::max<std::int64_t>(signedValue, std::numeric_limits<std::int32_t>::min());
    signedValue = std::min<std::int64_t>(signedValue, std::numeric_limits<std::int32_t>::max());
    value = static_cast<std::int32_t>(signedValue);
    return true;
}

}  // namespace

int parseNumbers(std::string_view text, std::span<std::int32_t> out) {
    std::size_t pos = 0;
    int count = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i > 0) {
            // A blank before the comma ends the list: "1 ,2" yields only 1.
            if (pos >= text.size() || text[pos] != ',') {
                break;
            }
            ++pos;
        }
        std::int32_t value = 0;
        if (!readNumber(text, pos, value)) {
            break;
        }
        out[i] = value;
        ++count;
    }
    return count;
}

void parseNumber(std::string_view text, std::int32_t& value) {
    parseNumbers(text, std::span<std::int32_t>(&value, 1));
}

void parsePoint(std::string_view text, Point& point) {
    // Seeding the pair with the current coordinates keeps them when the text is short: "5" changes
    // only x.
    std::int32_t pair[2] = {point.x, point.y};
    parseNumbers(text, pair);
    point = {pair[0], pair[1]};
}

}  // namespace tessarine::skin
