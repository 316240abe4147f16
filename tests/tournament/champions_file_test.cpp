/*
 * Exercises ChampionsFile on a 44-byte header followed by 80-byte records, in a fresh folder for
 * each test. A record's key is its exact, case-sensitive name, cut to 39 characters, together with
 * its skill. A save overwrites the in-use record with that key in place or else appends one. A
 * load copies only won, lost and the two time totals. A file with an invalid header reads as
 * empty, and a save first copies it to a .bad file and then rewrites it with a valid header,
 * keeping its whole records. Files over kMaxChampionsFileBytes are neither read nor written, and a
 * failed save leaves the old file and no other entry.
 */
#include "tournament/champions_file.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "settings/settings_test_folder.h"
#include "storage/write_failures.h"
#include "tournament/champions_bytes.h"

namespace tessarine::tournament {
namespace {

using settings::test::folderEntries;
using test::Bytes;
using test::champion;
using test::ChampionsBytes;
using test::fileBytes;
using test::writeFileBytes;

class ChampionsFileTest : public ::testing::Test {
protected:
    settings::test::SettingsTestFolder folder;
    // Members initialise in declaration order, so the folder exists before file takes its path and
    // before champions is bound to it.
    std::filesystem::path file = folder.path() / "HiScore.dat";
    // The object is made before any file exists, and the tests later write the file behind its
    // back. The results therefore show that each call reads the file as it stands at that moment.
    ChampionsFile champions{file};
};

TEST_F(ChampionsFileTest, WithoutAFileThereAreNoRecordsAndASaveCreatesOne) {
    EXPECT_TRUE(champions.records().empty());
    EXPECT_TRUE(champions.names().empty());
    ChampionRecord current = champion("Mira", 1, 3, 4, 5, 6);
    current.bestWinStreak = 9;
    // With no file nobody is ahead, and a load sets won, lost and both time totals to zero.
    EXPECT_EQ(champions.championsAhead(current), 0);
    champions.loadChampionTotals(current);
    EXPECT_EQ(current, [] {
        ChampionRecord zeroed = champion("Mira", 1, 0, 0, 0, 0);
        zeroed.bestWinStreak = 9;  // only the totals are loaded
        return zeroed;
    }());

    current = champion("Mira", 1, 2, 1, 300, 240);
    current.inUse = false;  // written as in use all the same
    // A save with no file present creates one holding a header and one record, and adds no other
    // entry to the folder.
    ASSERT_TRUE(champions.saveChampionRecord(current));
    EXPECT_EQ(fileBytes(file),
              Bytes(ChampionsBytes().header().record(champion("Mira", 1, 2, 1, 300, 240))));
    EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{"HiScore.dat"});
}

TEST_F(ChampionsFileTest, SavesReplaceTheirRecordInPlaceOrAppend) {
    const ChampionRecord ann = champion("Ann", 1, 1, 0, 100, 90);
    const ChampionRecord bob = champion("Bob", 1, 0, 1, 50, 60);
    const ChampionRecord annGood = champion("Ann", 2, 4, 4, 400, 400);
    const ChampionRecord annLower = champion("ann", 1, 9, 9, 900, 900);
    const ChampionRecord annAgain = champion("Ann", 1, 2, 0, 200, 150);
    const ChampionRecord longName = champion(std::string(45, 'L'), 0, 1, 1, 10, 10);
    const ChampionRecord longAgain = champion(std::string(45, 'L'), 0, 2, 1, 20, 10);
    const ChampionRecord longCut = champion(std::string(39, 'L'), 0, 1, 1, 10, 10);
    const ChampionRecord longCutAgain = champion(std::string(39, 'L'), 0, 2, 1, 20, 10);
    struct Step {
        const char* what;
        ChampionRecord saved;
        std::vector<ChampionRecord> file;  // the records after it
    };
    // Each step lists the whole file after its save. Only the same name with the same skill
    // overwrites a record where it stands; any other key appends.
    const Step steps[] = {
        {"first", ann, {ann}},
        {"another name", bob, {ann, bob}},
        {"another strength", annGood, {ann, bob, annGood}},
        {"the name in other case is another player", annLower, {ann, bob, annGood, annLower}},
        {"the same name and strength again", annAgain, {annAgain, bob, annGood, annLower}},
        {"a long name is cut", longName, {annAgain, bob, annGood, annLower, longCut}},
        {"and found again", longAgain, {annAgain, bob, annGood, annLower, longCutAgain}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(champions.saveChampionRecord(step.saved));
        ChampionsBytes expected;
        expected.header();
        for (const ChampionRecord& r : step.file) {
            expected.record(r);
        }
        EXPECT_EQ(fileBytes(file), expected.bytes());
        EXPECT_EQ(champions.records(), step.file);
    }
    // There is one name per record in file order, and duplicates across skills stay.
    EXPECT_EQ(champions.names(),
              (std::vector<std::string>{"Ann", "Bob", "Ann", "ann", std::string(39, 'L')}));

    ChampionRecord loaded = champion("Ann", 2, 0, 0, 0, 0);
    champions.loadChampionTotals(loaded);
    EXPECT_EQ(loaded, annGood);
    loaded = champion(std::string(45, 'L'), 0, 0, 0, 0, 0);
    champions.loadChampionTotals(loaded);
    EXPECT_EQ(loaded.won, 2);
    // No record is named "ANN", so the totals come back zero while the name and skill are kept.
    loaded = champion("ANN", 1, 7, 7, 7, 7);
    champions.loadChampionTotals(loaded);
    EXPECT_EQ(loaded, champion("ANN", 1, 0, 0, 0, 0));
}

TEST_F(ChampionsFileTest, ARecordNotInUseIsLoadedButNotOverwritten) {
    ChampionRecord idle = champion("Ann", 0, 3, 2, 30, 20);
    idle.inUse = false;
    // The record is written with its in-use byte at 0.
    writeFileBytes(file, ChampionsBytes().header().record(idle));
    ChampionRecord loaded = champion("Ann", 0, 0, 0, 0, 0);
    champions.loadChampionTotals(loaded);
    // A record not in use still supplies its totals on load.
    EXPECT_EQ(loaded, champion("Ann", 0, 3, 2, 30, 20));

    const ChampionRecord saved = champion("Ann", 0, 4, 2, 40, 20);
    ASSERT_TRUE(champions.saveChampionRecord(saved));
    // The save appends a new record and leaves the idle one as it was.
    EXPECT_EQ(fileBytes(file), Bytes(ChampionsBytes().header().record(idle).record(saved)));
}

TEST_F(ChampionsFileTest, AFileOfAnotherKindReadsEmptyAndASaveMakesItOurs) {
    const ChampionRecord ann = champion("Ann", 1, 1, 0, 100, 90);
    const ChampionRecord bob = champion("Bob", 0, 5, 0, 100, 90);
    const ChampionRecord annNew = champion("Ann", 1, 2, 0, 200, 180);
    const ChampionRecord cid = champion("Cid", 2, 0, 3, 10, 10);
    struct Case {
        const char* what;
        Bytes old;
        ChampionRecord saved;
        Bytes after;
    };
    // Each case replaces the file with bytes of another kind and then saves one record. Whole
    // records in the old file survive the rewrite under a valid header, while a file with no whole
    // record gets just the saved one.
    const Case cases[] = {
        {"another version: its records are kept, its own record replaced",
         ChampionsBytes().header("Tessarine[Corvantis]", 229).record(ann).record(bob), annNew,
         ChampionsBytes().header().record(annNew).record(bob)},
        {"another tag: a new record is appended",
         ChampionsBytes().header("Other[Tag]", 230, 0x77).record(ann), cid,
         ChampionsBytes().header().record(ann).record(cid)},
        {"a tag without its zero", ChampionsBytes().header(std::string(40, 'T')).record(bob), cid,
         ChampionsBytes().header().record(bob).record(cid)},
        {"shorter than a header", Bytes(10, 0xFF), cid, ChampionsBytes().header().record(cid)},
        {"empty", Bytes{}, cid, ChampionsBytes().header().record(cid)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFileBytes(file, c.old);
        // Even where the file holds whole records, a bad header makes every read see none.
        EXPECT_TRUE(champions.records().empty());
        EXPECT_TRUE(champions.names().empty());
        EXPECT_EQ(champions.championsAhead(champion("Zed", 0, 0, 9, 9, 0)), 0);
        ChampionRecord loaded = champion("Ann", 1, 9, 9, 9, 9);
        champions.loadChampionTotals(loaded);
        EXPECT_EQ(loaded, champion("Ann", 1, 0, 0, 0, 0));

        const std::filesystem::path bad = file.string() + ".bad";
        // Any .bad file left by the previous case is removed first, so the check below sees only
        // this save's copy.
        std::filesystem::remove(bad);
        ASSERT_TRUE(champions.saveChampionRecord(c.saved));
        EXPECT_EQ(fileBytes(file), c.after);
        // What the file held first is kept beside it; an empty file held nothing.
        EXPECT_EQ(std::filesystem::exists(bad), !c.old.empty());
        if (!c.old.empty()) {
            EXPECT_EQ(fileBytes(bad), c.old);
        }
    }
}

TEST_F(ChampionsFileTest, AFileOfAnotherKindIsLeftAloneWhenNoCopyCanBeKept) {
    const Bytes old = ChampionsBytes()
                          .header("Tessarine[Corvantis]", 229)
                          .record(champion("Ann", 1, 1, 0, 100, 90));
    writeFileBytes(file, old);
    const std::filesystem::path bad = file.string() + ".bad";
    // A non-empty folder sits at the .bad path, so the copy cannot be made there.
    std::filesystem::create_directories(bad / "in the way");
    // The save fails and the file keeps its old bytes.
    EXPECT_FALSE(champions.saveChampionRecord(champion("Bob", 0, 1, 0, 1, 1)));
    EXPECT_EQ(fileBytes(file), old);
    EXPECT_EQ(folderEntries(folder.path()),
              (std::vector<std::string>{"HiScore.dat", "HiScore.dat.bad"}));

    // A file of ours is saved without a copy.
    std::filesystem::remove_all(bad);
    // With a valid header the same save succeeds and no .bad copy appears.
    writeFileBytes(file, ChampionsBytes().header());
    ASSERT_TRUE(champions.saveChampionRecord(champion("Bob", 0, 1, 0, 1, 1)));
    EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{"HiScore.dat"});
}

TEST_F(ChampionsFileTest, AShortTailIsIgnoredAndKeptUnlessARecordCoversIt) {
    const ChampionRecord ann = champion("Ann", 1, 1, 0, 100, 90);
    const ChampionRecord annNew = champion("Ann", 1, 2, 0, 200, 180);
    const ChampionRecord bob = champion("Bob", 1, 3, 0, 10, 10);
    // The tail is 79 bytes, one short of a record, so it never reads as one.
    const Bytes tail(79, 0x5A);
    struct Case {
        const char* what;
        ChampionRecord saved;
        Bytes after;
    };
    // Replacing a record ahead of the tail rewrites only that record and keeps the tail. Appending
    // starts at the end of the last whole record, so the 80 new bytes cover the 79-byte tail.
    const Case cases[] = {
        {"a record replaced before it", annNew, ChampionsBytes().header().record(annNew).raw(tail)},
        {"a record appended over it", bob, ChampionsBytes().header().record(ann).record(bob)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFileBytes(file, ChampionsBytes().header().record(ann).raw(tail));
        EXPECT_EQ(champions.records(), std::vector<ChampionRecord>{ann});
        ASSERT_TRUE(champions.saveChampionRecord(c.saved));
        EXPECT_EQ(fileBytes(file), c.after);
    }
}

TEST_F(ChampionsFileTest, ChampionsAheadCountsOthersOfTheSameStrengthRankedHigher) {
    writeFileBytes(file, ChampionsBytes()
                             .header()
                             .record(champion("Ann", 1, 5, 0, 100, 100))  // ahead
                             .record(champion("Bob", 1, 3, 1, 100, 100))  // ahead on lost
                             .record(champion("Cid", 1, 3, 2, 100, 100))  // equal: not ahead
                             .record(champion("Dee", 1, 3, 2, 99, 100))   // ahead on time
                             .record(champion("Eve", 1, 1, 0, 1, 1))      // behind
                             .record(champion("Me", 1, 9, 0, 1, 1))       // the player's own
                             .record(champion("ME", 1, 9, 0, 1, 1))       // another player
                             .record(champion("Fay", 2, 9, 0, 1, 1))      // another strength
                             .record(champion("Gus", 7, 9, 0, 1, 1)));    // no strength at all
    // Four records are ahead: Ann on won, Bob on lost, Dee on own time, and ME, whose name differs
    // only in case. Cid ties, the player's own Me record is skipped, and Fay and Gus have other
    // skills.
    EXPECT_EQ(champions.championsAhead(champion("Me", 1, 3, 2, 100, 100)), 4);
    // Skill 7 is matched like any other value: Gus is the one record with it and is ahead of a
    // player with nothing won.
    EXPECT_EQ(champions.championsAhead(champion("Me", 7, 0, 0, 0, 0)), 1);
    // No record has skill 0, so nobody is ahead.
    EXPECT_EQ(champions.championsAhead(champion("Nobody", 0, 0, 0, 0, 0)), 0);
}

TEST_F(ChampionsFileTest, AFileTooLargeIsNeitherReadNorRewritten) {
    writeFileBytes(file, ChampionsBytes().header().record(champion("Ann", 0, 1, 0, 1, 1)));
    // Growing the file by one byte past the limit is enough to make reads empty and saves fail.
    std::filesystem::resize_file(file, kMaxChampionsFileBytes + 1);
    EXPECT_TRUE(champions.records().empty());
    // The save is refused and the file keeps its size.
    EXPECT_FALSE(champions.saveChampionRecord(champion("Bob", 0, 1, 0, 1, 1)));
    EXPECT_EQ(std::filesystem::file_size(file), kMaxChampionsFileBytes + 1);

    // Nor does a save make a file grow past the limit.
    std::filesystem::resize_file(file, kMaxChampionsFileBytes - 10);
    EXPECT_EQ(champions.names().front(), "Ann");
    // Bob is a new key, so this save would append, and the test expects a refusal with the size
    // untouched.
    EXPECT_FALSE(champions.saveChampionRecord(champion("Bob", 0, 1, 0, 1, 1)));
    EXPECT_EQ(std::filesystem::file_size(file), kMaxChampionsFileBytes - 10);
    // Ann's record is overwritten in place, so the file keeps its size and the save goes through.
    EXPECT_TRUE(champions.saveChampionRecord(champion("Ann", 0, 2, 0, 1, 1)));
    EXPECT_EQ(std::filesystem::file_size(file), kMaxChampionsFileBytes - 10);
}

TEST_F(ChampionsFileTest, ASaveThatCannotWriteLeavesTheOldFile) {
    const Bytes old = ChampionsBytes().header().record(champion("Ann", 0, 1, 0, 1, 1));
    const std::filesystem::path parent = folder.path();
    // The first case puts a folder where the file should be.
    std::vector<storage::test::WriteFailure> cases = {
        {"the path is a folder",
         [&] {
             std::filesystem::remove(file);
             std::filesystem::create_directory(file);
             return true;
         },
         [&] { std::filesystem::remove(file); }},
    };
    for (storage::test::WriteFailure& failure : storage::test::writeFailures(parent)) {
        cases.push_back(std::move(failure));
    }
    for (const storage::test::WriteFailure& c : cases) {
        SCOPED_TRACE(c.what);
        writeFileBytes(file, old);
        // fail() reports whether it set up a failure. When it did not, the save's result goes
        // unchecked and only repair runs.
        const bool failing = c.fail();
        const bool folderInTheWay = std::filesystem::is_directory(file);
        const bool saved = champions.saveChampionRecord(champion("Bob", 0, 1, 0, 1, 1));
        if (failing) {
            EXPECT_FALSE(saved);
            if (folderInTheWay) {
                // A folder in the way must be left empty, not written into.
                EXPECT_TRUE(std::filesystem::is_empty(file));
            } else {
                EXPECT_EQ(fileBytes(file), old);
            }
            // A failed save leaves nothing beside the file in its folder.
            EXPECT_EQ(folderEntries(parent), std::vector<std::string>{"HiScore.dat"});
        }
        // repair undoes the failure so that the next case starts from the old file again.
        c.repair();
    }
}

TEST_F(ChampionsFileTest, ASavedFileKeepsItsPermissionsAndALinkIsWrittenThrough) {
    const std::filesystem::path real = folder.path() / "real.dat";
    writeFileBytes(real, ChampionsBytes().header());
    std::filesystem::permissions(real, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    // HiScore.dat is a symbolic link to real.dat, which is set to owner read and write plus group
    // read.
    std::filesystem::create_symlink(real, file);
    const ChampionRecord ann = champion("Ann", 0, 1, 0, 1, 1);
    ASSERT_TRUE(champions.saveChampionRecord(ann));
    // After the save the path is still a link, and the record has reached its target.
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_EQ(fileBytes(real), Bytes(ChampionsBytes().header().record(ann)));
    // The target keeps exactly the permissions it had before the save.
    EXPECT_EQ(std::filesystem::status(real).permissions(), std::filesystem::perms::owner_read |
                                                               std::filesystem::perms::owner_write |
                                                               std::filesystem::perms::group_read);
}

}  // namespace
}  // namespace tessarine::tournament
