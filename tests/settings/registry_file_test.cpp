/*
 * Checks the reader and writer of registry-export text: parseRegistryFile turns text into
 * RegistryKeys plus a keptWhole flag that is false when anything in the text was dropped or
 * replaced, and formatRegistryFile writes keys back as REGEDIT4 text. The dump helper flattens
 * keys into one string, so most expectations check both content and order. expectFixedPoint chains
 * a read, a write and a second read to check that whatever the reader keeps is written in a form
 * that reads back the same. The random tests use fixed seeds and stop at the first failing round.
 */
#include "settings/registry_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace tessarine::settings {
namespace {

// Every key and value with its type, one line each, for comparing what a text loads as.
std::string dump(const RegistryKeys& keys) {
    // Keys and values come out in the order keys() and values hold them, so a comparison also
    // checks order, and a key without values gives only its section line. Numbers print in
    // decimal, so dword:0000000a dumps as N:10.
    std::string out;
    for (const RegistryKey& key : keys.keys()) {
        out += "[" + key.path + "]\n";
        for (const NamedValue& named : key.values) {
            out += named.name + " ";
            switch (named.value.type) {
                case ValueType::String:
                    out += "S:" + named.value.text;
                    break;
                case ValueType::Number:
                    out += "N:" + std::to_string(named.value.number);
                    break;
                case ValueType::Other:
                    out += "O:" + named.value.text;
                    break;
            }
            out += "\n";
        }
    }
    return out;
}

// Each line is parsed alone under a section named K.
struct ValueLineCase {
    std::string_view line;
    std::string_view loaded;  // the dump of the value, "" when the line is skipped
};

TEST(RegFileParse, ValueLinesLoadWithTheirTypesOrAreSkipped) {
    // Each is one character past its limit, so the lines built from them must be skipped; values
    // exactly at the data limit load, as the round-trip cases show.
    const std::string longName(kMaxRegistryNameLength + 1, 'n');
    const std::string longData(kMaxRegistryDataLength + 1, 'd');
    const std::string longNameLine = "\"" + longName + "\"=\"x\"";
    const std::string longStringLine = "\"Long\"=\"" + longData + "\"";
    const std::string longOtherLine = "\"Long\"=hex:" + longData;
    // From the expectations: in strings a doubled backslash and a backslash-quote are unescaped,
    // but a backslash before any other character stays. @ is the default value with an empty name,
    // hence the leading space in its dump. Spaces around the name, the equals sign and the data
    // are ignored. dword takes either letter case and fewer than eight digits. A dword that does
    // not fit 32 bits or is not hex stays Other with its whole data. Malformed, deletion, empty or
    // overlong lines are skipped.
    const ValueLineCase cases[] = {
        {R"("Skin"="MainSkin")", "Skin S:MainSkin"},
        {R"("Path"="C:\\Games\\\"x\"")", R"(Path S:C:\Games\"x")"},
        {R"("Loose"="C:\Games")", R"(Loose S:C:\Games)"},
        {R"("Empty"="")", "Empty S:"},
        {R"(@="default")", " S:default"},
        {R"(  "Spaced" = "a b"	)", "Spaced S:a b"},
        {R"("Speed"=dword:0000000a)", "Speed N:10"},
        {R"("Short"=DWORD:A)", "Short N:10"},
        {R"("Max"=dword:ffffffff)", "Max N:4294967295"},
        {R"("Nine"=dword:123456789)", "Nine O:dword:123456789"},
        {R"("Junk"=dword:zz)", "Junk O:dword:zz"},
        {R"("Bin"=hex:01,02)", "Bin O:hex:01,02"},
        {R"("Expand"=hex(2):25,00,00,00)", "Expand O:hex(2):25,00,00,00"},
        {R"("Open"="abc)", ""},
        {R"("Trailing"="abc" junk)", ""},
        {R"("Deleted"=-)", ""},
        {R"("Nothing"=)", ""},
        {R"("NoEquals" "x")", ""},
        {R"(Bare=MainSkin)", ""},
        {R"(@junk="x")", ""},
        {longNameLine, ""},
        {longStringLine, ""},
        {longOtherLine, ""},
    };
    for (const ValueLineCase& c : cases) {
        // Only the first 60 characters are traced, as some lines are longer than the data limit.
        SCOPED_TRACE(c.line.substr(0, 60));
        // A whole file is built around the line: header, blank line, section [K], the line and a
        // line end.
        const ParsedRegistryFile parsed =
            parseRegistryFile("REGEDIT4\n\n[K]\n" + std::string(c.line) + "\n");
        // A skipped line still leaves key K with no values, so then only its section line is
        // expected.
        const std::string expected =
            c.loaded.empty() ? "[K]\n" : "[K]\n" + std::string(c.loaded) + "\n";
        EXPECT_EQ(dump(parsed.keys), expected);
        // keptWhole must be true exactly when the line loaded, so every skip has to be reported.
        EXPECT_EQ(parsed.keptWhole, !c.loaded.empty());
    }
}

TEST(RegFileParse, ContinuedDataIsJoinedAndAnOverlongOneLeavesNoTail) {
    // A trailing backslash joins the next line, whose leading spaces are dropped, and a CRLF after
    // the backslash works like a bare LF, giving 41,00,42,00,00,00.
    const ParsedRegistryFile joined = parseRegistryFile(
        "REGEDIT4\n[K]\n\"Multi\"=hex(7):41,00,\\\n  42,00,\\\r\n  00,00\n\"After\"=dword:1\n");
    EXPECT_EQ(dump(joined.keys), "[K]\nMulti O:hex(7):41,00,42,00,00,00\nAfter N:1\n");
    EXPECT_TRUE(joined.keptWhole);

    std::string overlong = "REGEDIT4\n[K]\n\"Big\"=hex:00,\\\n";
    // Each row is 65 bytes of text but adds 61 to the joined data (60 zeros and a comma). Rows go
    // on until the text is twice the data limit, so the joined data ends up about 1.9 times the
    // limit.
    const std::string row = "  " + std::string(60, '0') + ",\\\n";
    while (overlong.size() < 2 * kMaxRegistryDataLength) {
        overlong += row;
    }
    overlong += "  00\n\"After\"=dword:1\n";
    const ParsedRegistryFile cut = parseRegistryFile(overlong);
    // The overlong value is dropped together with all its continuation rows; none of them, not
    // even the final 00, loads as a line of its own, and the value after them still loads.
    EXPECT_EQ(dump(cut.keys), "[K]\nAfter N:1\n");
    EXPECT_FALSE(cut.keptWhole);
}

TEST(RegFileParse, GarbledTextKeepsEveryReadableValue) {
    using namespace std::string_literals;
    // The s suffix on one piece makes the whole joined literal a std::string, so the NUL inside
    // the name Bro\0ken stays part of the text.
    const std::string text =
        "\xEF\xBB\xBF"
        "\"Orphan\"=\"no key yet\"\r\n"
        "[HKEY_CURRENT_USER\\Software\\Corvantis\\Tessarine\\Version 2.4]\r\n"
        "\"Skin\"=\"Night\"\r\n"
        "this line means nothing\r\n"
        "\"Bro\0ken\"=\"x\"\r\n"s
        "\x01\x02\xff\xfe binary\r\n"
        "\"Sound\"=dword:00000000\r"
        "[-HKEY_CURRENT_USER\\Software\\Gone]\n"
        "\"Lost\"=\"under a deletion\"\n"
        "[Unclosed\n"
        "\"AlsoLost\"=dword:1\n"
        "[HKEY_CURRENT_USER\\Software\\Other]\n"
        "\"Name\"=\"Ümlaut \xe2\x82\xac\"\n"
        "; a comment\n"
        "\"Tail\"=dword:2";
    const ParsedRegistryFile parsed = parseRegistryFile(text);
    // The BOM is accepted, and reading goes on without a REGEDIT4 header. Dropped: a value before
    // any section, a name holding a NUL, lines of no notation, the comment, and values under a
    // deletion section [-...] or under a section lacking its closing bracket, up to the next good
    // section. A lone CR ends a line, bytes beyond ASCII are kept as they are, and a last line
    // without a line end still loads.
    EXPECT_EQ(dump(parsed.keys),
              "[HKEY_CURRENT_USER\\Software\\Corvantis\\Tessarine\\Version 2.4]\n"
              "Skin S:Night\n"
              "Sound N:0\n"
              "[HKEY_CURRENT_USER\\Software\\Other]\n"
              "Name S:Ümlaut \xe2\x82\xac\n"
              "Tail N:2\n");
    // The dropped lines make the read report a loss.
    EXPECT_FALSE(parsed.keptWhole);
}

TEST(RegFileParse, AKeyGivenTwiceIsOneAndALaterValueReplacesAnEarlierOne) {
    const ParsedRegistryFile parsed = parseRegistryFile(
        "REGEDIT4\n[A]\n\"One\"=\"1\"\n\"Two\"=\"2\"\n[B]\n\"X\"=\"x\"\n"
        "[a]\n\"ONE\"=dword:1\n\"Three\"=\"3\"\n");
    // [a] matches [A] without letter case, so its values join the first key, which keeps its place
    // and spelling. ONE replaces One in place, keeping the first spelling of the name but taking
    // the new type, and Three is appended.
    EXPECT_EQ(dump(parsed.keys), "[A]\nOne N:1\nTwo S:2\nThree S:3\n[B]\nX S:x\n");
    // The first "One" is gone, so writing the keys back would lose it.
    EXPECT_FALSE(parsed.keptWhole);
}

TEST(RegFileParse, ForeignTextOfAnySizeLoadsWithoutHarm) {
    const std::string megabyte(std::size_t{1} << 20, 'x');
    std::string manyKeys;
    while (manyKeys.size() < (std::size_t{1} << 20)) {
        // Each chunk names its key after the text's size so far, so every key is distinct; at 16
        // bytes plus up to 7 digits per chunk, a mebibyte holds about 45,000 of them.
        manyKeys += "[K" + std::to_string(manyKeys.size()) + "]\n\"v\"=dword:1\n";
    }
    const std::string quotes(std::size_t{1} << 20, '"');
    const std::string nulls(std::size_t{1} << 16, '\0');
    using namespace std::string_literals;
    // UTF-16 text with its byte-order mark, read byte by byte, has a NUL after every character.
    const std::string utf16 = "\xff\xfeW\0i\0n\0\r\0\n\0[\0K\0]\0\r\0\n\0"s;
    // None of these four texts yields a key, and each must report a loss.
    for (const std::string* text : {&megabyte, &quotes, &nulls, &utf16}) {
        const ParsedRegistryFile parsed = parseRegistryFile(*text);
        EXPECT_TRUE(parsed.keys.keys().empty());
        EXPECT_FALSE(parsed.keptWhole);
    }
    const ParsedRegistryFile parsed = parseRegistryFile(manyKeys);
    EXPECT_GT(parsed.keys.keys().size(), 10000u);
    EXPECT_TRUE(parsed.keptWhole);
}

TEST(RegFileFormat, TextReadsBackAsTheSameKeysInTheSameOrder) {
    RegistryKeys keys;
    keys.set("HKEY_CURRENT_USER\\Software\\Corvantis\\Tessarine\\Version 2.4", "Skin",
             {ValueType::String, "MainSkin", 0});
    keys.set("HKEY_CURRENT_USER\\Software\\Corvantis\\Tessarine\\Version 2.4", "Animation Speed",
             {ValueType::Number, {}, 1});
    keys.add("HKEY_CURRENT_USER\\Software\\Empty");
    keys.set("HKEY_CURRENT_USER\\Software\\Other", "Quote \"and\" \\slash",
             {ValueType::String, R"(C:\Games\"x")", 0});
    keys.set("HKEY_CURRENT_USER\\Software\\Other", "", {ValueType::String, "default", 0});
    keys.set("HKEY_CURRENT_USER\\Software\\Other", "Bin", {ValueType::Other, "hex:00,ff", 0});
    keys.set("HKEY_CURRENT_USER\\Software\\Other", "Top", {ValueType::Number, {}, 0xdeadbeef});

    const std::string text = formatRegistryFile(keys);
    // The header and a blank line come first, then for each key its section line, its values in
    // order and a blank line. Numbers are written as dword with eight lower-case hex digits and
    // the empty name as @. Quotes and backslashes are escaped in names and strings, Other data is
    // written after the equals sign as it stands, and an empty key with nothing below it becomes a
    // bare section.
    EXPECT_EQ(text,
              "REGEDIT4\n"
              "\n"
              "[HKEY_CURRENT_USER\\Software\\Corvantis\\Tessarine\\Version 2.4]\n"
              "\"Skin\"=\"MainSkin\"\n"
              "\"Animation Speed\"=dword:00000001\n"
              "\n"
              "[HKEY_CURRENT_USER\\Software\\Empty]\n"
              "\n"
              "[HKEY_CURRENT_USER\\Software\\Other]\n"
              "\"Quote \\\"and\\\" \\\\slash\"=\"C:\\\\Games\\\\\\\"x\\\"\"\n"
              "@=\"default\"\n"
              "\"Bin\"=hex:00,ff\n"
              "\"Top\"=dword:deadbeef\n"
              "\n");
    const ParsedRegistryFile parsed = parseRegistryFile(text);
    EXPECT_EQ(dump(parsed.keys), dump(keys));
    EXPECT_TRUE(parsed.keptWhole);
}

TEST(RegFileFormat, AnEmptyKeyIsLeftOutOnlyWhenAKeyBelowImpliesIt) {
    RegistryKeys keys;
    keys.add("HKEY_CURRENT_USER\\Software\\Corvantis");
    keys.add("HKEY_CURRENT_USER\\Software\\Corvantis Games");
    keys.add("HKEY_CURRENT_USER\\Software\\Corvantis\\Tessarine");
    keys.set("HKEY_CURRENT_USER\\SOFTWARE\\corvantis\\Tessarine\\Version 2.4", "Skin",
             {ValueType::String, "MainSkin", 0});
    // Corvantis and Corvantis\Tessarine are left out because the key written below them matches
    // them without letter case; Corvantis Games shares only a prefix with them, not a whole path
    // part, so it is written as a bare section.
    EXPECT_EQ(formatRegistryFile(keys),
              "REGEDIT4\n\n"
              "[HKEY_CURRENT_USER\\Software\\Corvantis Games]\n\n"
              "[HKEY_CURRENT_USER\\SOFTWARE\\corvantis\\Tessarine\\Version 2.4]\n"
              "\"Skin\"=\"MainSkin\"\n\n");
}

// The text read, written and read again: both reads hold the same keys, the second nothing
// skipped, and writing what the second read gives the same text again.
void expectFixedPoint(std::string_view text) {
    const ParsedRegistryFile first = parseRegistryFile(text);
    const std::string written = formatRegistryFile(first.keys);
    const ParsedRegistryFile second = parseRegistryFile(written);
    EXPECT_EQ(dump(second.keys), dump(first.keys)) << written;
    EXPECT_TRUE(second.keys == first.keys) << written;
    EXPECT_TRUE(second.keptWhole) << written;
    // The second write must match the first byte for byte, so the writer adds nothing that would
    // read differently.
    EXPECT_EQ(formatRegistryFile(second.keys), written);
}

struct RoundTripCase {
    const char* what;
    std::string text;       // a file's text
    std::string_view kept;  // the dump of key K, after its section line
};

TEST(RegFileRoundTrip, WhatTheReaderKeepsReadsBackTheSameOnceWritten) {
    using namespace std::string_literals;
    // Exactly at the data limit, so these cases must load. The other-data case is hex: plus
    // kMaxRegistryDataLength minus 4 characters, the same total.
    const std::string longest(kMaxRegistryDataLength, 'd');
    // In most texts a trailing backslash continues the data onto the next line and an empty line
    // ends it, which is how data ending in a backslash, space or tab is made. Inner backslashes in
    // Other data stay as they are, and a lone CR ends a line like LF and CRLF.
    const RoundTripCase cases[] = {
        // Data that ends in a backslash once its continuation is cut: written as it stands, it
        // would take the next line in.
        {"data ending in a backslash, then a value", "\"Junk\"=hex:01\\\\\n\n\"Skin\"=\"Slate\"\n",
         "Junk O:hex:01\\\nSkin S:Slate\n"},
        {"data ending in a backslash at the end of the file", "\"Junk\"=hex:01\\\\",
         "Junk O:hex:01\\\n"},
        {"data that is a backslash", "\"Only\"=\\\\\n\n\"After\"=dword:1\n",
         "Only O:\\\nAfter N:1\n"},
        {"data ending in a space", "\"Pad\"=hex:01 \\\n\n\"After\"=dword:1\n",
         "Pad O:hex:01 \nAfter N:1\n"},
        {"data ending in a tab", "\"Tab\"=hex:01\t\\\n\n", "Tab O:hex:01\t\n"},
        {"data starting with a quote", "\"Q\"=\\\n  \"quoted\" tail\n\"After\"=dword:1\n",
         "Q O:\"quoted\" tail\nAfter N:1\n"},
        {"data starting with a quote and ending in a backslash", "\"QB\"=\\\n  \"a\\\\\n\n",
         "QB O:\"a\\\n"},
        {"continued data with inner backslashes", "\"M\"=hex(7):41,\\\\00,\\\n  \\42\\\n  00\n",
         "M O:hex(7):41,\\\\00,\\4200\n"},
        {"a dword that does not read as a number", "\"D\"=dword:\\\n  zz\n", "D O:dword:zz\n"},
        {"quotes and backslashes in names and strings",
         R"("Quote \"and\" \\slash"=" \\ \" \x \\\"")"
         "\n",
         "Quote \"and\" \\slash S: \\ \" \\x \\\"\n"},
        {"a string ending in a backslash", "\"S\"=\"C:\\\\\"\n", "S S:C:\\\n"},
        {"bytes that are not UTF-8", "\"\xff\xfe\"=\"\x80\xc3\x28\"\n\"B\"=hex:\xff\n",
         "\xff\xfe S:\x80\xc3\x28\nB O:hex:\xff\n"},
        {"spaces inside quotes", "\"  S  \"=\"  x  \"\n", "  S   S:  x  \n"},
        {"the default value", "@ = \"d\"\n", " S:d\n"},
        {"the longest string", "\"L\"=\"" + longest + "\"\n", ""},
        {"the longest other data", "\"L\"=hex:\\\n" + longest.substr(4) + "\n", ""},
        {"CR and CRLF line ends", "\"A\"=hex:01\\\\\r\r\"B\"=\"b\"\r\n\"C\"=x\\\r\n y\r",
         "A O:hex:01\\\nB S:b\nC O:xy\n"},
    };
    for (const RoundTripCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = "REGEDIT4\n\n[K]\n" + c.text;
        const ParsedRegistryFile parsed = parseRegistryFile(text);
        // The first read must already keep everything, so no case depends on a line being dropped.
        EXPECT_TRUE(parsed.keptWhole);
        // An empty kept skips only the dump check, for the cases whose data is too long to spell
        // out.
        if (!c.kept.empty()) {
            EXPECT_EQ(dump(parsed.keys), "[K]\n" + std::string(c.kept));
        }
        expectFixedPoint(text);
    }
}

TEST(RegFileRoundTrip, AValueAddedAfterDataEndingInABackslashSurvivesTwoWrites) {
    // The doubled backslash at the end of the file leaves Junk as hex:01 with one trailing
    // backslash. Skin is then set after it and the keys are written and read twice, so a written
    // Junk must not take the Skin line in.
    RegistryKeys keys = parseRegistryFile("REGEDIT4\n\n[K]\n\"Junk\"=hex:01\\\\").keys;
    for (int run = 0; run < 2; ++run) {
        keys.set("K", "Skin", {ValueType::String, "Slate", 0});
        keys = parseRegistryFile(formatRegistryFile(keys)).keys;
    }
    // value gives null for a missing name, so the ASSERT ends the test before the dereference
    // below.
    ASSERT_NE(keys.value("K", "Skin"), nullptr);
    EXPECT_EQ(keys.value("K", "Skin")->text, "Slate");
    ASSERT_NE(keys.value("K", "Junk"), nullptr);
    EXPECT_EQ(keys.value("K", "Junk")->text, "hex:01\\");
}

TEST(RegFileRoundTrip, AnEmptyKeyImpliedByOneBelowReadsAsTheWriterLeavesIt) {
    const std::string text = "REGEDIT4\n\n[A]\n\n[A\\B]\n\"V\"=dword:1\n\n[C]\n\n[D]\n[d\\E]\n";
    const ParsedRegistryFile parsed = parseRegistryFile(text);
    // [A] and [D] are empty with a key below them ([d\E] matches D without letter case), so they
    // are left out of keys() yet still exist; [C] has nothing below it and stays as a bare
    // section.
    EXPECT_EQ(dump(parsed.keys), "[A\\B]\nV N:1\n[C]\n[d\\E]\n");
    EXPECT_TRUE(parsed.keptWhole);
    EXPECT_TRUE(parsed.keys.exists("A"));
    EXPECT_TRUE(parsed.keys.exists("D"));
    expectFixedPoint(text);
}

// What the writer is given but no notation reads back the same is left out, so that writing
// what it wrote changes nothing.
TEST(RegFileRoundTrip, WhatCannotBeWrittenIsLeftOut) {
    using namespace std::string_literals;
    RegistryKeys keys;
    // Left out: a name with a line break or over the name limit, a string holding NUL or CR or
    // over the data limit, and Other data that is empty, a lone -, reads as a number, or starts
    // with a space.
    keys.set("K", "Line\nBreak", {ValueType::String, "x", 0});
    keys.set("K", std::string(kMaxRegistryNameLength + 1, 'n'), {ValueType::String, "x", 0});
    keys.set("K", "Zero", {ValueType::String, "a\0b"s, 0});
    keys.set("K", "Return", {ValueType::String, "a\rb", 0});
    keys.set("K", "Long", {ValueType::String, std::string(kMaxRegistryDataLength + 1, 'x'), 0});
    keys.set("K", "Empty", {ValueType::Other, "", 0});
    keys.set("K", "Deletion", {ValueType::Other, "-", 0});
    keys.set("K", "Number", {ValueType::Other, "DWORD:A", 0});
    keys.set("K", "Spaced", {ValueType::Other, " hex:01", 0});
    keys.set("K", "Kept", {ValueType::Other, "hex:01", 0});
    // Key paths that start with -, hold an empty part between two backslashes or hold a line break
    // are left out with everything set under them.
    keys.set("-Deleted", "V", {ValueType::Number, {}, 1});
    keys.set("Bad\\\\Path", "V", {ValueType::Number, {}, 1});
    keys.set("Bad\nPath\\Below", "V", {ValueType::Number, {}, 1});
    keys.add("Top");
    // Only a leading - marks a deletion, so Top\-Below is written, and Top, implied by it, is not.
    keys.set("Top\\-Below", "V", {ValueType::Number, {}, 1});
    keys.add("Bad\nPath");
    // The only value of Left\Over is unwritable, so the key is written as a bare section, which in
    // turn implies Left.
    keys.set("Left\\Over", "Zero", {ValueType::String, "\0"s, 0});
    keys.add("Left");
    const std::string text = formatRegistryFile(keys);
    EXPECT_EQ(text,
              "REGEDIT4\n\n"
              "[K]\n\"Kept\"=hex:01\n\n"
              "[Top\\-Below]\n\"V\"=dword:00000001\n\n"
              "[Left\\Over]\n\n");
    const ParsedRegistryFile parsed = parseRegistryFile(text);
    EXPECT_TRUE(parsed.keptWhole);
    EXPECT_EQ(formatRegistryFile(parsed.keys), text);
}

// Texts made of the notation's pieces at random, line by line: sections, value lines and
// anything else. Whatever they read as is written so that it reads back the same.
TEST(RegFileRoundTrip, RandomTextsReachAFixedPointAfterOneRead) {
    using namespace std::string_literals;
    // Fragments of the notation plus a stray byte, NUL, BOM and comment mark, so random lines
    // often come close to valid ones.
    const std::vector<std::string> pieces = {"\"",
                                             "\\",
                                             "\\\\",
                                             "\\\"",
                                             " ",
                                             "\t",
                                             "hex:",
                                             "dword:",
                                             "0000000a",
                                             "ff",
                                             "-",
                                             ",",
                                             "x",
                                             "K",
                                             "k",
                                             "=",
                                             "@",
                                             "[",
                                             "]",
                                             "\xff",
                                             "\0"s,
                                             "REGEDIT4",
                                             "\xEF\xBB\xBF",
                                             ";"};
    const std::vector<std::string> lineEnds = {"\n", "\r", "\r\n", "\n\n"};
    // A fixed seed makes any failing text the same on every run.
    std::mt19937 random(20240611);
    const auto pick = [&](const std::vector<std::string>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    // Zero to most pieces, so empty sections, names and data occur too.
    const auto soup = [&](int most) {
        std::string text;
        for (int i = std::uniform_int_distribution<int>(0, most)(random); i > 0; --i) {
            text += pick(pieces);
        }
        return text;
    };
    for (int round = 0; round < 5000; ++round) {
        std::string text;
        for (int line = std::uniform_int_distribution<int>(1, 12)(random); line > 0; --line) {
            // One line in four is a section, one is free text and two are value lines, a quarter
            // of those with the default name @.
            switch (random() % 4) {
                case 0:
                    text += "[" + soup(3) + "]";
                    break;
                case 1:
                    text += soup(8);
                    break;
                default:
                    text += (random() % 4 == 0 ? "@" : "\"" + soup(2) + "\"") + "=" + soup(6);
                    break;
            }
            text += pick(lineEnds);
        }
        // PrintToString escapes control bytes, so the trace shows the failing text readably.
        SCOPED_TRACE(::testing::PrintToString(text));
        expectFixedPoint(text);
        // Stops at the first failing round instead of repeating the failure for up to 5000 rounds.
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
}

// Keys and values made at random, writable or not: writing what the writer wrote, read back,
// gives the same text, and that text reads whole.
TEST(RegFileRoundTrip, RandomKeysWrittenReadBackToTheSameText) {
    using namespace std::string_literals;
    // Line breaks, CR, NUL, a leading - and doubled backslashes turn up often, so many random
    // paths, names and values are unwritable and must be left out.
    const std::vector<std::string> pieces = {"K",    "k",    "\\",     "-", "\"",      " ",  "\t",
                                             "@",    "=",    "[",      "]", "\n",      "\r", "\0"s,
                                             "\xff", "hex:", "dword:", "1", "REGEDIT4"};
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(0, 6);
    const auto words = [&] {
        std::string word;
        for (int i = length(random); i > 0; --i) {
            word += pieces[piece(random)];
        }
        return word;
    };
    for (int round = 0; round < 2000; ++round) {
        RegistryKeys keys;
        // Zero to six entries; those with i equal to 3 or 6 are bare keys, and the rest set one
        // value each.
        for (int i = length(random); i > 0; --i) {
            const std::string path = words();
            if (i % 3 == 0) {
                keys.add(path);
                continue;
            }
            // Casts 0, 1 or 2 to a type and pairs it with random text and number, whether or not
            // they fit it.
            const auto type = static_cast<ValueType>(random() % 3);
            keys.set(path, words(), {type, words(), static_cast<std::uint32_t>(random())});
        }
        const std::string text = formatRegistryFile(keys);
        SCOPED_TRACE(::testing::PrintToString(text));
        const ParsedRegistryFile parsed = parseRegistryFile(text);
        EXPECT_TRUE(parsed.keptWhole);
        // Only texts are compared: the keys given may hold unwritable parts that the parsed keys
        // lack, so what must not change is the written text.
        EXPECT_EQ(formatRegistryFile(parsed.keys), text);
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
}

TEST(RegFileKeys, PathsAndNamesMatchWithoutLetterCase) {
    RegistryKeys keys;
    keys.set("HKEY_CURRENT_USER\\Software\\Corvantis\\Tessarine", "Skin",
             {ValueType::String, "a", 0});
    // Path and name match the held ones without letter case, so the value is replaced while the
    // key and the name keep their first spelling.
    EXPECT_TRUE(keys.set("hkey_current_user\\SOFTWARE\\corvantis\\tessarine", "SKIN",
                         {ValueType::String, "b", 0}));
    ASSERT_EQ(keys.keys().size(), 1u);
    EXPECT_EQ(keys.keys()[0].values[0].name, "Skin");
    ASSERT_NE(keys.value("HKEY_CURRENT_USER\\software\\Corvantis\\Tessarine", "skin"), nullptr);
    EXPECT_EQ(keys.value("HKEY_CURRENT_USER\\software\\Corvantis\\Tessarine", "skin")->text, "b");

    // A key above a held one exists without a section of its own; a sibling with the same start
    // does not make it exist.
    EXPECT_TRUE(keys.exists("HKEY_CURRENT_USER\\Software\\Corvantis"));
    EXPECT_FALSE(keys.exists("HKEY_CURRENT_USER\\Software\\Corvant"));
    // A key below a held one is not implied by it.
    EXPECT_FALSE(keys.exists("HKEY_CURRENT_USER\\Software\\Corvantis\\Tessarine\\Version 2.4"));
}

}  // namespace
}  // namespace tessarine::settings
