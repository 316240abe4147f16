#include "net/ipv6_address_flags.h"

#include <array>
#include <cstdint>
#include <optional>

#include "net/hex_digit.h"

namespace tessarine::net {

namespace {

// The kernel's IFA_F_ flags that make an address one not to hand out.
constexpr unsigned kTemporary = 0x01;
constexpr unsigned kDadFailed = 0x08;
constexpr unsigned kDeprecated = 0x20;
constexpr unsigned kTentative = 0x40;
constexpr unsigned kUnstable = kTemporary | kDadFailed | kDeprecated | kTentative;

std::optional<unsigned> hexNumber(std::string_view text) {
    if (text.empty() || text.size() > 8) {
        return std::nullopt;
    }
    unsigned value = 0;
    for (const char c : text) {
        const int digit = hexDigitValue(c);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * 16 + static_cast<unsigned>(digit);
    }
    return value;
}

// The line's blank-separated fields, the sixth (the interface's name) left out.
std::optional<std::array<std::string_view, 5>> fields(std::string_view line) {
    std::array<std::string_view, 5> out;
    for (std::string_view& field : out) {
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string_view::npos) {
            return std::nullopt;
        }
        line.remove_prefix(start);
        const std::size_t end = line.find_first_of(" \t");
        field = line.substr(0, end);
        line.remove_prefix(end == std::string_view::npos ? line.size() : end);
    }
    return out;
}

std::optional<IpAddress> hexAddress(std::string_view text) {
    IpAddress address;
    address.family = IpFamily::V6;
    if (text.size() != 2 * address.bytes.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < address.bytes.size(); ++i) {
        const auto byte = hexNumber(text.substr(2 * i, 2));
        if (!byte) {
            return std::nullopt;
        }
        address.bytes[i] = static_cast<std::uint8_t>(*byte);
    }
    return address;
}

}  // namespace

std::vector<IpAddress> unstableIpv6Addresses(std::string_view text) {
    std::vector<IpAddress> unstable;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const auto parts = fields(line);
        if (!parts) {
            continue;
        }
        const auto address = hexAddress((*parts)[0]);
        const auto flags = hexNumber((*parts)[4]);
        if (address && flags && (*flags & kUnstable) != 0) {
            unstable.push_back(*address);
        }
    }
    return unstable;
}

}  // namespace tessarine::net
