#pragma once

#include <optional>
#include <span>
#include <string>

#include "net/ip_address.h"

namespace tessarine::net {

// One address of this computer's network interfaces, as the system lists them.
struct InterfaceAddress {
    IpAddress address;
    // Its interface is up and running and does not loop back.
    bool reachable = true;
    // Not a temporary (privacy) address that the system soon replaces, not deprecated and not
    // still being checked for uniqueness: an address that still works tomorrow.
    bool stable = true;
};

// The addresses a friend at another computer connects to, as text.
struct LocalAddresses {
    std::optional<std::string> ipv4;
    std::optional<std::string> ipv6;

    friend bool operator==(const LocalAddresses&, const LocalAddresses&) = default;
};

// A global unicast IPv6 address (2000::/3): none of loopback, link-local (fe80::/10),
// unique-local (fc00::/7), multicast, unspecified or IPv4-mapped, which another computer on the
// Internet cannot reach.
bool isGlobalIpv6(const IpAddress& address);

// The first IPv4 address of a reachable interface that does not loop back (127.0.0.0/8), and the
// first global stable IPv6 address of a reachable interface, in the system's order.
LocalAddresses chooseLocalAddresses(std::span<const InterfaceAddress> addresses);

}  // namespace tessarine::net
