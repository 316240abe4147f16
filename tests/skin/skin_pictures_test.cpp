/*
 * Checks how SkinPictures decodes pictures from an opened skin archive, notes one record per
 * request in SkinLoadNotes, and charges decoded pixels and mask-piece pixels against two separate
 * budgets. The fixture builds one archive per test; each test makes its own SkinPictures over it
 * and inspects the notes after a sequence of calls.
 */
#include "skin/skin_pictures.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "skin/mask_region.h"
#include "skin/skin_archive_builder.h"

namespace tessarine::skin {
namespace {

using test::bytesOf;
using test::TempFolder;

class SkinPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        archive = folder.path() / "pictures.skn";
        // There is one entry for each recorded outcome: two whole pictures of different widths,
        // bytes that are no picture, and a 4 by 4 picture missing its last three bytes, so its
        // header survives but its pixels do not.
        ASSERT_TRUE(test::writeArchive(
            archive, {{"ten.bmp", test::bmpOf(test::solid(10, 10, kOpaqueWhite))},
                      {"twenty.bmp", test::bmpOf(test::solid(20, 10, kOpaqueWhite))},
                      {"text.bmp", bytesOf("not a picture")},
                      {"cut.bmp", [] {
                           const test::Bytes bytes = test::bmpOf(test::solid(4, 4, kOpaqueWhite));
                           return test::Bytes(bytes.begin(), bytes.end() - 3);
                       }()}}));
        opened = OpenArchive::open(archive);
        // Every test dereferences opened, so a failed open stops the test here.
        ASSERT_TRUE(opened);
    }

    TempFolder folder;
    std::filesystem::path archive;
    std::optional<OpenArchive> opened;
    SkinLoadNotes notes;
};

TEST_F(SkinPicturesTest, RecordsWhatBecameOfEachPicture) {
    SkinPictures pictures(*opened, notes);
    EXPECT_TRUE(pictures.picture("[A] One", "ten.bmp"));
    EXPECT_FALSE(pictures.picture("[A] Two", "absent.bmp"));
    EXPECT_FALSE(pictures.picture("[A] Three", "text.bmp"));
    EXPECT_FALSE(pictures.picture("[A] Four", "cut.bmp"));
    // There is one record per call, in call order, whatever its outcome.
    ASSERT_EQ(notes.pictures.size(), 4u);
    struct Expected {
        const char* key;
        const char* entry;
        PictureOutcome outcome;
        std::int32_t width;
    };
    const Expected expected[] = {
        {"[A] One", "ten.bmp", PictureOutcome::Decoded, 10},
        {"[A] Two", "absent.bmp", PictureOutcome::Missing, 0},
        {"[A] Three", "text.bmp", PictureOutcome::Unreadable, 0},
        // Its header is whole, so it is weighed; its pixels are cut short.
        {"[A] Four", "cut.bmp", PictureOutcome::Unreadable, 4},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].key);
        EXPECT_EQ(notes.pictures[i].key, expected[i].key);
        EXPECT_EQ(notes.pictures[i].entry, expected[i].entry);
        EXPECT_EQ(notes.pictures[i].outcome, expected[i].outcome);
        EXPECT_EQ(notes.pictures[i].width, expected[i].width);
    }
    // The cut picture is still charged: 100 for ten.bmp plus 4 * 4.
    EXPECT_EQ(notes.decodedPixels, 100 + 16);
    EXPECT_FALSE(pictures.overBudget());
}

// A picture that would pass the budget is refused from its header, and so is every picture
// after it, even one that would still fit.
TEST_F(SkinPicturesTest, PicturesPastTheBudgetAreRefused) {
    // Picture budget 250, mask-piece budget 1000: two ten.bmp pictures spend 200, and twenty.bmp
    // would bring the total to 400.
    SkinPictures pictures(*opened, notes, 250, 1000);
    EXPECT_TRUE(pictures.picture("[A] One", "ten.bmp"));
    EXPECT_TRUE(pictures.picture("[A] Two", "ten.bmp"));
    EXPECT_FALSE(pictures.overBudget());
    EXPECT_FALSE(pictures.picture("[A] Three", "twenty.bmp"));
    EXPECT_TRUE(pictures.overBudget());
    EXPECT_FALSE(pictures.picture("[A] Four", "ten.bmp"));
    EXPECT_FALSE(pictures.chargeDecoded(1));
    EXPECT_EQ(notes.spentBudget, SpentBudget::Pictures);
    // Refused pictures are not charged, though the refused one's width is noted from its header.
    EXPECT_EQ(notes.decodedPixels, 200);
    EXPECT_EQ(notes.pictures[2].outcome, PictureOutcome::OverBudget);
    EXPECT_EQ(notes.pictures[2].width, 20);
    EXPECT_EQ(notes.pictures[3].outcome, PictureOutcome::OverBudget);

    SkinLoadNotes cursorNotes;
    SkinPictures cursors(*opened, cursorNotes, 250, 1000);
    // chargeDecoded draws on the same picture budget: 200 + 51 = 251 passes 250.
    EXPECT_TRUE(cursors.chargeDecoded(200));
    EXPECT_FALSE(cursors.chargeDecoded(51));
    EXPECT_EQ(cursorNotes.spentBudget, SpentBudget::Pictures);
    EXPECT_FALSE(cursors.picture("[A] One", "ten.bmp"));
}

// Mask pieces are charged with the part of them on the picture, however large they claim to
// be; once their budget is spent, no shape is made and no picture decoded.
TEST_F(SkinPicturesTest, MaskPiecesPayForThePartOnThePicture) {
    SkinPictures pictures(*opened, notes, 1000, 150);
    const std::optional<Image> masks = pictures.picture("[A] Masks", "ten.bmp");
    ASSERT_TRUE(masks);
    const std::optional<Region> piece =
        pictures.maskPiece(*masks, {5, 0}, 4096, 4096, kExactTolerance, {100, 100});
    EXPECT_EQ(piece, Region(Rect{100, 100, 105, 110}));
    EXPECT_EQ(notes.maskPiecePixels, 50);
    // A piece wholly off the picture costs nothing.
    EXPECT_TRUE(pictures.maskPiece(*masks, {50, 50}, 4096, 4096, kExactTolerance, {0, 0}));
    EXPECT_EQ(notes.maskPiecePixels, 50);
    // 100 more makes exactly 150, the mask-piece budget, which still passes; one more pixel does
    // not.
    EXPECT_TRUE(pictures.maskPiece(*masks, {0, 0}, 10, 10, kDarkTolerance, {0, 0}));
    EXPECT_FALSE(pictures.maskPiece(*masks, {0, 0}, 1, 1, kDarkTolerance, {0, 0}));
    EXPECT_EQ(notes.spentBudget, SpentBudget::MaskPieces);
    EXPECT_TRUE(pictures.overBudget());
    EXPECT_FALSE(pictures.picture("[A] Later", "ten.bmp"));
}

}  // namespace
}  // namespace tessarine::skin
