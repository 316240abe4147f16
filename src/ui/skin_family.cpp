/*
 * Splits a skin name into its family and size rank, and orders the skin list by them. skinSizeOf
 * looks only at the word after the last blank, and skinListBefore compares families without regard
 * to case, then ranks, then whole names.
 */
#include "ui/skin_family.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace tessarine::ui {

namespace {

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool lessIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::lexicographical_compare(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); });
}

constexpr std::array<std::pair<std::string_view, int>, 3> kSizeWords{
    {{"Small", -1}, {"Medium", 1}, {"Large", 2}}};

}  // namespace

SkinSize skinSizeOf(std::string_view name) {
    const std::size_t blank = name.rfind(' ');
    // With no blank, or with the last blank at the very start, there is no family before a
    // possible size word, so the whole name is the family at rank 0.
    if (blank == std::string_view::npos || blank == 0) {
        return {name, 0};
    }
    const std::string_view word = name.substr(blank + 1);
    for (const auto& [size, rank] : kSizeWords) {
        if (equalIgnoringCase(word, size)) {
            // Blanks before the size word belong to neither.
            const std::size_t end = name.find_last_not_of(' ', blank);
            return {name.substr(0, end + 1), rank};
        }
    }
    return {name, 0};
}

bool skinListBefore(std::string_view a, std::string_view b) {
    const SkinSize first = skinSizeOf(a);
    const SkinSize second = skinSizeOf(b);
    if (lessIgnoringCase(first.family, second.family)) {
        return true;
    }
    if (lessIgnoringCase(second.family, first.family)) {
        return false;
    }
    if (first.rank != second.rank) {
        return first.rank < second.rank;
    }
    // When families and ranks are equal, the full names decide, compared without regard to case.
    return lessIgnoringCase(a, b);
}

}  // namespace tessarine::ui
