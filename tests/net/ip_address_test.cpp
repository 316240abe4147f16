/*
 * Tests parseIpAddress and formatIpAddress: which text is taken as an IPv4 or IPv6 literal, how it
 * is written back in short form, and what is refused. Each accepted case checks the family, the
 * written text and that it fits kMaxAddressText. It also checks that parsing the written text
 * gives back the same address.
 */
#include "net/ip_address.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessarine::net {
namespace {

TEST(IpAddress, TakesDottedIpv4AndIpv6LiteralsAndWritesThemShort) {
    struct Case {
        const char* typed;
        IpFamily family;
        const char* written;
    };
    // Whitespace around the text and brackets around IPv6 are accepted. Writing lowercases hex,
    // drops leading zeros and writes the longest run of two or more zero groups as ::, the first
    // run when two tie. A dotted tail stays dotted only after ::ffff:, and is otherwise written as
    // two hex groups.
    const std::vector<Case> cases = {
        {"127.0.0.1", IpFamily::V4, "127.0.0.1"},
        {"0.0.0.0", IpFamily::V4, "0.0.0.0"},
        {"255.255.255.255", IpFamily::V4, "255.255.255.255"},
        {" \t192.0.2.7 ", IpFamily::V4, "192.0.2.7"},
        {"::1", IpFamily::V6, "::1"},
        {"[::1]", IpFamily::V6, "::1"},
        {" [::1] ", IpFamily::V6, "::1"},
        {"::", IpFamily::V6, "::"},
        {"2001:DB8:0:0:0:0:0:1", IpFamily::V6, "2001:db8::1"},
        {"2001:0db8:0000:0000:0001:0000:0000:0001", IpFamily::V6, "2001:db8::1:0:0:1"},
        {"2001:db8:0:1:1:1:1:1", IpFamily::V6, "2001:db8:0:1:1:1:1:1"},
        {"1:2:3:4:5:6:7::", IpFamily::V6, "1:2:3:4:5:6:7:0"},
        {"::2:3:4:5:6:7:8", IpFamily::V6, "0:2:3:4:5:6:7:8"},
        {"1:0:0:2:0:0:0:3", IpFamily::V6, "1:0:0:2::3"},
        {"fe80::fc:ff:fe00:1", IpFamily::V6, "fe80::fc:ff:fe00:1"},
        {"::ffff:192.0.2.1", IpFamily::V6, "::ffff:192.0.2.1"},
        {"64:ff9b::192.0.2.1", IpFamily::V6, "64:ff9b::c000:201"},
        {"ffff:ffff:ffff:ffff:ffff:ffff:255.255.255.255", IpFamily::V6,
         "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto address = parseIpAddress(c.typed);
        ASSERT_TRUE(address.has_value());
        EXPECT_EQ(address->family, c.family);
        const std::string written = formatIpAddress(*address);
        EXPECT_EQ(written, c.written);
        EXPECT_LE(written.size(), kMaxAddressText);
        EXPECT_EQ(parseIpAddress(written), address);
    }
    // Bytes are in network order: the first dotted number is byte 0, and for IPv6 byte 1 is the
    // low byte of the first group.
    EXPECT_EQ(parseIpAddress("192.0.2.7")->bytes[0], 192);
    EXPECT_EQ(parseIpAddress("192.0.2.7")->bytes[3], 7);
    EXPECT_EQ(parseIpAddress("[2001:db8::1]")->bytes[1], 0x01);
    EXPECT_EQ(parseIpAddress("[2001:db8::1]")->bytes[15], 0x01);
}

TEST(IpAddress, RefusesWhatIsNoAddressOrCouldMeanAnother) {
    // Forms that some readers take another way, such as short or leading-zero IPv4, are refused
    // rather than guessed, as are ports, zone suffixes and brackets around IPv4.
    for (const char* typed : {
             "",
             " ",
             "localhost",
             "example.org",
             // IPv4 that is short, too long, out of range, or read differently elsewhere
             "127.1",
             "1.2.3",
             "1.2.3.4.5",
             "1.2.3.256",
             "1.2.3.-4",
             "1..2.3",
             "1.2.3.4.",
             "010.0.0.1",
             "0x7f.0.0.1",
             "1.2.3.4:8111",
             "[192.0.2.1]",
             "1 .2.3.4",
             // IPv6 with too many or too few groups, two gaps, or stray colons
             "1:2:3:4:5:6:7",
             "1:2:3:4:5:6:7:8:9",
             "1::2::3",
             ":::",
             ":1::",
             "1::2:",
             "1:2:3:4:5:6:7:8::",
             "::1:2:3:4:5:6:7:8",
             "12345::",
             "g::1",
             "::1]",
             "[::1",
             "[[::1]]",
             "[::1]:8111",
             "fe80::1%eth0",
             "1:2:3:4:5:6:7:1.2.3.4",
             "::1.2.3",
             "1.2.3.4::",
             ":: 1",
         }) {
        EXPECT_FALSE(parseIpAddress(typed).has_value()) << '"' << typed << '"';
    }
}

}  // namespace
}  // namespace tessarine::net
