#include "sound/sdl/sdl_sound_player.h"

#include "sound/sdl/background_sound_player.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>  // setenv

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "skin/skin_archive_builder.h"
#include "sound/sound_bank.h"
#include "sound/wav_builder.h"
#include "sound/wav_image.h"
#include "test_time.h"

namespace tessarine::sound {
namespace {

using Bytes = std::vector<std::uint8_t>;
using std::chrono::steady_clock;

// Where a search of the device's output found something: the bytes [begin, end).
struct Found {
    std::size_t begin = 0;
    std::size_t end = 0;
};
using Finder = std::function<std::optional<Found>(const Bytes& written)>;

Finder samplesFrom(const Bytes& wanted, std::size_t from) {
    return [wanted, from](const Bytes& written) -> std::optional<Found> {
        if (written.size() <= from) {
            return std::nullopt;
        }
        const auto at = std::search(written.begin() + static_cast<std::ptrdiff_t>(from),
                                    written.end(), wanted.begin(), wanted.end());
        if (at == written.end()) {
            return std::nullopt;
        }
        const auto begin = static_cast<std::size_t>(at - written.begin());
        return Found{begin, begin + wanted.size()};
    };
}

// SDL's disk driver writes everything the device plays to a file, at the pace of the device,
// silence included. The tests read it back.
class SdlSoundPlayerTest : public ::testing::Test {
protected:
    skin::test::TempFolder folder;
    std::filesystem::path output;

    void SetUp() override {
        ASSERT_FALSE(folder.path().empty());
        output = folder.path() / "device.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    }

    Bytes written() const {
        std::ifstream file(output, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // Reads the output again and again until the finder sees what it looks for. The device
    // writes at its own pace, so the test waits for the bytes, not for a time; the deadline is
    // only for a sound that never comes.
    std::optional<Found> waitFor(const Finder& finder) const {
        const auto deadline = steady_clock::now() + test_time::scaled(std::chrono::seconds(20));
        while (steady_clock::now() < deadline) {
            if (auto found = finder(written())) {
                return found;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return finder(written());
    }
};

Bytes samplesOf(const SoundBank& bank, SoundEntry entry) {
    const auto sound = readWav(bank.image(entry));
    return sound ? sound->samples : Bytes{};
}

// The tests that play the game's own sounds, from the archive the build generated.
class GeneratedSoundsTest : public SdlSoundPlayerTest {
protected:
    SoundBank bank;

    void SetUp() override {
        SdlSoundPlayerTest::SetUp();
        const auto archive = std::filesystem::path(TESSARINE_ASSET_DIR) / kSoundArchiveName;
        if (!std::filesystem::exists(archive)) {
            GTEST_SKIP() << "the sound archive was not generated";
        }
        bank.loadSounds(archive);
    }
};

TEST_F(GeneratedSoundsTest, PlaysTheGeneratedSoundsSampleForSample) {
    for (const SoundEntry entry : kAllSoundEntries) {
        ASSERT_TRUE(bank.has(entry)) << soundMemberName(entry);
    }
    // The device opens in the first sound's format; all share it, so none is converted.
    const auto format = readWav(bank.image(SoundEntry::Victory))->format;
    for (const SoundEntry entry : kAllSoundEntries) {
        ASSERT_EQ(readWav(bank.image(entry))->format, format) << soundMemberName(entry);
    }

    SdlSoundPlayer player(bank);
    ASSERT_TRUE(player.isOpen());
    std::size_t from = 0;
    for (const SoundEntry entry : {SoundEntry::XMove, SoundEntry::Victory, SoundEntry::Button}) {
        SCOPED_TRACE(soundMemberName(entry));
        player.play(entry);
        const auto found = waitFor(samplesFrom(samplesOf(bank, entry), from));
        ASSERT_TRUE(found.has_value()) << "not played whole after byte " << from;
        from = found->end;
    }
}

TEST_F(GeneratedSoundsTest, ANewSoundCutsOffTheOnePlaying) {
    SdlSoundPlayer player(bank);
    ASSERT_TRUE(player.isOpen());
    // The victory lasts about 0.6 s; the device has played at most one buffer of it when the
    // button comes.
    player.play(SoundEntry::Victory);
    player.play(SoundEntry::Button);
    const auto button = waitFor(samplesFrom(samplesOf(bank, SoundEntry::Button), 0));
    ASSERT_TRUE(button.has_value());
    EXPECT_FALSE(samplesFrom(samplesOf(bank, SoundEntry::Victory), 0)(written()).has_value());

    player.play(SoundEntry::Champion);
    player.stop();
    player.play(SoundEntry::OMove);
    ASSERT_TRUE(waitFor(samplesFrom(samplesOf(bank, SoundEntry::OMove), button->end)));
    EXPECT_FALSE(samplesFrom(samplesOf(bank, SoundEntry::Champion), 0)(written()).has_value());
}

// The first sound sets the device's format, 16-bit mono; a full-scale square wave in 8-bit
// stereo at half the rate must reach it as 16-bit samples near full scale, twice as many as it
// has frames. Played as it is, it would show no loud 16-bit sample at all; with the rate or the
// channels left alone, half or twice the count.
TEST_F(SdlSoundPlayerTest, ConvertsASoundToTheDevicesFormat) {
    const std::uint32_t rate = 22050;
    constexpr std::size_t kFrames = 6400;
    constexpr std::size_t kHalfPeriod = 8;
    Bytes square;
    for (std::size_t frame = 0; frame < kFrames; ++frame) {
        const std::uint8_t level = (frame / kHalfPeriod) % 2 == 0 ? 0xFF : 0x00;
        square.insert(square.end(), {level, level});
    }
    const auto archive = folder.path() / "mixed.snd";
    ASSERT_TRUE(
        skin::test::writeArchive(archive, {{"Won.wav", test::pcmWav(1, rate, 16, Bytes(200, 0))},
                                           {"XMove.wav", test::pcmWav(2, rate / 2, 8, square)}}));
    SoundBank bank;
    bank.loadSounds(archive);
    ASSERT_TRUE(bank.has(SoundEntry::Victory));
    ASSERT_TRUE(bank.has(SoundEntry::XMove));

    SdlSoundPlayer player(bank);
    ASSERT_TRUE(player.isOpen());
    player.play(SoundEntry::XMove);

    constexpr std::size_t kExpected = 2 * kFrames;
    std::size_t loud = 0;
    // Done once most of the wave is out and a stretch of silence follows its last loud sample.
    const Finder played = [&](const Bytes& written) -> std::optional<Found> {
        loud = 0;
        std::size_t last = 0;
        for (std::size_t at = 0; at + 1 < written.size(); at += 2) {
            const auto value = static_cast<std::int16_t>(written[at] | (written[at + 1] << 8));
            if (value > 16000 || value < -16000) {
                ++loud;
                last = at;
            }
        }
        if (loud < kExpected * 8 / 10 || written.size() < last + 8192) {
            return std::nullopt;
        }
        return Found{0, last};
    };
    ASSERT_TRUE(waitFor(played).has_value()) << loud << " loud samples";
    EXPECT_LE(loud, kExpected * 12 / 10);
}

TEST(SdlSoundPlayer, WithoutAudioOrWithoutSoundsEveryCallIsSilent) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    skin::test::TempFolder folder;
    const auto archive = folder.path() / "one.snd";
    ASSERT_TRUE(skin::test::writeArchive(
        archive, {{"Won.wav", test::pcmWav(1, 22050, 16, test::rampSamples(200, 1))}}));
    SoundBank bank;
    bank.loadSounds(archive);
    ASSERT_TRUE(bank.has(SoundEntry::Victory));
    {
        SdlSoundPlayer player(bank);
        EXPECT_FALSE(player.isOpen());
        player.play(SoundEntry::Victory);
        player.play(SoundEntry::XMove);
        player.stop();
    }
    {
        SdlSoundPlayer player(SoundBank{});
        EXPECT_FALSE(player.isOpen()) << "no sounds, no device";
        player.play(SoundEntry::Button);
        player.stop();
    }
    {
        BackgroundSoundPlayer player(bank);
        player.open();
        player.play(SoundEntry::Victory);
        while (!player.ready()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_FALSE(player.hasDevice());
        player.play(SoundEntry::Victory);
        player.stop();
    }
}

// SDL and the libraries it brings are loaded when a player first wants a device, not with the
// program. Checked in a child process of its own, which no other test has loaded SDL into.
TEST_F(GeneratedSoundsTest, SdlIsLoadedOnlyWhenAPlayerWantsADevice) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const auto sdlLoaded = [] {
                return dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD) != nullptr;
            };
            const bool before = sdlLoaded();
            SdlSoundPlayer player(bank);
            std::exit(!before && sdlLoaded() && player.isOpen() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The program opens its player aside: silent until the device is ready, then the same player.
TEST_F(GeneratedSoundsTest, ThePlayerOpenedAsideIsHeardOnceReady) {
    BackgroundSoundPlayer player(bank);
    player.play(SoundEntry::Victory);
    EXPECT_FALSE(player.ready());
    player.open();
    player.play(SoundEntry::Victory);  // heard or not, depending on the race: never a fault
    const auto deadline = steady_clock::now() + test_time::scaled(std::chrono::seconds(20));
    while (!player.ready() && steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(player.hasDevice());
    player.play(SoundEntry::OMove);
    EXPECT_TRUE(waitFor(samplesFrom(samplesOf(bank, SoundEntry::OMove), 0)).has_value());
}

// Threads of this process that SDL started: it names them all "SDL...".
int sdlThreads() {
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        count += name.rfind("SDL", 0) == 0 ? 1 : 0;
    }
    return count;
}

// Waits for a condition another thread makes true; false if it never does.
bool eventually(const std::function<bool()>& condition) {
    const auto deadline = steady_clock::now() + test_time::scaled(std::chrono::seconds(20));
    while (!condition()) {
        if (steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Closed, the player keeps nothing of SDL's sound system that could wake the process; the next
// sound opens the device again and plays whole. (The disk driver starts its file again when
// the device opens.)
TEST_F(GeneratedSoundsTest, AClosedPlayerOpensAgainForTheNextSound) {
    SdlSoundPlayer player(bank);
    ASSERT_TRUE(player.isOpen());
    player.play(SoundEntry::Victory);
    // The device's own thread at least (it names itself once it runs).
    EXPECT_TRUE(eventually([] { return sdlThreads() > 0; }));
    EXPECT_GT(player.msLeft(), 400U) << "the victory lasts about 0.6 s";
    player.close();
    EXPECT_FALSE(player.isOpen());
    EXPECT_TRUE(player.hasDevice());
    EXPECT_EQ(player.msLeft(), 0U);
    EXPECT_EQ(sdlThreads(), 0);

    player.play(SoundEntry::XMove);
    EXPECT_TRUE(player.isOpen());
    EXPECT_TRUE(waitFor(samplesFrom(samplesOf(bank, SoundEntry::XMove), 0)).has_value());
    player.close();
    player.stop();  // closed: nothing to cut off, and the device stays closed
    EXPECT_FALSE(player.isOpen());
}

// The player's own thread closes the device once a sound has ended and the linger has passed,
// and then sleeps with no thread of SDL's left; the next sound is heard whole. A sound asked for
// while the thread is closing the device is not lost either: the device opens again for it.
TEST_F(GeneratedSoundsTest, ThePlayerAsideClosesTheDeviceAfterASoundAndOpensItForTheNext) {
    // Declared before the player, whose thread uses them until it ends.
    std::mutex mutex;
    std::condition_variable changed;
    int closings = 0;
    bool playDuringClosing = false;
    bool askedDuringClosing = false;
    BackgroundSoundPlayer player(bank, std::chrono::milliseconds(30));
    player.onClosing = [&] {
        std::unique_lock lock(mutex);
        ++closings;
        changed.notify_all();
        if (playDuringClosing) {
            changed.wait(lock, [&] { return askedDuringClosing; });
        }
    };
    player.open();
    ASSERT_TRUE(eventually([&] { return player.ready(); }));
    ASSERT_TRUE(player.hasDevice());
    ASSERT_TRUE(eventually([&] { return !player.isAwake(); })) << "closed at start, unused";
    EXPECT_EQ(sdlThreads(), 0);

    player.play(SoundEntry::XMove);
    ASSERT_TRUE(waitFor(samplesFrom(samplesOf(bank, SoundEntry::XMove), 0)).has_value());
    ASSERT_TRUE(eventually([&] { return !player.isAwake(); }));
    EXPECT_EQ(sdlThreads(), 0);

    bool closing = false;
    {
        std::unique_lock lock(mutex);
        playDuringClosing = true;
        const int before = closings;
        player.play(SoundEntry::Button);
        closing = changed.wait_for(lock, test_time::scaled(std::chrono::seconds(20)),
                                   [&] { return closings > before; });
        if (closing) {
            player.play(SoundEntry::OMove);  // the thread is about to close the device
        }
        askedDuringClosing = true;  // also lets a late closing go on, should the wait fail
        changed.notify_all();
    }
    ASSERT_TRUE(closing);
    EXPECT_TRUE(waitFor(samplesFrom(samplesOf(bank, SoundEntry::OMove), 0)).has_value());
    EXPECT_TRUE(eventually([&] { return !player.isAwake(); }));
}

}  // namespace
}  // namespace tessarine::sound
