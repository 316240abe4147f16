#include "settings/settings_saver.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/registry_file_store.h"
#include "settings/settings_test_folder.h"

namespace tessarine::settings {
namespace {

using test::folderEntries;
using test::readBytes;
using test::SettingsTestFolder;
using test::writeBytes;

StoredSettings withSkin(std::string skin) {
    StoredSettings settings;
    settings.skin = std::move(skin);
    return settings;
}

// A store that keeps the skin of every completed write of the settings, and that can hold a
// write half-way, as a slow disk would, until the test lets it go.
class SlowStore final : public SettingsStore {
public:
    void hold() {
        const std::lock_guard lock(m_mutex);
        m_held = true;
    }
    void release() {
        {
            const std::lock_guard lock(m_mutex);
            m_held = false;
        }
        m_changed.notify_all();
    }
    void failNextWrite() {
        const std::lock_guard lock(m_mutex);
        m_failNext = true;
    }
    // Waits until that many writes have begun.
    void waitForWrites(int count) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_begun >= count; });
    }
    std::vector<std::string> written() const {
        const std::lock_guard lock(m_mutex);
        return m_written;
    }

    std::optional<KeyHandle> openKey(std::string_view) override { return KeyHandle{1}; }
    std::optional<StoredValue> readValue(KeyHandle, std::string_view) const override {
        return std::nullopt;
    }
    bool writeString(KeyHandle, std::string_view name, std::string_view text) override {
        const std::lock_guard lock(m_mutex);
        m_values[std::string(name)] = text;
        return true;
    }
    bool writeNumber(KeyHandle, std::string_view name, std::uint32_t number) override {
        const std::lock_guard lock(m_mutex);
        m_values[std::string(name)] = std::to_string(number);
        return true;
    }
    // The keys above the settings are closed with nothing written to them.
    bool closeKey(KeyHandle) override {
        std::unique_lock lock(m_mutex);
        if (m_values.empty()) {
            return true;
        }
        ++m_begun;
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return !m_held; });
        const std::map<std::string, std::string> values = std::exchange(m_values, {});
        if (std::exchange(m_failNext, false)) {
            return false;
        }
        m_written.push_back(values.at("Skin"));
        return true;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<std::string, std::string> m_values;
    std::vector<std::string> m_written;
    int m_begun = 0;
    bool m_held = false;
    bool m_failNext = false;
};

// Changes that come while the disk is busy cost one more write, of the latest; the one who
// hands them over never waits for the disk.
TEST(SettingsSaverTest, ABurstDuringAWriteEndsInOneWriteOfTheLatest) {
    SlowStore store;
    store.hold();
    SettingsSaver saver(store);
    saver.save(withSkin("first"));
    store.waitForWrites(1);
    for (const char* skin : {"second", "third", "latest"}) {
        saver.save(withSkin(skin));
    }
    store.release();
    ASSERT_TRUE(saver.flush());
    EXPECT_EQ(store.written(), (std::vector<std::string>{"first", "latest"}));
    EXPECT_EQ(saver.writes(), 2u);
}

TEST(SettingsSaverTest, SettingsTheStoreHoldsAreNotWrittenAgain) {
    SlowStore store;
    SettingsSaver saver(store, withSkin("loaded"));
    saver.save(withSkin("loaded"));
    ASSERT_TRUE(saver.flush());
    EXPECT_EQ(saver.writes(), 0u);

    saver.save(withSkin("chosen"));
    ASSERT_TRUE(saver.flush());
    saver.save(withSkin("chosen"));
    ASSERT_TRUE(saver.flush());
    EXPECT_EQ(store.written(), std::vector<std::string>{"chosen"});

    // Back to what was loaded: that is a change from what the store holds now.
    saver.save(withSkin("loaded"));
    ASSERT_TRUE(saver.flush());
    EXPECT_EQ(store.written(), (std::vector<std::string>{"chosen", "loaded"}));
}

TEST(SettingsSaverTest, AFailedWriteIsReportedAndTriedAgainOnTheNextSave) {
    SlowStore store;
    SettingsSaver saver(store);
    store.failNextWrite();
    saver.save(withSkin("chosen"));
    EXPECT_FALSE(saver.flush());
    EXPECT_TRUE(store.written().empty());

    saver.save(withSkin("chosen"));
    EXPECT_TRUE(saver.flush());
    EXPECT_EQ(store.written(), std::vector<std::string>{"chosen"});
    EXPECT_EQ(saver.writes(), 2u);
}

// The end of the program loses nothing handed over, not even what waits behind a slow write.
TEST(SettingsSaverTest, TheEndWritesWhatStillWaits) {
    SlowStore store;
    store.hold();
    {
        SettingsSaver saver(store);
        saver.save(withSkin("first"));
        store.waitForWrites(1);
        saver.save(withSkin("last"));
        store.release();
    }
    EXPECT_EQ(store.written(), (std::vector<std::string>{"first", "last"}));
}

// With the real file: a burst ends with the latest settings in a whole file, keys of others
// kept and no temporary file left beside it; unchanged settings leave the file's bytes alone.
TEST(SettingsSaverTest, TheRegistryFileHoldsTheLatestSettingsOfABurst) {
    SettingsTestFolder folder;
    const std::filesystem::path file = folder.path() / "Corvantis" / "Tessarine.reg";
    const std::string foreign =
        "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Other]\n\"Kept\"=\"yes\"\n\n";
    writeBytes(file, foreign);

    RegistryFileStore store(file);
    const StoredSettings loaded = loadSettings(store);
    const std::string before = readBytes(file);
    StoredSettings latest = loaded;
    {
        SettingsSaver saver(store, loaded);
        saver.save(loaded);
        ASSERT_TRUE(saver.flush());
        EXPECT_EQ(readBytes(file), before);

        for (int i = 0; i < 50; ++i) {
            latest.skin = "Skin " + std::to_string(i);
            latest.session.skill = static_cast<ai::SkillLevel>(i % 3);
            latest.sounds.move = i % 2 == 0;
            saver.save(latest);
        }
        ASSERT_TRUE(saver.flush());
        EXPECT_GE(saver.writes(), 1u);
    }
    RegistryFileStore again(file);
    EXPECT_EQ(loadSettings(again), latest);
    EXPECT_NE(readBytes(file).find("\"Kept\"=\"yes\""), std::string::npos);
    EXPECT_EQ(folderEntries(file.parent_path()), std::vector<std::string>{"Tessarine.reg"});
}

// Start-up reads the settings with the store's writes held, so that the window thread never
// waits for the disk: the key a first run's reading makes is written by the saver's thread, at
// once, whether the program then goes on or ends straight away.
TEST(SettingsSaverTest, WritesHeldWhileStartingAreMadeByTheSaversThread) {
    for (const bool endAtOnce : {false, true}) {
        SettingsTestFolder folder;
        const std::filesystem::path file = folder.path() / "Corvantis" / "Tessarine.reg";
        RegistryFileStore store(file);
        store.holdWrites(true);
        const StoredSettings loaded = loadSettings(store);
        store.holdWrites(false);
        EXPECT_FALSE(std::filesystem::exists(file)) << "the reading wrote nothing";
        ASSERT_TRUE(store.hasUnwritten());
        {
            SettingsSaver saver(store);
            if (!endAtOnce) {
                ASSERT_TRUE(saver.flush());
                EXPECT_TRUE(std::filesystem::exists(file));
                saver.save(withSkin("Slate"));
                ASSERT_TRUE(saver.flush());
            }
        }
        EXPECT_FALSE(store.hasUnwritten()) << endAtOnce;
        EXPECT_NE(readBytes(file).find(settingsKeyPath()), std::string::npos) << endAtOnce;
        RegistryFileStore again(file);
        EXPECT_EQ(loadSettings(again).skin, endAtOnce ? loaded.skin : "Slate") << endAtOnce;
    }
}

}  // namespace
}  // namespace tessarine::settings
