/*
 * Checks the skin archive reader: extracting an entry into memory or into a private scratch
 * folder, and refusing absent, unreadable or damaged archives and entries. It also checks that
 * entry names which would land outside the scratch folder are rejected, that bitmaps and cursors
 * decode straight from entries, and that a check on an entry's first bytes can refuse it before it
 * is read in full. Test builders make archives in a temporary folder for each test. ScratchFolder
 * is checked for being new, owner-only and removed with its content, and for a move that leaves a
 * single owner.
 */
#include "skin/archive.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "skin/cursor_builder.h"
#include "skin/skin_archive_builder.h"
#include "skin/whole_file.h"

namespace tessarine::skin {
namespace {

using test::ArchiveEntries;
using test::bytesOf;
using test::TempFolder;
using test::writeArchive;

// Binary read so extracted bytes compare exactly; a missing file reads as empty.
std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        archive = folder.path() / "test.skn";
        // An ini, an empty entry, one in a subfolder and one with capital letters, so length,
        // folders and letter case can each be checked.
        ASSERT_TRUE(writeArchive(archive, {{"skin.ini", bytesOf("[XOSkin]\nWidth=5\n")},
                                           {"empty.txt", {}},
                                           {"cursors/hand.cur", bytesOf("hand")},
                                           {"Upper.BMP", bytesOf("upper")}}));
    }

    TempFolder folder;
    std::filesystem::path archive;
};

TEST_F(ArchiveTest, ExtractToMemoryGivesTheBytesTheirLengthAndAZeroAfterThem) {
    const std::optional<MemoryImage> ini = ExtractToMemory(archive, "skin.ini");
    ASSERT_TRUE(ini);
    // 17 bytes: 9 for the first line and 8 for the second, with the trailing zero not counted.
    EXPECT_EQ(ini->length(), 17u);
    EXPECT_EQ(std::string(ini->text()), "[XOSkin]\nWidth=5\n");
    // A zero byte follows the content, also when the content is empty, so text() can be read as a
    // C string.
    EXPECT_EQ(ini->text()[ini->length()], '\0');

    const std::optional<MemoryImage> empty = ExtractToMemory(archive, "empty.txt");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->length(), 0u);
    EXPECT_EQ(empty->text()[0], '\0');
}

TEST_F(ArchiveTest, MissingArchivesAndEntriesGiveNothing) {
    struct Case {
        std::filesystem::path archive;
        std::string entry;
    };
    const std::filesystem::path garbage = folder.path() / "garbage.skn";
    std::ofstream(garbage) << "this is not a zip archive at all";
    // A pipe in the archive's place would block a reader that opened it.
    const std::filesystem::path pipe = folder.path() / "pipe.skn";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The last name holds a NUL after skin.ini and must not match skin.ini by being cut short
    // there.
    const std::vector<Case> cases = {
        {folder.path() / "absent.skn", "skin.ini"},
        {folder.path(), "skin.ini"},  // a folder, not an archive
        {garbage, "skin.ini"},
        {pipe, "skin.ini"},
        {archive, "absent.ini"},
        {archive, "SKIN.INI"},  // names compare exactly
        {archive, "upper.bmp"},
        {archive, ""},
        {archive, std::string("skin.ini\0x", 10)},
    };
    // One scratch folder serves every case; it must still be empty at the end, so no failing case
    // left a partial file.
    ScratchFolder scratch = *ScratchFolder::create();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.archive.string() + " / " + c.entry);
        EXPECT_FALSE(ExtractToMemory(c.archive, c.entry));
        EXPECT_EQ(ExtractToScratch(c.archive, c.entry, scratch), ExtractStatus::Failed);
        EXPECT_FALSE(LoadArchiveBitmap(c.archive, c.entry));
    }
    EXPECT_TRUE(std::filesystem::is_empty(scratch.path()));
}

TEST_F(ArchiveTest, ExtractToScratchWritesTheEntryWithItsFoldersAndReplacesOldFiles) {
    ScratchFolder scratch = *ScratchFolder::create();
    // A longer file already there must be replaced whole, or its tail would remain after the
    // shorter content.
    std::ofstream(scratch.path() / "skin.ini") << "an older and much longer content";
    EXPECT_EQ(ExtractToScratch(archive, "skin.ini", scratch), ExtractStatus::Extracted);
    EXPECT_EQ(readText(scratch.path() / "skin.ini"), "[XOSkin]\nWidth=5\n");

    // The cursors subfolder does not exist yet, so the extraction must create it.
    EXPECT_EQ(ExtractToScratch(archive, "cursors/hand.cur", scratch), ExtractStatus::Extracted);
    EXPECT_EQ(readText(scratch.path() / "cursors" / "hand.cur"), "hand");
}

TEST_F(ArchiveTest, DamagedEntryDataIsRefused) {
    const std::filesystem::path damaged = folder.path() / "damaged.skn";
    const std::string content(200, 'Q');
    // Store keeps the bytes uncompressed, so the content appears verbatim in the file and one byte
    // in its middle can be changed.
    ASSERT_TRUE(writeArchive(damaged, {{"data.txt", bytesOf(content)}}, test::Compression::Store));
    std::string file = readText(damaged);
    const std::size_t at = file.find(content);
    ASSERT_NE(at, std::string::npos);
    file[at + 100] = 'R';
    std::ofstream(damaged, std::ios::binary | std::ios::trunc) << file;

    // The altered entry must be refused rather than returned with the wrong byte.
    EXPECT_FALSE(ExtractToMemory(damaged, "data.txt"));
}

TEST(EntryNames, OnlyNamesThatStayInsideTheFolderAreSafe) {
    struct Case {
        std::string name;
        bool safe;
    };
    // Safe names are relative and use only forward slashes between non-empty parts that are not .
    // or ... They hold no backslash, drive prefix such as C:, NUL or tab, and are at most 255
    // characters; dots inside a part are fine.
    const std::vector<Case> cases = {
        {"skin.ini", true},
        {"cursors/hand.cur", true},
        {"a b/c..d/.hidden", true},
        {"", false},
        {"/etc/passwd", false},
        {"../escape", false},
        {"a/../../escape", false},
        {"a/..", false},
        {"..", false},
        {".", false},
        {"./skin.ini", false},
        {"a//b", false},
        {"folder/", false},
        {"..\\escape", false},
        {"a\\b", false},
        {"C:evil", false},
        {"C:/evil", false},
        {std::string("a\0b", 3), false},
        {"tab\there", false},
        {std::string(255, 'n'), true},
        {std::string(256, 'n'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isSafeEntryName(c.name), c.safe);
    }
}

TEST(EntryNames, HostileEntriesAreNeverWrittenOutsideTheScratchFolder) {
    TempFolder folder;
    const std::filesystem::path archive = folder.path() / "hostile.skn";
    // Each name escapes its own way: parent steps, parent steps after a folder, an absolute path,
    // a backslash, and a leading dot part.
    const std::vector<std::string> names = {"../escaped.txt", "a/../../escaped.txt",
                                            (folder.path() / "escaped.txt").string(),
                                            "..\\escaped.txt", "./../escaped.txt"};
    ArchiveEntries entries;
    for (const std::string& name : names) {
        entries.emplace_back(name, bytesOf("owned"));
    }
    ASSERT_TRUE(writeArchive(archive, entries));

    std::optional<ScratchFolder> scratch = ScratchFolder::create();
    ASSERT_TRUE(scratch);
    const std::filesystem::path inside = scratch->path();
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // The entry is there: reading it into memory is harmless.
        EXPECT_TRUE(ExtractToMemory(archive, name));
        EXPECT_EQ(ExtractToScratch(archive, name, *scratch), ExtractStatus::Failed);
        // Cursor loading goes through the scratch folder, so it must refuse these names too.
        EXPECT_FALSE(LoadArchiveCursor(archive, name, *scratch));
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "escaped.txt"));
    // Neither the test folder nor the folder holding the scratch folder may gain the file.
    EXPECT_FALSE(std::filesystem::exists(inside.parent_path() / "escaped.txt"));
    EXPECT_TRUE(std::filesystem::is_empty(inside));
}

TEST(ScratchFolderTest, IsFreshPrivateAndRemovedWithItsContent) {
    std::optional<ScratchFolder> first = ScratchFolder::create();
    std::optional<ScratchFolder> second = ScratchFolder::create();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->path(), second->path());
    EXPECT_TRUE(std::filesystem::is_empty(first->path()));
    // Made directly in the system temporary folder.
    EXPECT_EQ(first->path().parent_path(), std::filesystem::temp_directory_path());

    struct stat info {};
    // lstat, so a link in the folder's place is seen as a link and not as the folder it points to.
    ASSERT_EQ(::lstat(first->path().c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // Owner-only: read, write and search for the owner, nothing for anyone else.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, ::getuid());

    const std::filesystem::path path = first->path();
    std::filesystem::create_directories(path / "sub");
    std::ofstream(path / "sub" / "left.cur") << "x";
    // Dropping the owner removes the folder together with its nested content.
    first.reset();
    EXPECT_FALSE(std::filesystem::exists(path));

    // Moving hands the folder over; only the last owner removes it.
    const std::filesystem::path secondPath = second->path();
    ScratchFolder moved = std::move(*second);
    second.reset();
    EXPECT_TRUE(std::filesystem::exists(secondPath));
    moved.remove();
    EXPECT_FALSE(std::filesystem::exists(secondPath));
    // After remove, the folder gives no entry path.
    EXPECT_FALSE(moved.entryPath("skin.ini"));
}

TEST(ArchivePictures, BitmapsAndCursorsComeStraightOutOfTheArchive) {
    TempFolder folder;
    const std::filesystem::path archive = folder.path() / "pictures.skn";
    const Image picture = test::paint(3, 2, [](std::int32_t x, std::int32_t y) {
        // x*80 reaches 160 and y*90 reaches 90, so each channel fits in a byte.
        return argb(255, static_cast<std::uint8_t>(x * 80), static_cast<std::uint8_t>(y * 90), 7);
    });
    test::IconPicture cursorPicture;
    cursorPicture.width = 2;
    cursorPicture.height = 2;
    cursorPicture.colours = {{0xFF0000, 0x00FF00}, {0x0000FF, 0xFFFFFF}};
    cursorPicture.hotX = 1;
    cursorPicture.hotY = 0;
    // Each good picture sits beside an entry that only starts like one or is not one at all.
    ASSERT_TRUE(writeArchive(archive, {{"picture.bmp", test::bmpOf(picture)},
                                       {"not-a-picture.bmp", bytesOf("BM but no more")},
                                       {"hand.cur", test::buildIconFile(2, {cursorPicture})},
                                       {"broken.cur", bytesOf("nothing")}}));

    const std::optional<Image> loaded = LoadArchiveBitmap(archive, "picture.bmp");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, picture);
    EXPECT_FALSE(LoadArchiveBitmap(archive, "not-a-picture.bmp"));

    ScratchFolder scratch = *ScratchFolder::create();
    const std::optional<CursorImage> cursor = LoadArchiveCursor(archive, "hand.cur", scratch);
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->image.width(), 2);
    EXPECT_EQ(cursor->hotSpot, (Point{1, 0}));
    EXPECT_FALSE(LoadArchiveCursor(archive, "broken.cur", scratch));
    EXPECT_FALSE(LoadArchiveCursor(archive, "absent.cur", scratch));
    // Each cursor's file is deleted as soon as it is read.
    EXPECT_TRUE(std::filesystem::is_empty(scratch.path()));
}

// The check sees the entry's first bytes (all of a shorter entry) before the rest is read; a
// refusal is told apart from a failure, and every failure of ExtractToMemory stays one.
TEST_F(ArchiveTest, CheckedExtractionLooksAtTheHeadFirst) {
    std::vector<std::string> heads;
    // Builds a check that records every head it is shown and answers accept; heads is captured by
    // reference so each call adds to the same list.
    const auto recordHead = [&](bool accept) {
        return [&heads, accept](std::span<const std::uint8_t> head) {
            heads.emplace_back(head.begin(), head.end());
            return accept;
        };
    };
    CheckedEntry entry = ExtractCheckedToMemory(archive, "skin.ini", 4, recordHead(true));
    EXPECT_EQ(entry.outcome, CheckedExtract::Extracted);
    ASSERT_TRUE(entry.content);
    EXPECT_EQ(std::string(entry.content->text()), "[XOSkin]\nWidth=5\n");

    entry = ExtractCheckedToMemory(archive, "Upper.BMP", 54, recordHead(false));
    EXPECT_EQ(entry.outcome, CheckedExtract::Refused);
    EXPECT_FALSE(entry.content);

    entry = ExtractCheckedToMemory(archive, "empty.txt", 54, recordHead(true));
    EXPECT_EQ(entry.outcome, CheckedExtract::Extracted);
    EXPECT_EQ(entry.content->length(), 0u);
    // The heads seen, in order: 4 bytes of skin.ini, all 5 of Upper.BMP since it is shorter than
    // 54, and nothing for the empty entry.
    EXPECT_EQ(heads, (std::vector<std::string>{"[XOS", "upper", ""}));

    // Nothing to look at: the check is never asked.
    for (const std::string& name : {std::string("absent"), std::string("skin.ini\0x", 10)}) {
        entry = ExtractCheckedToMemory(archive, name, 54, recordHead(true));
        EXPECT_EQ(entry.outcome, CheckedExtract::Failed);
    }
    EXPECT_EQ(ExtractCheckedToMemory(folder.path() / "absent.skn", "skin.ini", 54, recordHead(true))
                  .outcome,
              CheckedExtract::Failed);
    // Still three, so none of the failed extractions called the check.
    EXPECT_EQ(heads.size(), 3u);
}

TEST(WholeFileTest, ReadsExactlyTheBytesOrNothing) {
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "skin.ini";
    // A NUL and a CR LF inside the content must come through unchanged.
    std::ofstream(file, std::ios::binary) << std::string("a\0b\r\n", 5);
    WholeFile whole = ReadWholeFile(file);
    EXPECT_EQ(whole.size(), 5u);
    EXPECT_EQ(whole.bytes, std::string("a\0b\r\n", 5));
    ReleaseWholeFile(whole);
    EXPECT_EQ(whole.size(), 0u);

    EXPECT_EQ(ReadWholeFile(folder.path() / "absent").size(), 0u);
    // A missing file and a folder both read as empty.
    EXPECT_EQ(ReadWholeFile(folder.path()).size(), 0u);
}

TEST(ArchiveLibrary, LoadingAndReleasingAlwaysSucceed) {
    EXPECT_TRUE(LoadArchiveLibrary());
    ReleaseArchiveLibrary();
    // Loading again after a release must work again.
    EXPECT_TRUE(LoadArchiveLibrary());
    ReleaseArchiveLibrary();
}

}  // namespace
}  // namespace tessarine::skin
