/*
 * Tests a settings store that keeps registry-style keys and values in one text file in the
 * REGEDIT4 format. A key is opened to get a handle, values are read or buffered through that
 * handle, and only closeKey writes anything: it rereads the file as it stands on disk, merges the
 * buffered values into their section and replaces the file. A file that could not be read whole is
 * first copied to a ".bad" file beside it. A failed write leaves the old file and keeps the change
 * buffered for the next close. Paths, names and data that the format cannot hold are refused up
 * front.
 */
#include "settings/registry_file_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "settings/registry_file.h"
#include "settings/settings_test_folder.h"
#include "storage/write_failures.h"

namespace tessarine::settings {
namespace {

using test::folderEntries;
using test::readBytes;
using test::SettingsTestFolder;
using test::writeBytes;

constexpr const char* kKey = "Software\\Corvantis\\Tessarine\\Version 2.4";
// The section line expected for kKey, under HKEY_CURRENT_USER, with the backslashes as they appear
// in the file.
constexpr const char* kSection = "[HKEY_CURRENT_USER\\Software\\Corvantis\\Tessarine\\Version 2.4]";

class RegFileStoreTest : public ::testing::Test {
protected:
    // Opens the key, sets one string and closes it; the result of the close.
    bool writeOne(RegistryFileStore& store, const char* name, const char* text) {
        // A failed open is recorded as a test failure and also returned as false, so a caller's
        // ASSERT stops its loop.
        const std::optional<KeyHandle> key = store.openKey(kKey);
        EXPECT_TRUE(key);
        if (!key) {
            return false;
        }
        EXPECT_TRUE(store.writeString(*key, name, text));
        return store.closeKey(*key);
    }

    SettingsTestFolder folder;
    // The config subfolders do not exist yet, so the first close has to create them.
    std::filesystem::path file = folder.path() / "config" / "Corvantis" / "Tessarine.reg";
};

TEST_F(RegFileStoreTest, FirstWriteMakesTheFoldersAndLeavesOnlyTheFile) {
    RegistryFileStore store(file);
    const std::optional<KeyHandle> key = store.openKey(kKey);
    ASSERT_TRUE(key);
    EXPECT_TRUE(store.writeString(*key, "Skin", "MainSkin"));
    EXPECT_TRUE(store.writeNumber(*key, "Animation Speed", 1));
    // Names match without regard to letter case, so this overwrites the earlier value; the
    // expected text below keeps the first spelling, "Skin", with the new data.
    EXPECT_TRUE(store.writeString(*key, "skin", "Night"));  // same value, letter case aside
    EXPECT_FALSE(std::filesystem::exists(file));            // nothing is written before the close
    EXPECT_TRUE(store.closeKey(*key));
    // After a close the handle is no longer open, so closing it a second time fails.
    EXPECT_FALSE(store.closeKey(*key));

    // Values appear in the order they were first written, and a number is written as dword with
    // eight hex digits.
    EXPECT_EQ(readBytes(file), std::string("REGEDIT4\n\n") + kSection +
                                   "\n\"Skin\"=\"Night\"\n\"Animation Speed\"=dword:00000001\n\n");
    // The folder holds nothing but the file, so no temporary file was left behind.
    EXPECT_EQ(folderEntries(file.parent_path()), std::vector<std::string>{"Tessarine.reg"});

    // A second store reads what the first wrote, types included.
    RegistryFileStore again(file);
    const std::optional<KeyHandle> reopened = again.openKey(kKey);
    ASSERT_TRUE(reopened);
    // Reading also ignores letter case, and the value comes back typed as a number rather than as
    // text.
    const std::optional<StoredValue> speed = again.readValue(*reopened, "ANIMATION SPEED");
    ASSERT_TRUE(speed);
    EXPECT_EQ(speed->type, ValueType::Number);
    EXPECT_EQ(speed->number, 1u);
    EXPECT_FALSE(again.readValue(*reopened, "Sound"));
    EXPECT_TRUE(again.closeKey(*reopened));  // nothing changed: nothing written
}

TEST_F(RegFileStoreTest, WritingKeepsEverythingElseInTheFileEvenWhatWasAddedMeanwhile) {
    const std::string before = std::string("REGEDIT4\n\n") +
                               "[HKEY_CURRENT_USER\\Software\\Someone Else]\n"
                               "\"Their\"=hex(2):25,00\n\n" +
                               kSection +
                               "\n\"Sound\"=dword:00000000\n\"Skin\"=hex:00\n\"Extra\"=\"kept\"\n\n"
                               "[HKEY_CURRENT_USER\\Software\\Corvantis\\Tessarine\\Version 2.3]\n"
                               "\"Skin\"=\"Old\"\n\n";
    // The file holds other sections before and after ours, and data of several types, none of
    // which the store changes.
    writeBytes(file, before);
    RegistryFileStore store(file);
    const std::optional<KeyHandle> key = store.openKey(kKey);
    ASSERT_TRUE(key);
    // This replaces the hex Skin value in place, keeping its position; AskQuit is new and goes at
    // the end of the section.
    EXPECT_TRUE(store.writeString(*key, "Skin", "MainSkin"));
    EXPECT_TRUE(store.writeNumber(*key, "AskQuit", 1));
    // Someone edits the file while the key is open.
    writeBytes(file, before + "[HKEY_CURRENT_USER\\Software\\Later]\n\"New\"=dword:00000002\n");
    // The close merges into the file as it is now, so the Later section added after the open
    // survives and gets a closing blank line.
    EXPECT_TRUE(store.closeKey(*key));

    EXPECT_EQ(readBytes(file), std::string("REGEDIT4\n\n") +
                                   "[HKEY_CURRENT_USER\\Software\\Someone Else]\n"
                                   "\"Their\"=hex(2):25,00\n\n" +
                                   kSection +
                                   "\n\"Sound\"=dword:00000000\n\"Skin\"=\"MainSkin\"\n"
                                   "\"Extra\"=\"kept\"\n\"AskQuit\"=dword:00000001\n\n"
                                   "[HKEY_CURRENT_USER\\Software\\Corvantis\\Tessarine\\Version "
                                   "2.3]\n\"Skin\"=\"Old\"\n\n"
                                   "[HKEY_CURRENT_USER\\Software\\Later]\n"
                                   "\"New\"=dword:00000002\n\n");
    // Every line here was readable, so no .bad copy is made.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".bad"));
}

TEST_F(RegFileStoreTest, AFileNotWholeReadIsKeptBesideBeforeItIsReplaced) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* kept;  // a value still in the new file, or nullptr
    };
    std::string tooLarge = std::string("REGEDIT4\n\n") + kSection + "\n\"Kept\"=\"no\"\n";
    // One byte past 1 MiB; the expected result shows that none of this file's values survive.
    tooLarge.resize((std::size_t{1} << 20) + 1, ' ');
    const Case cases[] = {
        {"too large", tooLarge, nullptr},
        {"junk lines", std::string(kSection) + "\r\nrubbish\r\n\"Kept\"=\"yes\"\r\n", "Kept"},
        {"binary bytes",
         std::string("\x7f"
                     "ELF\x02\x01\x01\0\0\0\n",
                     11) +
             kSection + "\n\"Kept\"=dword:1\n",
         "Kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(file, c.bytes);
        // An earlier case's copy is removed so that each case checks its own.
        std::filesystem::remove(file.string() + ".bad");
        RegistryFileStore store(file);
        ASSERT_TRUE(writeOne(store, "Skin", "MainSkin"));
        // The copy holds the original bytes exactly, whether or not any of its values could be
        // read.
        EXPECT_EQ(readBytes(file.string() + ".bad"), c.bytes);
        const std::string now = readBytes(file);
        EXPECT_NE(now.find("\"Skin\"=\"MainSkin\""), std::string::npos);
        // A value is kept only where the case says so: readable lines around junk survive, but
        // nothing survives from the file that is too large.
        EXPECT_EQ(c.kept != nullptr, now.find("\"Kept\"=") != std::string::npos);
    }
}

// Data ending in a backslash, written back as it stands, would swallow the value after it at
// the next read, and nothing would say that anything was lost.
TEST_F(RegFileStoreTest, ValuesBesideDataEndingInABackslashSurviveRepeatedWrites) {
    // In the file the data ends in a doubled backslash; it reads back below with a single one.
    writeBytes(file, std::string("REGEDIT4\n\n") + kSection +
                         "\n\"Junk\"=hex:01\\\\\n\n\"Skin\"=\"Slate\"\n\n");
    // Each run reads what the previous run wrote, so if the data were written back without its
    // doubled backslash, a later run would lose Skin.
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        RegistryFileStore store(file);
        const std::optional<KeyHandle> key = store.openKey(kKey);
        ASSERT_TRUE(key);
        const std::optional<StoredValue> skin = store.readValue(*key, "Skin");
        ASSERT_TRUE(skin);
        EXPECT_EQ(skin->text, "Slate");
        ASSERT_TRUE(store.readValue(*key, "Junk"));
        EXPECT_EQ(store.readValue(*key, "Junk")->text, "hex:01\\");
        EXPECT_TRUE(store.writeNumber(*key, "Runs", static_cast<std::uint32_t>(run)));
        EXPECT_TRUE(store.closeKey(*key));
    }
    // With no .bad copy in the folder, the file was read whole on every run.
    EXPECT_EQ(folderEntries(file.parent_path()), std::vector<std::string>{"Tessarine.reg"});
}

// A link where the copy goes is replaced by the copy; what it named is left as it was.
TEST_F(RegFileStoreTest, TheCopyOfAFileNotWholeReadNeverWritesThroughALink) {
    const std::string damaged = std::string(kSection) + "\nrubbish\n\"Kept\"=\"yes\"\n";
    const std::filesystem::path victim = folder.path() / "victim";
    const std::filesystem::path bad = file.string() + ".bad";
    struct Case {
        const char* what;
        bool victimExists;
    };
    for (const Case& c : {Case{"a link to a file", true}, Case{"a dangling link", false}}) {
        SCOPED_TRACE(c.what);
        writeBytes(file, damaged);
        std::filesystem::remove(victim);
        if (c.victimExists) {
            writeBytes(victim, "precious");
        }
        std::filesystem::remove(bad);
        // The .bad name is taken in advance by a link to a file outside the settings folder.
        std::filesystem::create_symlink(victim, bad);
        RegistryFileStore store(file);
        ASSERT_TRUE(writeOne(store, "Skin", "MainSkin"));
        // The copy replaces the link itself instead of writing into the file the link names.
        EXPECT_FALSE(std::filesystem::is_symlink(bad));
        EXPECT_EQ(readBytes(bad), damaged);
        // A dangling link does not bring its target into being, and an existing target keeps its
        // contents.
        EXPECT_EQ(std::filesystem::exists(victim), c.victimExists);
        if (c.victimExists) {
            EXPECT_EQ(readBytes(victim), "precious");
        }
        EXPECT_NE(readBytes(file).find("\"Kept\"=\"yes\""), std::string::npos);
    }
}

TEST_F(RegFileStoreTest, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    const std::string old = std::string("REGEDIT4\n\n") + kSection + "\n\"Skin\"=\"Old\"\n\n";
    const std::filesystem::path parent = file.parent_path();
    // Each case sets up one way for writing in the folder to fail and then undoes it.
    for (const storage::test::WriteFailure& c : storage::test::writeFailures(parent)) {
        SCOPED_TRACE(c.what);
        writeBytes(file, old);
        RegistryFileStore store(file);
        // A case whose fail() returns false has set up no failure; its write is allowed to
        // succeed, and the case is skipped after repair.
        const bool failing = c.fail();
        const bool written = writeOne(store, "Skin", "New");
        // Repair comes before the checks so the file and the folder can be read again.
        c.repair();
        if (!failing) {
            continue;
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(readBytes(file), old);
        EXPECT_EQ(folderEntries(parent), std::vector<std::string>{"Tessarine.reg"});

        // The change is not dropped: the next close writes it.
        const std::optional<KeyHandle> key = store.openKey(kKey);
        ASSERT_TRUE(key);
        EXPECT_EQ(store.readValue(*key, "Skin")->text, "New");
        EXPECT_TRUE(store.closeKey(*key));
        EXPECT_NE(readBytes(file).find("\"Skin\"=\"New\""), std::string::npos);
    }
}

TEST_F(RegFileStoreTest, ALinkedFileIsWrittenThroughTheLink) {
    const std::filesystem::path real = folder.path() / "dotfiles" / "Tessarine.reg";
    writeBytes(real, "REGEDIT4\n");
    std::filesystem::create_directories(file.parent_path());
    // The settings file is a link to a file in another folder.
    std::filesystem::create_symlink(real, file);
    RegistryFileStore store(file);
    ASSERT_TRUE(writeOne(store, "Skin", "MainSkin"));
    // The link is still in place after the write and the target holds the new value, so the write
    // went through the link rather than replacing it.
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_NE(readBytes(real).find("\"Skin\"=\"MainSkin\""), std::string::npos);
}

TEST_F(RegFileStoreTest, WhatTheFileCannotHoldIsRefused) {
    // An empty path cannot be opened; neither can a path where a folder stands.
    RegistryFileStore nowhere{std::filesystem::path()};
    EXPECT_FALSE(nowhere.openKey(kKey));

    std::filesystem::create_directories(file);  // a folder where the file should be
    RegistryFileStore blocked(file);
    EXPECT_FALSE(blocked.openKey(kKey));
    std::filesystem::remove(file);

    RegistryFileStore store(file);
    // Refused key paths: empty, a backslash at either end, an empty part between two backslashes,
    // and a line break.
    for (const char* path : {"", "\\Software", "Software\\", "Software\\\\Corvantis", "A\nB"}) {
        EXPECT_FALSE(store.openKey(path)) << path;
    }
    const std::optional<KeyHandle> key = store.openKey(kKey);
    ASSERT_TRUE(key);
    using namespace std::string_literals;
    EXPECT_FALSE(store.writeString(*key, "Line", "two\nlines"));
    EXPECT_FALSE(store.writeString(*key, "Return", "a\rb"));
    // Data holding a line break, a carriage return or a zero byte, or longer than
    // kMaxRegistryDataLength, is refused; so is a name holding a line break, and so is a handle
    // that was never opened.
    EXPECT_FALSE(store.writeString(*key, "Zero", "a\0b"s));
    EXPECT_FALSE(store.writeString(*key, "Long", std::string(kMaxRegistryDataLength + 1, 'x')));
    EXPECT_FALSE(store.writeNumber(*key, "Two\nLines", 1));
    EXPECT_FALSE(store.writeNumber(KeyHandle{99}, "Unopened", 1));
    EXPECT_TRUE(store.closeKey(*key));
    // Every write was refused, yet the close still writes the new section, empty.
    EXPECT_EQ(readBytes(file), std::string("REGEDIT4\n\n") + kSection + "\n\n");
}

}  // namespace
}  // namespace tessarine::settings
