#include "storage/whole_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "settings/settings_test_folder.h"
#include "storage/write_failures.h"

namespace tessarine::storage {
namespace {

using settings::test::folderEntries;
using settings::test::readBytes;
using settings::test::SettingsTestFolder;
using settings::test::writeBytes;
namespace fs = std::filesystem;

class KeepCopyAsideTest : public ::testing::Test {
protected:
    SettingsTestFolder folder;
    fs::path file = folder.path() / "data.bin";
    fs::path copy = folder.path() / "data.bin.bad";
    fs::path victim = folder.path() / "victim";
};

TEST_F(KeepCopyAsideTest, TheCopyReplacesWhateverHadItsNameAndWritesNothingThroughALink) {
    const std::string bytes = std::string("damaged\0bytes\n", 14);
    const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    struct Case {
        const char* what;
        std::function<void()> before;
        std::vector<std::string> entries;  // the folder afterwards
    };
    const Case cases[] = {
        {"nothing", [] {}, {"data.bin", "data.bin.bad"}},
        {"an older copy", [&] { writeBytes(copy, "older"); }, {"data.bin", "data.bin.bad"}},
        {"a link to a file",
         [&] {
             writeBytes(victim, "precious");
             fs::create_symlink(victim, copy);
         },
         {"data.bin", "data.bin.bad", "victim"}},
        {"a dangling link",
         [&] { fs::create_symlink(victim, copy); },
         {"data.bin", "data.bin.bad"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const fs::path& p : {file, copy, victim}) {
            fs::remove(p);
        }
        writeBytes(file, bytes);
        fs::permissions(file, mode);
        c.before();
        ASSERT_TRUE(keepCopyAside(file, ".bad"));
        EXPECT_FALSE(fs::is_symlink(copy));
        EXPECT_EQ(readBytes(copy), bytes);
        EXPECT_EQ(fs::status(copy).permissions(), mode);
        EXPECT_EQ(readBytes(file), bytes);
        EXPECT_EQ(folderEntries(folder.path()), c.entries);
        if (fs::exists(victim)) {
            EXPECT_EQ(readBytes(victim), "precious");
        }
    }
}

TEST_F(KeepCopyAsideTest, ALinkedFileIsCopiedBesideTheFileItNames) {
    const fs::path real = folder.path() / "real" / "data.bin";
    writeBytes(real, "mine");
    fs::create_symlink(real, file);
    ASSERT_TRUE(keepCopyAside(file, ".bad"));
    EXPECT_EQ(readBytes(real.string() + ".bad"), "mine");
    EXPECT_FALSE(fs::exists(copy));
}

TEST_F(KeepCopyAsideTest, AFailedCopyLeavesNoTemporary) {
    std::vector<test::WriteFailure> cases = {
        {"no file", [&] { return fs::remove(file); }, [] {}},
        {"a folder instead of the file",
         [&] {
             fs::remove(file);
             fs::create_directory(file);
             return true;
         },
         [&] { fs::remove(file); }},
        {"a folder with the copy's name",
         [&] {
             fs::create_directories(copy / "inside");
             return true;
         },
         [&] { fs::remove_all(copy); }},
    };
    for (test::WriteFailure& failure : test::writeFailures(folder.path())) {
        cases.push_back(std::move(failure));
    }
    for (const test::WriteFailure& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(file, std::string(100, 'x'));
        const bool failing = c.fail();
        const std::vector<std::string> failingEntries = folderEntries(folder.path());
        const bool kept = keepCopyAside(file, ".bad");
        if (failing) {
            EXPECT_FALSE(kept);
            EXPECT_EQ(folderEntries(folder.path()), failingEntries);
        }
        c.repair();
        fs::remove(copy);
    }
}

}  // namespace
}  // namespace tessarine::storage
