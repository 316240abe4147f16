#include "net/qt/local_addresses.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QHostAddress>
#include <QNetworkInterface>
#include <algorithm>
#include <vector>

#include "net/ipv6_address_flags.h"

namespace tessarine::net {

namespace {

std::optional<IpAddress> toIpAddress(const QHostAddress& address) {
    IpAddress out;
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        const quint32 v4 = address.toIPv4Address();
        for (int i = 0; i < 4; ++i) {
            out.bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v4 >> (24 - 8 * i));
        }
        return out;
    }
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        const Q_IPV6ADDR v6 = address.toIPv6Address();
        std::copy(std::begin(v6.c), std::end(v6.c), out.bytes.begin());
        out.family = IpFamily::V6;
        return out;
    }
    return std::nullopt;
}

// Qt tells deprecated addresses by their lifetime but cannot tell a temporary (privacy) address
// from a stable one; Linux lists both kinds with its flags. Elsewhere the list stays empty.
std::vector<IpAddress> unstableAddresses() {
    QFile file(QString::fromUtf8(kIfInet6Path));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray text = file.read(static_cast<qint64>(kMaxIfInet6Bytes));
    return unstableIpv6Addresses(
        std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

}  // namespace

// The interfaces are asked rather than the resolver for the computer's own name: that look-up
// can wait seconds on a badly set-up name service, and on many systems the name maps to a
// loopback address anyway, of no use to anyone at another computer.
LocalAddresses localAddresses() {
    const std::vector<IpAddress> unstable = unstableAddresses();
    std::vector<InterfaceAddress> found;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        const bool reachable = flags.testFlag(QNetworkInterface::IsUp) &&
                               flags.testFlag(QNetworkInterface::IsRunning) &&
                               !flags.testFlag(QNetworkInterface::IsLoopBack);
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            const std::optional<IpAddress> address = toIpAddress(entry.ip());
            if (!address) {
                continue;
            }
            const bool stable =
                !entry.preferredLifetime().hasExpired() &&
                std::find(unstable.begin(), unstable.end(), *address) == unstable.end();
            found.push_back({*address, reachable, stable});
        }
    }
    return chooseLocalAddresses(found);
}

}  // namespace tessarine::net
