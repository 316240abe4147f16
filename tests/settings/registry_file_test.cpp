#include "settings/registry_file.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tessarine::settings {
namespace {

// Every key and value with its type, one line each, for comparing what a text loads as.
std::string dump(const RegistryKeys& keys) {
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

struct ValueLineCase {
    std::string_view line;
    std::string_view loaded;  // the dump of the value, "" when the line is skipped
};

TEST(RegFileParse, ValueLinesLoadWithTheirTypesOrAreSkipped) {
    const std::string longName(kMaxRegistryNameLength + 1, 'n');
    const std::string longData(kMaxRegistryDataLength + 1, 'd');
    const std::string longNameLine = "\"" + longName + "\"=\"x\"";
    const std::string longStringLine = "\"Long\"=\"" + longData + "\"";
    const std::string longOtherLine = "\"Long\"=hex:" + longData;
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
        SCOPED_TRACE(c.line.substr(0, 60));
        const ParsedRegistryFile parsed =
            parseRegistryFile("REGEDIT4\n\n[K]\n" + std::string(c.line) + "\n");
        const std::string expected =
            c.loaded.empty() ? "[K]\n" : "[K]\n" + std::string(c.loaded) + "\n";
        EXPECT_EQ(dump(parsed.keys), expected);
        EXPECT_EQ(parsed.keptWhole, !c.loaded.empty());
    }
}

TEST(RegFileParse, ContinuedDataIsJoinedAndAnOverlongOneLeavesNoTail) {
    const ParsedRegistryFile joined = parseRegistryFile(
        "REGEDIT4\n[K]\n\"Multi\"=hex(7):41,00,\\\n  42,00,\\\r\n  00,00\n\"After\"=dword:1\n");
    EXPECT_EQ(dump(joined.keys), "[K]\nMulti O:hex(7):41,00,42,00,00,00\nAfter N:1\n");
    EXPECT_TRUE(joined.keptWhole);

    std::string overlong = "REGEDIT4\n[K]\n\"Big\"=hex:00,\\\n";
    const std::string row = "  " + std::string(60, '0') + ",\\\n";
    while (overlong.size() < 2 * kMaxRegistryDataLength) {
        overlong += row;
    }
    overlong += "  00\n\"After\"=dword:1\n";
    const ParsedRegistryFile cut = parseRegistryFile(overlong);
    EXPECT_EQ(dump(cut.keys), "[K]\nAfter N:1\n");
    EXPECT_FALSE(cut.keptWhole);
}

TEST(RegFileParse, GarbledTextKeepsEveryReadableValue) {
    using namespace std::string_literals;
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
    EXPECT_EQ(dump(parsed.keys),
              "[HKEY_CURRENT_USER\\Software\\Corvantis\\Tessarine\\Version 2.4]\n"
              "Skin S:Night\n"
              "Sound N:0\n"
              "[HKEY_CURRENT_USER\\Software\\Other]\n"
              "Name S:Ümlaut \xe2\x82\xac\n"
              "Tail N:2\n");
    EXPECT_FALSE(parsed.keptWhole);
}

TEST(RegFileParse, AKeyGivenTwiceIsOneAndALaterValueReplacesAnEarlierOne) {
    const ParsedRegistryFile parsed = parseRegistryFile(
        "REGEDIT4\n[A]\n\"One\"=\"1\"\n\"Two\"=\"2\"\n[B]\n\"X\"=\"x\"\n"
        "[a]\n\"ONE\"=dword:1\n\"Three\"=\"3\"\n");
    EXPECT_EQ(dump(parsed.keys), "[A]\nOne N:1\nTwo S:2\nThree S:3\n[B]\nX S:x\n");
    // The first "One" is gone, so writing the keys back would lose it.
    EXPECT_FALSE(parsed.keptWhole);
}

TEST(RegFileParse, ForeignTextOfAnySizeLoadsWithoutHarm) {
    const std::string megabyte(std::size_t{1} << 20, 'x');
    std::string manyKeys;
    while (manyKeys.size() < (std::size_t{1} << 20)) {
        manyKeys += "[K" + std::to_string(manyKeys.size()) + "]\n\"v\"=dword:1\n";
    }
    const std::string quotes(std::size_t{1} << 20, '"');
    const std::string nulls(std::size_t{1} << 16, '\0');
    using namespace std::string_literals;
    const std::string utf16 = "\xff\xfeW\0i\0n\0\r\0\n\0[\0K\0]\0\r\0\n\0"s;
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
    EXPECT_EQ(formatRegistryFile(keys),
              "REGEDIT4\n\n"
              "[HKEY_CURRENT_USER\\Software\\Corvantis Games]\n\n"
              "[HKEY_CURRENT_USER\\SOFTWARE\\corvantis\\Tessarine\\Version 2.4]\n"
              "\"Skin\"=\"MainSkin\"\n\n");
}

TEST(RegFileKeys, PathsAndNamesMatchWithoutLetterCase) {
    RegistryKeys keys;
    keys.set("HKEY_CURRENT_USER\\Software\\Corvantis\\Tessarine", "Skin",
             {ValueType::String, "a", 0});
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
    EXPECT_FALSE(keys.exists("HKEY_CURRENT_USER\\Software\\Corvantis\\Tessarine\\Version 2.4"));
}

}  // namespace
}  // namespace tessarine::settings
