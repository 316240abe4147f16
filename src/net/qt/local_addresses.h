#pragma once

#include "net/local_addresses.h"

namespace tessarine::net {

// The IPv4 address and the global IPv6 address a friend reaches this computer at, chosen from
// the network interfaces as chooseLocalAddresses says. It never waits.
LocalAddresses localAddresses();

}  // namespace tessarine::net
