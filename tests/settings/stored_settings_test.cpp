/*
 * Checks how the game's stored settings load from and save to a registry-style text file. It
 * covers the defaults, the rule each value is read by, keeping other versions' keys apart, the
 * exact saved bytes, keeping foreign keys and garbled content, and the order of calls made on the
 * store. The fixture builds a fresh RegistryFileStore over one file for every load and save, so
 * only the file carries state from step to step. describe flattens a StoredSettings into one line
 * so whole-object comparisons show what differs, and loadedDefaults and changedSettings give the
 * two reference states. A recording store checks the order of calls without any file.
 */
#include "settings/stored_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/registry_file_store.h"
#include "settings/settings_test_folder.h"

namespace tessarine::settings {
namespace {

using game::PlayerKind;
using test::readBytes;
using test::SettingsTestFolder;
using test::writeBytes;

// The header line of the one key this version reads and writes; the expected file bytes are built
// around it.
const std::string kSection = "[HKEY_CURRENT_USER\\Software\\Corvantis\\Tessarine\\Version 2.4]";

// All the values on one line, so a mismatch shows which differ.
std::string describe(const StoredSettings& s) {
    // Only Human is tested for, so any kind other than Human prints as Computer.
    const auto kind = [](PlayerKind k) { return k == PlayerKind::Human ? "Human" : "Computer"; };
    const auto on = [](bool b) { return b ? "1" : "0"; };
    const game::GameOptions& o = s.session.options;
    const SoundSwitches& snd = s.sounds;
    // The seven sound switches print as one run of digits in the order written here, e.g. 0101010
    // for changedSettings.
    return "Skin=" + s.skin + " X=" + kind(s.session.playerKinds[0]) +
           " O=" + kind(s.session.playerKinds[1]) + " Speed=" + std::to_string(o.animationSpeed) +
           " Skill=" + std::to_string(static_cast<int>(s.session.skill)) +
           " MasterMs=" + std::to_string(o.masterMoveMs) + " Advisor=" + on(o.advisor) +
           " Sound=" + on(snd.sound) + on(snd.victory) + on(snd.loss) + on(snd.end) + on(snd.move) +
           on(snd.buttonPressed) + on(snd.newChampion) + " AskQuit=" + on(o.askQuit) +
           " AskNewGame=" + on(o.askNewGame) + " Danger=" + on(o.showDanger) +
           " IP=" + s.connection.ip + " Host=" + s.connection.host +
           " Type=" + std::to_string(static_cast<int>(s.connection.type)) +
           " Engine=" + s.engines.path + " EngineX=" + on(s.engines.playsX) +
           " EngineO=" + on(s.engines.playsO) + " Turn=" + std::to_string(s.engines.turnMs) +
           " Match=" + std::to_string(s.engines.matchMs);
}

// What a load gives when the key holds nothing.
StoredSettings loadedDefaults() {
    // A plain StoredSettings has an empty IP and host and an Unset connection type, as the
    // unopenable-key test shows; a load from a key it can open fills in these three instead, so
    // this is what an empty key reads as.
    StoredSettings settings;
    settings.connection = {"127.0.0.1", "localhost", ConnectionType::Server};
    return settings;
}

// Every setting away from its default.
StoredSettings changedSettings() {
    StoredSettings s;
    s.skin = "Night \"Owl\" \\ 2";
    s.session.playerKinds = {PlayerKind::Computer, PlayerKind::Human};
    s.session.skill = ai::SkillLevel::Master;
    // Each field differs from what an empty load gives, e.g. askQuit true against 0 and
    // masterMoveMs 10000 against 1000 in the saved defaults.
    s.session.options = {.showDanger = false,
                         .askNewGame = true,
                         .askQuit = true,
                         .advisor = false,
                         .animationSpeed = 3,
                         .masterMoveMs = 10000};
    s.sounds = {.sound = false,
                .victory = true,
                .loss = false,
                .end = true,
                .move = false,
                .buttonPressed = true,
                .newChampion = false};
    s.connection = {"10.0.0.2", "peer.example", ConnectionType::Client};
    // The 250 and 60000 here are saved as dword:000000fa and dword:0000ea60.
    s.engines = {"/opt/engines/pbrain-\"x\"", true, true, 250, 60000};
    return s;
}

class SettingsTest : public ::testing::Test {
protected:
    // Each call builds its own store over the file and drops it on return, so a load sees whatever
    // the file holds at that moment.
    StoredSettings load() {
        RegistryFileStore store(file);
        return loadSettings(store);
    }
    void save(const StoredSettings& settings) {
        RegistryFileStore store(file);
        saveSettings(store, settings);
    }

    SettingsTestFolder folder;
    // Declared after folder, so folder.path() is already set when this is built; the Corvantis
    // folder does not exist at first, so the first load or save must create it.
    std::filesystem::path file = folder.path() / "Corvantis" / "Tessarine.reg";
};

TEST_F(SettingsTest, FirstRunGivesTheDefaultsAndMakesTheKey) {
    // Loading from a missing file returns the load defaults and also writes the header and an
    // empty key, so the file exists afterwards.
    EXPECT_EQ(describe(load()), describe(loadedDefaults()));
    EXPECT_EQ(readBytes(file), "REGEDIT4\n\n" + kSection + "\n\n");
}

TEST_F(SettingsTest, EachStoredValueReadsByItsRule) {
    struct Case {
        std::string stored;  // value lines in the key
        std::function<void(StoredSettings&)> expect;
    };
    // 39 characters is the longest skin name taken; 40 is refused and leaves the default skin.
    const std::string skin39(39, 's');
    const std::string skin40(40, 's');
    // An expectation that changes nothing: the stored value must be ignored and the default kept.
    const auto none = [](StoredSettings&) {};
    // Switches read any nonzero dword as true: AskNewGame's ffffffff and EngineO's 2 both turn on,
    // and Advisor's 0x100 gives its default of true. MasterMoveMs takes 5000 but not 1234 or 0.
    // Names and words compare with exact letter case, so computer, HUMAN and client are refused.
    const Case cases[] = {
        {R"("Skin"="Night")", [](StoredSettings& s) { s.skin = "Night"; }},
        {R"("Skin"="")", [](StoredSettings& s) { s.skin = ""; }},
        {"\"Skin\"=\"" + skin39 + "\"", [&](StoredSettings& s) { s.skin = skin39; }},
        {"\"Skin\"=\"" + skin40 + "\"", none},
        {R"("Skin"=dword:00000001)", none},
        {R"("Skin"=hex:41,00)", none},
        {R"("XPlayer"="Computer")",
         [](StoredSettings& s) { s.session.playerKinds[0] = PlayerKind::Computer; }},
        {R"("XPlayer"="computer")", none},
        {R"("XPlayer"=dword:00000001)", none},
        {R"("OPlayer"="Human")",
         [](StoredSettings& s) { s.session.playerKinds[1] = PlayerKind::Human; }},
        {R"("OPlayer"="HUMAN")", none},
        {R"("OPlayer"=dword:00000000)", none},
        {R"("Animation Speed"=dword:00000000)",
         [](StoredSettings& s) { s.session.options.animationSpeed = 0; }},
        {R"("Animation Speed"=dword:00000002)",
         [](StoredSettings& s) { s.session.options.animationSpeed = 2; }},
        {R"("Animation Speed"=dword:00000003)",
         [](StoredSettings& s) { s.session.options.animationSpeed = 3; }},
        {R"("Animation Speed"=dword:00000007)", none},
        {R"("Animation Speed"=dword:00000103)", none},
        {R"("Animation Speed"="3")", none},
        {R"("Computer Skill"=dword:00000002)",
         [](StoredSettings& s) { s.session.skill = ai::SkillLevel::Good; }},
        {R"("Computer Skill"=dword:00000001)",
         [](StoredSettings& s) { s.session.skill = ai::SkillLevel::Normal; }},
        {R"("Computer Skill"=dword:00000003)",
         [](StoredSettings& s) { s.session.skill = ai::SkillLevel::Master; }},
        {R"("Computer Skill"=dword:00000004)", none},
        {R"("Computer Skill"=dword:00000005)", none},
        {R"("MasterMoveMs"=dword:00001388)",
         [](StoredSettings& s) { s.session.options.masterMoveMs = 5000; }},
        {R"("MasterMoveMs"=dword:000004d2)", none},
        {R"("MasterMoveMs"=dword:00000000)", none},
        {R"("Advisor"="0")", none},
        {R"("Advisor"=hex:00,00,00,00)", none},
        {R"("Advisor"=dword:00000000)",
         [](StoredSettings& s) { s.session.options.advisor = false; }},
        {R"("Advisor"=dword:00000100)", none},
        {R"("Sound"=dword:00000000)", [](StoredSettings& s) { s.sounds.sound = false; }},
        {R"("SoundNewChampion"=dword:00000000)",
         [](StoredSettings& s) { s.sounds.newChampion = false; }},
        {R"("AskQuit"=dword:00000001)",
         [](StoredSettings& s) { s.session.options.askQuit = true; }},
        {R"("AskQuit"="1")", none},
        {R"("AskNewGame"=dword:ffffffff)",
         [](StoredSettings& s) { s.session.options.askNewGame = true; }},
        {R"("Show Danger"=dword:00000000)",
         [](StoredSettings& s) { s.session.options.showDanger = false; }},
        {R"("IP"="ffff:ffff:ffff:ffff:ffff:ffff:255.255.255.255")",
         [](StoredSettings& s) {
             // The 45-character text is accepted; the same text with one more character is not.
             s.connection.ip = "ffff:ffff:ffff:ffff:ffff:ffff:255.255.255.255";
         }},
        {R"("IP"="ffff:ffff:ffff:ffff:ffff:ffff:255.255.255.255x")", none},
        {R"("IP"=dword:7f000001)", none},
        {"\"Host\"=\"" + std::string(79, 'h') + "\"",
         [](StoredSettings& s) { s.connection.host = std::string(79, 'h'); }},
        {"\"Host\"=\"" + std::string(80, 'h') + "\"", none},
        {R"("ConnectionType"="Client")",
         [](StoredSettings& s) { s.connection.type = ConnectionType::Client; }},
        {R"("ConnectionType"="client")", none},
        {R"("ConnectionType"=dword:00000002)", none},
        {R"("Engine"="/usr/bin/pbrain-x")",
         [](StoredSettings& s) { s.engines.path = "/usr/bin/pbrain-x"; }},
        {"\"Engine\"=\"" + std::string(kMaxEnginePath, 'p') + "\"",
         [](StoredSettings& s) { s.engines.path = std::string(kMaxEnginePath, 'p'); }},
        {"\"Engine\"=\"" + std::string(kMaxEnginePath + 1, 'p') + "\"", none},
        {R"("Engine"=dword:00000001)", none},
        {R"("EngineX"=dword:00000001)", [](StoredSettings& s) { s.engines.playsX = true; }},
        {R"("EngineX"="1")", none},
        {R"("EngineO"=dword:00000002)", [](StoredSettings& s) { s.engines.playsO = true; }},
        {R"("EngineTurnMs"=dword:00000064)", [](StoredSettings& s) { s.engines.turnMs = 100; }},
        {R"("EngineTurnMs"=dword:00000063)", none},
        {R"("EngineTurnMs"=dword:000927c0)", [](StoredSettings& s) { s.engines.turnMs = 600000; }},
        {R"("EngineTurnMs"=dword:000927c1)", none},
        {R"("EngineTurnMs"=dword:00000000)", none},
        {R"("EngineTurnMs"="1000")", none},
        {R"("EngineMatchMs"=dword:000003e8)", [](StoredSettings& s) { s.engines.matchMs = 1000; }},
        {R"("EngineMatchMs"=dword:000003e7)", none},
        {R"("EngineMatchMs"=dword:05265c01)", none},
        {R"("EngineMatchMs"=dword:ffffffff)", none},
    };
    // Number limits pinned by these cases: Animation Speed takes 0, 2 and 3 but not 7 or 0x103
    // (259, whose low byte is 3); Computer Skill takes 1 to 3; EngineTurnMs takes 100 to 600000;
    // EngineMatchMs takes 1000 but not 999 or 86400001. In every case here a string never stands
    // in for a dword, nor a dword for a string.
    for (const Case& c : cases) {
        // Only the first 60 characters, so the long host and engine path cases still give a
        // readable trace.
        SCOPED_TRACE(c.stored.substr(0, 60));
        // Each case overwrites the whole file, so the key holds just that one line and nothing
        // carries over from an earlier case.
        writeBytes(file, "REGEDIT4\n\n" + kSection + "\n" + c.stored + "\n");
        // Starts from the load defaults; the case then changes only the field its line should set.
        StoredSettings expected = loadedDefaults();
        c.expect(expected);
        EXPECT_EQ(describe(load()), describe(expected));
    }
}

// A skin the load takes is the player's and is kept; anything else leaves the choice to the
// first start.
TEST_F(SettingsTest, ASkinIsStoredWhenTheLoadTakesIt) {
    // The file does not exist yet, so nothing can count as stored.
    RegistryFileStore fresh(file);
    EXPECT_FALSE(skinStored(fresh));
    const struct {
        std::string lines;
        bool stored;
    } cases[] = {
        {R"("Skin"="MainSkin")", true},
        {R"("Skin"="")", true},
        {"\"Skin\"=\"" + std::string(39, 's') + "\"", true},
        {"\"Skin\"=\"" + std::string(40, 's') + "\"", false},
        {R"("Skin"=dword:00000001)", false},
        {R"("Sound"=dword:00000000)", false},
    };
    // skinStored follows the load's rule: an empty or 39-character name counts, a 40-character
    // name or a dword does not, and a key with other values but no Skin gives false.
    for (const auto& c : cases) {
        writeBytes(file, "REGEDIT4\n\n" + kSection + "\n" + c.lines + "\n");
        RegistryFileStore store(file);
        EXPECT_EQ(skinStored(store), c.stored) << c.lines;
    }
    // A Skin under another version's key does not count for this one.
    writeBytes(file,
               "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Corvantis\\Tessarine\\Version 2.3]\n"
               "\"Skin\"=\"Older\"\n\n");
    RegistryFileStore older(file);
    EXPECT_FALSE(skinStored(older));
}

TEST_F(SettingsTest, AnotherVersionsSettingsAreNotSeen) {
    // Four keys sit next to ours: the parent, an older version, one whose name only begins with
    // ours, and a subkey of ours; the load must read none of their values.
    writeBytes(file,
               "REGEDIT4\n\n"
               "[HKEY_CURRENT_USER\\Software\\Corvantis\\Tessarine]\n"
               "\"Skin\"=\"Parent\"\n\n"
               "[HKEY_CURRENT_USER\\Software\\Corvantis\\Tessarine\\Version 2.3]\n"
               "\"Skin\"=\"Older\"\n\"XPlayer\"=\"Computer\"\n\"Sound\"=dword:00000000\n\n"
               "[HKEY_CURRENT_USER\\Software\\Corvantis\\Tessarine\\Version 2.4 Beta]\n"
               "\"Skin\"=\"Beta\"\n\n"
               "[HKEY_CURRENT_USER\\Software\\Corvantis\\Tessarine\\Version 2.4\\Sub]\n"
               "\"Skin\"=\"Below\"\n\n");
    EXPECT_EQ(describe(load()), describe(loadedDefaults()));

    // Nor does saving this version touch theirs.
    save(changedSettings());
    // Every foreign value must still be somewhere in the file after this version's key is saved.
    const std::string after = readBytes(file);
    for (const char* kept : {"\"Skin\"=\"Parent\"", "\"Skin\"=\"Older\"", "\"Skin\"=\"Beta\"",
                             "\"Skin\"=\"Below\"", "\"Sound\"=dword:00000000"}) {
        EXPECT_NE(after.find(kept), std::string::npos) << kept;
    }
}

TEST_F(SettingsTest, SavedSettingsLoadBackWithTheirTypesInTheirOrder) {
    save(changedSettings());
    // Values are written in the save's own order, which puts Computer Skill and MasterMoveMs after
    // Show Danger, while the load reads Computer Skill right after Animation Speed. Strings are
    // quoted with inner quotes and backslashes escaped, and numbers are eight hex digits, e.g.
    // 10000 as 00002710.
    EXPECT_EQ(readBytes(file), "REGEDIT4\n\n" + kSection +
                                   "\n"
                                   R"("Skin"="Night \"Owl\" \\ 2")"
                                   "\n"
                                   R"("XPlayer"="Computer")"
                                   "\n"
                                   R"("OPlayer"="Human")"
                                   "\n"
                                   "\"Animation Speed\"=dword:00000003\n"
                                   "\"Advisor\"=dword:00000000\n"
                                   "\"Sound\"=dword:00000000\n"
                                   "\"SoundVictory\"=dword:00000001\n"
                                   "\"SoundLoss\"=dword:00000000\n"
                                   "\"SoundEnd\"=dword:00000001\n"
                                   "\"SoundMove\"=dword:00000000\n"
                                   "\"SoundButtonPressed\"=dword:00000001\n"
                                   "\"SoundNewChampion\"=dword:00000000\n"
                                   "\"AskQuit\"=dword:00000001\n"
                                   "\"AskNewGame\"=dword:00000001\n"
                                   "\"Show Danger\"=dword:00000000\n"
                                   "\"Computer Skill\"=dword:00000003\n"
                                   "\"MasterMoveMs\"=dword:00002710\n"
                                   "\"IP\"=\"10.0.0.2\"\n"
                                   "\"Host\"=\"peer.example\"\n"
                                   "\"ConnectionType\"=\"Client\"\n"
                                   R"("Engine"="/opt/engines/pbrain-\"x\"")"
                                   "\n"
                                   "\"EngineX\"=dword:00000001\n"
                                   "\"EngineO\"=dword:00000001\n"
                                   "\"EngineTurnMs\"=dword:000000fa\n"
                                   "\"EngineMatchMs\"=dword:0000ea60\n\n");
    // The escaped text reads back as the original skin and engine path.
    EXPECT_EQ(describe(load()), describe(changedSettings()));
    // A second save over the same key must overwrite the first one's values, so the load defaults
    // come back unchanged.
    save(loadedDefaults());
    EXPECT_EQ(describe(load()), describe(loadedDefaults()));
}

TEST_F(SettingsTest, SavingOverAnOldFileKeepsItsKeysValuesAndOrder) {
    // A foreign key comes first, then ours holding a value of the wrong type, a value the game
    // does not know and one it does, then an older version's key.
    writeBytes(file,
               "REGEDIT4\n\n"
               "[HKEY_CURRENT_USER\\Software\\Someone Else]\n"
               "\"Theirs\"=hex(2):25,00,00,00\n\n" +
                   kSection +
                   "\n"
                   "\"Sound\"=hex:01\n"
                   "\"A Note\"=\"kept\"\n"
                   "\"Skin\"=\"Night\"\n\n"
                   "[HKEY_CURRENT_USER\\Software\\Corvantis\\Tessarine\\Version 2.3]\n"
                   "\"Skin\"=\"Older\"\n\n");
    StoredSettings settings = load();
    EXPECT_EQ(settings.skin, "Night");
    EXPECT_TRUE(settings.sounds.sound);  // stored with the wrong type
    settings.session.options.askQuit = true;
    save(settings);

    const std::string after = readBytes(file);
    const std::string ours = "\n" + kSection + "\n";
    // Everything before our key, up to the blank line that separates keys, is kept byte for byte.
    EXPECT_EQ(after.substr(0, after.find(ours)),
              "REGEDIT4\n\n"
              "[HKEY_CURRENT_USER\\Software\\Someone Else]\n"
              "\"Theirs\"=hex(2):25,00,00,00\n");
    const std::size_t start = after.find(ours) + ours.size();
    const std::size_t end = after.find("\n\n", start);
    // Values already in the key keep their places, and Sound's hex:01 becomes a dword there; A
    // Note is left as it was. Every value the key lacked is added after them in save order,
    // holding the load defaults.
    EXPECT_EQ(after.substr(start, end - start),
              "\"Sound\"=dword:00000001\n"
              "\"A Note\"=\"kept\"\n"
              "\"Skin\"=\"Night\"\n"
              "\"XPlayer\"=\"Human\"\n"
              "\"OPlayer\"=\"Computer\"\n"
              "\"Animation Speed\"=dword:00000001\n"
              "\"Advisor\"=dword:00000001\n"
              "\"SoundVictory\"=dword:00000001\n"
              "\"SoundLoss\"=dword:00000001\n"
              "\"SoundEnd\"=dword:00000001\n"
              "\"SoundMove\"=dword:00000001\n"
              "\"SoundButtonPressed\"=dword:00000001\n"
              "\"SoundNewChampion\"=dword:00000001\n"
              "\"AskQuit\"=dword:00000001\n"
              "\"AskNewGame\"=dword:00000000\n"
              "\"Show Danger\"=dword:00000001\n"
              "\"Computer Skill\"=dword:00000000\n"
              "\"MasterMoveMs\"=dword:000003e8\n"
              "\"IP\"=\"127.0.0.1\"\n"
              "\"Host\"=\"localhost\"\n"
              "\"ConnectionType\"=\"Server\"\n"
              "\"Engine\"=\"\"\n"
              "\"EngineX\"=dword:00000000\n"
              "\"EngineO\"=dword:00000000\n"
              "\"EngineTurnMs\"=dword:000007d0\n"
              "\"EngineMatchMs\"=dword:00000000");
    // The key after ours follows unchanged.
    EXPECT_EQ(after.substr(end),
              "\n\n[HKEY_CURRENT_USER\\Software\\Corvantis\\Tessarine\\Version 2.3]\n"
              "\"Skin\"=\"Older\"\n\n");
    // The file parsed cleanly, so no copy is kept under the .bad name.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".bad"));
}

TEST_F(SettingsTest, AGarbledFileLoadsWhatCanBeReadAndLosesNothingOnSave) {
    using namespace std::string_literals;
    // Windows line ends, text before any key, a line of raw bytes with NULs, and a string that
    // never closes; only the well-formed Skin and AskQuit lines should be taken. The s suffix
    // keeps the NUL bytes, which a plain literal would end the string at.
    const std::string garbled = "garbage before any key\r\n" + kSection +
                                "\r\n"
                                "\"Skin\"=\"Night\"\r\n"
                                "\x01\x02\0\0 binary \xff\xfe\r\n"s
                                "\"AskQuit\"=dword:00000001\r\n"
                                "\"Host\"=\"unclosed\r\n"
                                "\"Mine\"=\"a note of the player's\"\r\n"
                                "[HKEY_CURRENT_USER\\Software\\Other]\r\n"
                                "\"Theirs\"=hex:01,02\r\n";
    writeBytes(file, garbled);
    StoredSettings expected = loadedDefaults();
    expected.skin = "Night";
    expected.session.options.askQuit = true;
    const StoredSettings loaded = load();
    EXPECT_EQ(describe(loaded), describe(expected));

    save(loaded);
    // A file that did not parse cleanly is kept byte for byte under the same name plus .bad.
    EXPECT_EQ(readBytes(file.string() + ".bad"), garbled);
    const std::string after = readBytes(file);
    // The rewritten file is LF text with the header, and the player's own value and the other key
    // survive on LF lines.
    EXPECT_TRUE(after.starts_with("REGEDIT4\n"));
    EXPECT_EQ(after.find('\r'), std::string::npos);
    for (const char* kept : {"\"Mine\"=\"a note of the player's\"\n",
                             "[HKEY_CURRENT_USER\\Software\\Other]\n\"Theirs\"=hex:01,02\n"}) {
        EXPECT_NE(after.find(kept), std::string::npos) << kept;
    }
    // The rewritten file loads to the same settings, so nothing that was read is lost.
    EXPECT_EQ(describe(load()), describe(expected));
}

TEST_F(SettingsTest, AKeyThatCannotBeOpenedGivesTheFallbacks) {
    // A folder in the file's place means the key cannot be opened; the empty path gives a store
    // with no file at all.
    std::filesystem::create_directories(file);  // a folder where the file should be
    RegistryFileStore blocked(file);
    RegistryFileStore nowhere{std::filesystem::path()};
    for (RegistryFileStore* store : {&blocked, &nowhere}) {
        const StoredSettings settings = loadSettings(*store);
        // Unlike a load from an empty key, the connection values are not filled in.
        EXPECT_EQ(describe(settings), describe(StoredSettings{}));
        EXPECT_EQ(settings.skin, "MainSkin");
        EXPECT_EQ(settings.connection.ip, "");
        EXPECT_EQ(settings.connection.host, "");
        EXPECT_EQ(settings.connection.type, ConnectionType::Unset);
        saveSettings(*store, changedSettings());
    }
    // Neither save wrote anything: the folder standing in the file's place is still empty.
    EXPECT_TRUE(std::filesystem::is_empty(file));
}

// Records what the settings ask of a store, in order.
class RecordingStore final : public SettingsStore {
public:
    // Handles count up from 1, so each open gets a new one.
    std::optional<KeyHandle> openKey(std::string_view path) override {
        calls.push_back("open " + std::string(path));
        return KeyHandle{++m_lastId};
    }
    std::optional<StoredValue> readValue(KeyHandle, std::string_view name) const override {
        calls.push_back("read " + std::string(name));
        // No value is ever found, so a load keeps every default and the test sees only the order
        // of reads.
        return std::nullopt;
    }
    bool writeString(KeyHandle, std::string_view name, std::string_view text) override {
        calls.push_back("write " + std::string(name) + "=" + std::string(text));
        // A refused name makes the write report failure, but the call is still recorded.
        return name != refused;
    }
    bool writeNumber(KeyHandle, std::string_view name, std::uint32_t number) override {
        calls.push_back("write " + std::string(name) + "=" + std::to_string(number));
        return name != refused;
    }
    bool closeKey(KeyHandle) override {
        calls.push_back("close");
        return true;
    }

    // Mutable because readValue is const yet must record its call.
    mutable std::vector<std::string> calls;
    std::string refused;  // a value name whose writes fail

private:
    std::uint32_t m_lastId = 0;
};

TEST(SettingsCalls, LoadAndSaveAskTheStoreInTheGamesOrder) {
    RecordingStore store;
    loadSettings(store);
    // A load opens the version key by its path below the user's root, reads each value once in
    // this order and closes it once.
    EXPECT_EQ(store.calls,
              (std::vector<std::string>{"open Software\\Corvantis\\Tessarine\\Version 2.4",
                                        "read Skin",
                                        "read XPlayer",
                                        "read OPlayer",
                                        "read Animation Speed",
                                        "read Computer Skill",
                                        "read Advisor",
                                        "read Sound",
                                        "read SoundVictory",
                                        "read SoundLoss",
                                        "read SoundEnd",
                                        "read SoundMove",
                                        "read SoundButtonPressed",
                                        "read SoundNewChampion",
                                        "read AskQuit",
                                        "read AskNewGame",
                                        "read Show Danger",
                                        "read MasterMoveMs",
                                        "read IP",
                                        "read Host",
                                        "read ConnectionType",
                                        "read Engine",
                                        "read EngineX",
                                        "read EngineO",
                                        "read EngineTurnMs",
                                        "read EngineMatchMs",
                                        "close"}));

    // A write the store refuses does not stop the others.
    store.calls.clear();
    store.refused = "XPlayer";
    saveSettings(store, loadedDefaults());
    // Before the version key, the save opens and closes each parent key in turn. It then writes
    // every value, carrying on after the refused XPlayer, and closes once; switches go as 0 or 1.
    EXPECT_EQ(store.calls,
              (std::vector<std::string>{"open Software\\Corvantis",
                                        "close",
                                        "open Software\\Corvantis\\Tessarine",
                                        "close",
                                        "open Software\\Corvantis\\Tessarine\\Version 2.4",
                                        "write Skin=MainSkin",
                                        "write XPlayer=Human",
                                        "write OPlayer=Computer",
                                        "write Animation Speed=1",
                                        "write Advisor=1",
                                        "write Sound=1",
                                        "write SoundVictory=1",
                                        "write SoundLoss=1",
                                        "write SoundEnd=1",
                                        "write SoundMove=1",
                                        "write SoundButtonPressed=1",
                                        "write SoundNewChampion=1",
                                        "write AskQuit=0",
                                        "write AskNewGame=0",
                                        "write Show Danger=1",
                                        "write Computer Skill=0",
                                        "write MasterMoveMs=1000",
                                        "write IP=127.0.0.1",
                                        "write Host=localhost",
                                        "write ConnectionType=Server",
                                        "write Engine=",
                                        "write EngineX=0",
                                        "write EngineO=0",
                                        "write EngineTurnMs=2000",
                                        "write EngineMatchMs=0",
                                        "close"}));
}

}  // namespace
}  // namespace tessarine::settings
