#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessarine::net {

enum class IpFamily : std::uint8_t { V4, V6 };

// An IPv4 or IPv6 address as the bytes that travel, in network order; an IPv4 address uses the
// first four.
struct IpAddress {
    IpFamily family = IpFamily::V4;
    std::array<std::uint8_t, 16> bytes{};

    friend bool operator==(const IpAddress&, const IpAddress&) = default;
};

// The longest address a player can type or the settings keep: an IPv6 address that ends in a
// dotted IPv4 address, "ffff:ffff:ffff:ffff:ffff:ffff:255.255.255.255".
inline constexpr std::size_t kMaxAddressText = 45;

// An address typed into the IP box, or none when the text is not one. Blanks around it do not
// count. Taken are a dotted IPv4 address of four decimal numbers up to 255, and an IPv6 address
// in the usual text form (eight groups of up to four hex digits, one "::" standing for a run of
// zero groups, the last two groups also writable as a dotted IPv4 address), also in square
// brackets. Refused: a number with a leading zero ("010", which some programs read as octal),
// the short and hex forms of IPv4 ("127.1", "0x7f.0.0.1") and an IPv6 zone ("fe80::1%eth0"),
// which names an interface of one computer and is of no use to reach another.
std::optional<IpAddress> parseIpAddress(std::string_view text);

// The address as text: dotted for IPv4; for IPv6 the shortest form, lower case, the longest run
// of zero groups as "::", and an IPv4-mapped address ending dotted. At most kMaxAddressText
// characters, and parseIpAddress reads it back as the same address.
std::string formatIpAddress(const IpAddress& address);

}  // namespace tessarine::net
