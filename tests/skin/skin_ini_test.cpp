/*
 * Tests SkinIni, which scans INI-style text for [section] lines and key=value lines, matching
 * names byte for byte. It returns the first matching value, or the default, cut to a capacity.
 * hasSection reports which section names the text declares. The number parsers parseNumbers,
 * parseNumber and parsePoint read comma-separated integers into the given slots and leave unread
 * slots unchanged.
 */
#include "skin/skin_ini.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "skin/skin_values.h"

namespace tessarine::skin {
namespace {

// The capacity counts room for a terminator, so the result holds at most capacity-1 characters,
// and a capacity of 0 or 1 gives an empty result.
struct LookupCase {
    const char* what;
    std::string text;
    std::string section;
    std::string key;
    std::string defaultValue;
    std::size_t capacity;
    std::string expected;
};

TEST(SkinIniTest, LooksUpValuesByTheDescriptionsRules) {
    // Keys and sections compare exactly, blanks and case included. "k = v" therefore has key "k "
    // and value " v", and a lookup of "k" misses it and falls back to the default.
    const std::vector<LookupCase> cases = {
        {"plain key", "[A]\nk=v\n", "A", "k", "d", 40, "v"},
        {"missing key takes the default", "[A]\nk=v\n", "A", "x", "d", 40, "d"},
        {"missing section takes the default", "[A]\nk=v\n", "B", "k", "d", 40, "d"},
        {"empty text takes the default", "", "A", "k", "d", 40, "d"},
        {"empty value is not the default", "[A]\nk=\n", "A", "k", "d", 40, ""},
        {"first match wins", "[A]\nk=1\nk=2\n", "A", "k", "d", 40, "1"},
        {"first match wins across repeated sections", "[A]\nk=1\n[A]\nk=2\n", "A", "k", "d", 40,
         "1"},
        {"key of another section is not seen", "[A]\nk=1\n[B]\nk=2\n", "B", "k", "d", 40, "2"},
        {"blanks belong to key and value", "[A]\nk = v\n", "A", "k ", "d", 40, " v"},
        {"a key with a blank hides the plain key", "[A]\nk = v\n", "A", "k", "d", 40, "d"},
        {"letter case counts in keys", "[A]\nKey=v\n", "A", "key", "d", 40, "d"},
        {"letter case counts in sections", "[a]\nk=v\n", "A", "k", "d", 40, "d"},
        {"carriage returns are dropped", "[A]\r\nk=v\r\n", "A", "k", "d", 40, "v"},
        {"carriage returns inside a key are dropped", "[A]\nk\r1=v\r2\n", "A", "k1", "d", 40, "v2"},
        {"no final line feed", "[A]\nk=v", "A", "k", "d", 40, "v"},
        {"value runs to the end of the line", "[A]\nk=a=b\n", "A", "k", "d", 40, "a=b"},
        {"section name ends at ]", "[A] comment\nk=v\n", "A", "k", "d", 40, "v"},
        {"section without ] runs to the line end", "[A\nk=v\n", "A", "k", "d", 40, "v"},
        {"lines before the first section", "k=v\n[A]\nk=w\n", "", "k", "d", 40, "v"},
        {"lines without = are skipped", "[A]\n; comment\n\nk=v\n", "A", "k", "d", 40, "v"},
        {"a line starting with a blank is no section", " [B]\nk=v\n", "B", "k", "d", 40, "d"},
        {"value cut to capacity - 1", "[A]\nk=abcdef\n", "A", "k", "d", 4, "abc"},
        {"default cut to capacity - 1", "", "A", "k", "abcdef", 3, "ab"},
        {"capacity of one gives empty", "[A]\nk=v\n", "A", "k", "d", 1, ""},
        {"capacity of zero gives empty", "[A]\nk=v\n", "A", "k", "d", 0, ""},
        {"zero bytes are ordinary characters", std::string("[A]\nk=a\0b\n", 10), "A", "k", "d", 40,
         std::string("a\0b", 3)},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.what);
        const SkinIni ini(c.text);
        EXPECT_EQ(ini.lookup(c.section, c.key, c.defaultValue, c.capacity), c.expected);
    }
}

TEST(SkinIniTest, KnowsWhichSectionsTheDescriptionNames) {
    // "[A] note" declares A and "[Open" declares Open. "[Empty]" counts even though no keys follow
    // it. A line starting with a blank, or a bracket inside a value, declares nothing.
    const SkinIni ini("k=v\n[Empty]\n[A] note\nk=v\n[Open\n [Blank]\nx=[Value]\n");
    for (const std::string_view named : {"Empty", "A", "Open"}) {
        EXPECT_TRUE(ini.hasSection(named)) << named;
    }
    for (const std::string_view unnamed : {"a", "A] note", "Blank", "Value", "Absent"}) {
        EXPECT_FALSE(ini.hasSection(unnamed)) << unnamed;
    }
}

struct NumbersCase {
    std::string text;
    int expectedCount;
    // The values start as all 7s, so any slot that still holds 7 was not written.
    std::array<std::int32_t, 4> expected;  // starting from {7, 7, 7, 7}
};

TEST(SkinValuesTest, ReadsNumbersAndKeepsThePreviousOnesWhereTheTextEnds) {
    // The returned count is the number of values read before the first thing that is not a number.
    // At most four are read, and values beyond int32 saturate to its limits.
    const std::vector<NumbersCase> cases = {
        {"1,2,3,4", 4, {1, 2, 3, 4}},
        {"-1,+2,-0,40", 4, {-1, 2, 0, 40}},
        {"1,2", 2, {1, 2, 7, 7}},
        {"", 0, {7, 7, 7, 7}},
        {"abc", 0, {7, 7, 7, 7}},
        {"1,x,3,4", 1, {1, 7, 7, 7}},
        {" 1, 2,3,4", 4, {1, 2, 3, 4}},  // blanks before a number are fine
        {"1 ,2,3,4", 1, {1, 7, 7, 7}},   // a blank before a comma ends the list
        {"1;2", 1, {1, 7, 7, 7}},
        {"12abc", 1, {12, 7, 7, 7}},
        {"1,2,3,4,5", 4, {1, 2, 3, 4}},
        {"99999999999,-99999999999", 2, {2147483647, -2147483647 - 1, 7, 7}},
        {"- 1", 0, {7, 7, 7, 7}},
    };
    for (const NumbersCase& c : cases) {
        SCOPED_TRACE(c.text);
        std::array<std::int32_t, 4> values{7, 7, 7, 7};
        EXPECT_EQ(parseNumbers(c.text, values), c.expectedCount);
        EXPECT_EQ(values, c.expected);
    }

    std::int32_t single = 5;
    // parseNumber leaves the value alone on failure and otherwise takes the leading number, here
    // -12 from "-12,4".
    parseNumber("oops", single);
    EXPECT_EQ(single, 5);
    parseNumber("-12,4", single);
    EXPECT_EQ(single, -12);

    Point point{3, 4};
    // With one number, parsePoint sets only x, and y keeps its 4.
    parsePoint("9", point);
    EXPECT_EQ(point, (Point{9, 4}));
}

}  // namespace
}  // namespace tessarine::skin
