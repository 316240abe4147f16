/*
 * Checks that SoundBank::loadSounds turns an archive into one image per SoundEntry, that an entry
 * whose member is missing or unplayable is left empty, and that a failed load or freeSounds
 * empties every entry. Each test writes an archive of soundOf members into a TempFolder, loads it,
 * and compares heldImages with expectedImages entry by entry in kAllSoundEntries order. Because
 * every entry's sound differs, an image stored under the wrong entry also fails the comparison.
 */
#include "sound/sound_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "skin/skin_archive_builder.h"
#include "sound/wav_builder.h"

namespace tessarine::sound {
namespace {

using skin::test::ArchiveEntries;
using skin::test::TempFolder;
using test::Bytes;

// A different small sound for each entry, so that a mix-up of members shows.
Bytes soundOf(SoundEntry entry) {
    // The ramp's seed is the entry's own value, so no two members share bytes; 64 sample bytes
    // make 32 whole 16-bit mono frames, a valid playable image.
    return test::pcmWav(1, 22050, 16, test::rampSamples(64, static_cast<std::uint8_t>(entry)));
}

// One member per entry, under the name soundMemberName gives it, so a load of this archive should
// fill every entry.
ArchiveEntries allSounds() {
    ArchiveEntries entries;
    for (const SoundEntry entry : kAllSoundEntries) {
        entries.emplace_back(std::string(soundMemberName(entry)), soundOf(entry));
    }
    return entries;
}

std::vector<Bytes> heldImages(const SoundBank& bank) {
    std::vector<Bytes> held;
    for (const SoundEntry entry : kAllSoundEntries) {
        // Also checks that has() agrees with a non-empty image, so an entry never reports a sound
        // it does not hold.
        EXPECT_EQ(bank.has(entry), !bank.image(entry).empty());
        held.emplace_back(bank.image(entry).begin(), bank.image(entry).end());
    }
    return held;
}

// With no silent entries listed, every entry expects its own soundOf bytes; a listed entry expects
// empty bytes. The order matches heldImages, so the vectors pair up entry by entry.
std::vector<Bytes> expectedImages(const std::vector<SoundEntry>& silent = {}) {
    std::vector<Bytes> expected;
    for (const SoundEntry entry : kAllSoundEntries) {
        const bool isSilent = std::find(silent.begin(), silent.end(), entry) != silent.end();
        expected.push_back(isSilent ? Bytes{} : soundOf(entry));
    }
    return expected;
}

TEST(SoundBank, HoldsEachMemberUnderItsEntry) {
    TempFolder folder;
    const auto archive = folder.path() / kSoundArchiveName;
    ASSERT_TRUE(skin::test::writeArchive(archive, allSounds()));
    SoundBank bank;
    bank.loadSounds(archive);
    EXPECT_EQ(heldImages(bank), expectedImages());
}

TEST(SoundBank, AMissingOrUnplayableMemberSilencesOnlyItsEntry) {
    ArchiveEntries entries = allSounds();
    // Removing the Loss.wav member must silence SoundEntry::Loss alone.
    std::erase_if(entries, [](const auto& e) { return e.first == "Loss.wav"; });
    for (auto& [name, bytes] : entries) {
        if (name == "OMove.wav") {
            bytes = skin::test::bytesOf("not a sound at all");
        }
        if (name == "NewChampion.wav") {
            // With 10 bytes gone, the data chunk claims 64 bytes but holds 54, and the RIFF size
            // claims more than the member holds, so the member named NewChampion.wav is expected
            // to leave SoundEntry::Champion empty.
            bytes.resize(bytes.size() - 10);  // cut short
        }
    }
    TempFolder folder;
    const auto archive = folder.path() / kSoundArchiveName;
    ASSERT_TRUE(skin::test::writeArchive(archive, entries));
    SoundBank bank;
    bank.loadSounds(archive);
    EXPECT_EQ(heldImages(bank),
              expectedImages({SoundEntry::Loss, SoundEntry::OMove, SoundEntry::Champion}));
}

TEST(SoundBank, ALoadReplacesEverythingAndFreeSilencesEverything) {
    TempFolder folder;
    const auto archive = folder.path() / kSoundArchiveName;
    ASSERT_TRUE(skin::test::writeArchive(archive, allSounds()));
    const std::vector<SoundEntry> all(kAllSoundEntries.begin(), kAllSoundEntries.end());

    SoundBank bank;
    bank.loadSounds(archive);
    // A missing path right after a full load: nothing of the earlier load may survive.
    bank.loadSounds(folder.path() / "missing.snd");
    EXPECT_EQ(heldImages(bank), expectedImages(all)) << "a missing archive leaves nothing behind";

    const auto notAnArchive = folder.path() / "text.snd";
    {
        std::ofstream file(notAnArchive);
        file << "plain text";
    }
    // Reloaded first, so the text file's failed load is measured against a full bank, not an
    // already empty one.
    bank.loadSounds(archive);
    bank.loadSounds(notAnArchive);
    EXPECT_EQ(heldImages(bank), expectedImages(all));

    bank.loadSounds(archive);
    // freeSounds after a full load must also leave every entry empty and has() false.
    bank.freeSounds();
    EXPECT_EQ(heldImages(bank), expectedImages(all));
}

}  // namespace
}  // namespace tessarine::sound
