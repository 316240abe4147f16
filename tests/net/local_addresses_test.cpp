/*
 * Tests how the local addresses offered to a friend are picked from the interface list. It also
 * tests how they become the dialog's two lines and the clipboard text, and how Linux's IPv6
 * address listing is read for addresses that are not stable. chooseLocalAddresses takes entries in
 * system order, each with a reachable and a stable flag; addressLines and clipboardAddresses work
 * on its result.
 */
#include "net/local_addresses.h"

#include <gtest/gtest.h>

#include <vector>

#include "net/internet_controls.h"
#include "net/ipv6_address_flags.h"

namespace tessarine::net {
namespace {

// value() throws on text that does not parse, so a bad literal fails the test at once instead of
// building an entry.
InterfaceAddress entry(const char* text, bool reachable = true, bool stable = true) {
    return {parseIpAddress(text).value(), reachable, stable};
}

TEST(LocalAddresses, OffersTheFirstIpv4AndTheFirstStableGlobalIpv6) {
    struct Case {
        const char* name;
        std::vector<InterfaceAddress> found;
        LocalAddresses chosen;
    };
    // Only the first reachable IPv4 that is not loopback and the first reachable, stable global
    // unicast IPv6 are kept. Loopback, link-local, site-local, unique-local, multicast,
    // unspecified, mapped and other non-global addresses are passed over even when flagged
    // reachable.
    const std::vector<Case> cases = {
        {"nothing", {}, {}},
        {"loopback only", {entry("127.0.0.1", false), entry("::1", false)}, {}},
        {"IPv4 in the system's order",
         {entry("127.0.0.2"), entry("192.0.2.1"), entry("198.51.100.1")},
         {"192.0.2.1", {}}},
        {"an interface that is down or loops back",
         {entry("192.0.2.1", false), entry("2001:db8::1", false), entry("198.51.100.1")},
         {"198.51.100.1", {}}},
        {"addresses a friend elsewhere cannot reach",
         {entry("192.0.2.1"), entry("::1"), entry("fe80::fc:ff:fe00:1"), entry("febf::1"),
          entry("fec0::1"), entry("fd00::2"), entry("fc00::1"), entry("ff02::1"), entry("::"),
          entry("::ffff:192.0.2.1"), entry("4000::1"), entry("1fff::1")},
         {"192.0.2.1", {}}},
        {"a temporary or deprecated address is passed over",
         {entry("2001:db8::aaaa", true, false), entry("192.0.2.1"), entry("2a02:8109::1")},
         {"192.0.2.1", "2a02:8109::1"}},
        {"global unicast at both ends of 2000::/3",
         {entry("3fff:ffff::1"), entry("2000::1")},
         {{}, "3fff:ffff::1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(chooseLocalAddresses(c.found), c.chosen);
    }
}

TEST(LocalAddresses, LinesAndClipboardNameEachKnownAddress) {
    struct Case {
        LocalAddresses addresses;
        AddressLines lines;
        std::optional<std::string> clipboard;
    };
    // With one address, the first line names it and the second is empty; with both, IPv6 moves to
    // the second line and the clipboard holds both, one per line; with none, there is no clipboard
    // text.
    const std::vector<Case> cases = {
        {{}, {"Your IP address is unknown", ""}, std::nullopt},
        {{"192.0.2.7", {}}, {"Your IP address is 192.0.2.7", ""}, "192.0.2.7"},
        {{{}, "2001:db8::1"}, {"Your IP address is 2001:db8::1", ""}, "2001:db8::1"},
        {{"192.0.2.7", "2001:db8::1"},
         {"Your IP address is 192.0.2.7", "IPv6: 2001:db8::1"},
         "192.0.2.7\n2001:db8::1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.first + " / " + c.lines.second);
        EXPECT_EQ(addressLines(c.addresses), c.lines);
        EXPECT_EQ(clipboardAddresses(c.addresses), c.clipboard);
    }
}

// The lines Linux writes, and lines that are not its own.
TEST(LocalAddresses, LinuxFlagsMarkTemporaryDeprecatedAndUncheckedAddresses) {
    // Malformed lines are skipped: a short or non-hex address, non-hex flags, too few fields, an
    // empty line. The tab-separated line, the one with upper-case flags and the one with a wider
    // index field are still read.
    const std::string text =
        "20010db8000000000000000000000001 02 40 00 80     eth0\n"  // permanent
        "20010db8000000000000000000000002 02 40 00 01     eth0\n"  // temporary
        "20010db8000000000000000000000003 02 40 00 20     eth0\n"  // deprecated
        "20010db8000000000000000000000004 02 40 00 40     eth0\n"  // tentative
        "20010db8000000000000000000000005 02 40 00 08     eth0\n"  // failed the check
        "20010db8000000000000000000000006 02 40 00 00     eth0\n"  // a SLAAC address
        "fd000000000000000000000000000002 04 40 00 82     eth0\r\n"
        "fe8000000000000000fc00fffe000001 104 40 20 A1 enp0s31f6\n"
        "20010db800000000000000000000000 02 40 00 01     eth0\n"  // one digit short
        "20010db800000000000000000000000g 02 40 00 01     eth0\n"
        "20010db8000000000000000000000008 02 40 00 zz     eth0\n"
        "20010db8000000000000000000000009 02 40\n"
        "\n"
        "20010db800000000000000000000000a\t02\t40\t00\t21";
    // The result follows the order of the lines, and an empty text yields an empty list.
    const std::vector<IpAddress> unstable = unstableIpv6Addresses(text);
    std::vector<std::string> written;
    for (const IpAddress& address : unstable) {
        written.push_back(formatIpAddress(address));
    }
    EXPECT_EQ(written,
              (std::vector<std::string>{"2001:db8::2", "2001:db8::3", "2001:db8::4", "2001:db8::5",
                                        "fe80::fc:ff:fe00:1", "2001:db8::a"}));
    EXPECT_TRUE(unstableIpv6Addresses("").empty());
}

}  // namespace
}  // namespace tessarine::net
