#include "net/ip_address.h"

#include <algorithm>
#include <cstdio>

#include "net/hex_digit.h"

namespace tessarine::net {

namespace {

constexpr std::size_t kGroups = 8;
using Groups = std::array<std::uint16_t, kGroups>;

std::string_view trimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::optional<std::array<std::uint8_t, 4>> parseDotted(std::string_view text) {
    std::array<std::uint8_t, 4> out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::size_t dot = text.find('.');
        const bool last = i + 1 == out.size();
        if ((dot == std::string_view::npos) != last) {
            return std::nullopt;
        }
        const std::string_view part = text.substr(0, dot);
        if (part.empty() || part.size() > 3 || (part.size() > 1 && part[0] == '0')) {
            return std::nullopt;
        }
        int value = 0;
        for (const char c : part) {
            if (!isDigit(c)) {
                return std::nullopt;
            }
            value = value * 10 + (c - '0');
        }
        if (value > 255) {
            return std::nullopt;
        }
        out[i] = static_cast<std::uint8_t>(value);
        if (!last) {
            text.remove_prefix(dot + 1);
        }
    }
    return out;
}

// Colon-separated groups from the start of `groups`; the last may be a dotted IPv4 address when
// `dottedEnd` allows it. The number of groups read, or none.
std::optional<std::size_t> parseGroups(std::string_view text, bool dottedEnd, Groups& groups) {
    std::size_t count = 0;
    while (!text.empty()) {
        const std::size_t colon = text.find(':');
        const std::string_view group = text.substr(0, colon);
        if (colon == std::string_view::npos && dottedEnd &&
            group.find('.') != std::string_view::npos) {
            const auto dotted = parseDotted(group);
            if (!dotted || count + 2 > kGroups) {
                return std::nullopt;
            }
            groups[count++] = static_cast<std::uint16_t>((*dotted)[0] << 8 | (*dotted)[1]);
            groups[count++] = static_cast<std::uint16_t>((*dotted)[2] << 8 | (*dotted)[3]);
            return count;
        }
        if (group.empty() || group.size() > 4 || count == kGroups) {
            return std::nullopt;
        }
        int value = 0;
        for (const char c : group) {
            const int digit = hexDigitValue(c);
            if (digit < 0) {
                return std::nullopt;
            }
            value = value * 16 + digit;
        }
        groups[count++] = static_cast<std::uint16_t>(value);
        if (colon == std::string_view::npos) {
            break;
        }
        text.remove_prefix(colon + 1);
        if (text.empty()) {
            return std::nullopt;  // a trailing colon
        }
    }
    return count;
}

std::optional<Groups> parseIpv6(std::string_view text) {
    Groups groups{};
    const std::size_t gap = text.find("::");
    if (gap == std::string_view::npos) {
        const auto count = parseGroups(text, true, groups);
        return count == kGroups ? std::optional(groups) : std::nullopt;
    }
    const std::string_view after = text.substr(gap + 2);
    Groups tail{};
    const auto head = parseGroups(text.substr(0, gap), false, groups);
    const auto tailCount = parseGroups(after, true, tail);
    // "::" stands for one zero group at least.
    if (!head || !tailCount || *head + *tailCount >= kGroups ||
        after.find("::") != std::string_view::npos) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < *tailCount; ++i) {
        groups[kGroups - *tailCount + i] = tail[i];
    }
    return groups;
}

bool isMappedIpv4(const IpAddress& address) {
    for (std::size_t i = 0; i < 10; ++i) {
        if (address.bytes[i] != 0) {
            return false;
        }
    }
    return address.bytes[10] == 0xff && address.bytes[11] == 0xff;
}

std::string dotted(const std::uint8_t* bytes) {
    char text[16];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u", unsigned{bytes[0]}, unsigned{bytes[1]},
                  unsigned{bytes[2]}, unsigned{bytes[3]});
    return text;
}

}  // namespace

std::optional<IpAddress> parseIpAddress(std::string_view text) {
    text = trimBlanks(text);
    const bool bracketed = text.size() >= 2 && text.front() == '[' && text.back() == ']';
    if (bracketed) {
        text = text.substr(1, text.size() - 2);
    }
    IpAddress address;
    if (!bracketed && text.find(':') == std::string_view::npos) {
        const auto v4 = parseDotted(text);
        if (!v4) {
            return std::nullopt;
        }
        std::copy(v4->begin(), v4->end(), address.bytes.begin());
        return address;
    }
    const auto groups = parseIpv6(text);
    if (!groups) {
        return std::nullopt;
    }
    address.family = IpFamily::V6;
    for (std::size_t i = 0; i < kGroups; ++i) {
        address.bytes[2 * i] = static_cast<std::uint8_t>((*groups)[i] >> 8);
        address.bytes[2 * i + 1] = static_cast<std::uint8_t>((*groups)[i] & 0xff);
    }
    return address;
}

std::string formatIpAddress(const IpAddress& address) {
    if (address.family == IpFamily::V4) {
        return dotted(address.bytes.data());
    }
    if (isMappedIpv4(address)) {
        return "::ffff:" + dotted(address.bytes.data() + 12);
    }
    Groups groups{};
    for (std::size_t i = 0; i < kGroups; ++i) {
        groups[i] =
            static_cast<std::uint16_t>(address.bytes[2 * i] << 8 | address.bytes[2 * i + 1]);
    }
    // The longest run of two zero groups or more, the first of equal ones, becomes "::".
    std::size_t bestStart = kGroups;
    std::size_t bestLength = 1;
    for (std::size_t start = 0; start < kGroups;) {
        std::size_t end = start;
        while (end < kGroups && groups[end] == 0) {
            ++end;
        }
        if (end - start > bestLength) {
            bestStart = start;
            bestLength = end - start;
        }
        start = end == start ? start + 1 : end;
    }
    std::string text;
    for (std::size_t i = 0; i < kGroups; ++i) {
        if (i == bestStart) {
            text += "::";
            i += bestLength - 1;
            continue;
        }
        if (!text.empty() && text.back() != ':') {
            text += ':';
        }
        char group[5];
        std::snprintf(group, sizeof group, "%x", static_cast<unsigned>(groups[i]));
        text += group;
    }
    return text;
}

}  // namespace tessarine::net
