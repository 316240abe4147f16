#pragma once

#include <QHostAddress>
#include <QTcpServer>

namespace tessarine {

// The loopback addresses the network tests connect over, by the text a player types.
inline constexpr const char* kLoopbackAddresses[] = {"127.0.0.1", "::1"};

inline constexpr const char* kNoIpv6Loopback =
    "this system has no IPv6 loopback (::1 cannot be listened on); the IPv6 case is skipped";

// Whether the address can be listened on here: a machine without IPv6 has no ::1.
inline bool canListenOn(const QHostAddress& address) {
    QTcpServer probe;
    return probe.listen(address, 0);
}

}  // namespace tessarine
