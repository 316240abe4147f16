#include "net/local_addresses.h"

namespace tessarine::net {

bool isGlobalIpv6(const IpAddress& address) {
    return address.family == IpFamily::V6 && (address.bytes[0] & 0xe0) == 0x20;
}

LocalAddresses chooseLocalAddresses(std::span<const InterfaceAddress> addresses) {
    LocalAddresses chosen;
    for (const InterfaceAddress& entry : addresses) {
        if (!entry.reachable) {
            continue;
        }
        const IpAddress& address = entry.address;
        if (address.family == IpFamily::V4) {
            if (!chosen.ipv4 && address.bytes[0] != 127) {
                chosen.ipv4 = formatIpAddress(address);
            }
        } else if (!chosen.ipv6 && entry.stable && isGlobalIpv6(address)) {
            chosen.ipv6 = formatIpAddress(address);
        }
    }
    return chosen;
}

}  // namespace tessarine::net
