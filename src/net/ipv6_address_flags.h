#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "net/ip_address.h"

namespace tessarine::net {

// Where Linux lists every IPv6 address of the computer with the flags that a portable interface
// does not give: whether it is a temporary (privacy) address, deprecated, or still being checked
// for uniqueness.
inline constexpr const char* kIfInet6Path = "/proc/net/if_inet6";
// Each line is about 55 bytes; this holds a thousand addresses and more.
inline constexpr std::size_t kMaxIfInet6Bytes = 64 * 1024;

// The addresses that text marks temporary, deprecated, tentative or failed in the uniqueness
// check. One line per address: 32 hex digits, then hex fields for the interface index, the
// prefix length, the scope and the flags, then the interface's name. Lines that do not read so
// are skipped.
std::vector<IpAddress> unstableIpv6Addresses(std::string_view ifInet6Text);

}  // namespace tessarine::net
