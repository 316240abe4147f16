// What a move's sound costs the window thread: the player hands over samples it converted when
// the game started, where a plain player would read the archive and decode the file each time.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ratio_reporter.h"
#include "skin/archive.h"
#include "sound/sdl/sdl_sound_player.h"
#include "sound/sound_bank.h"

namespace tessarine::sound {
namespace {

const std::filesystem::path kArchive =
    std::filesystem::path(TESSARINE_ASSET_DIR) / std::string(kSoundArchiveName);

void BM_MoveSound_FromMemory(benchmark::State& state) {
    SoundBank bank;
    bank.loadSounds(kArchive);
    SdlSoundPlayer player(bank);
    if (!player.isOpen()) {
        state.SkipWithError("no audio device");
        return;
    }
    for (auto _ : state) {
        player.play(SoundEntry::XMove);
    }
}
BENCHMARK(BM_MoveSound_FromMemory);

// The first sound after a pause: the player let go of the device while nothing played, and
// opens the sound system and the device again before it hands the samples over. (This happens
// on the player's own thread, not on the window thread; it delays the sound, not the window.)
void BM_MoveSound_AfterClose(benchmark::State& state) {
    SoundBank bank;
    bank.loadSounds(kArchive);
    SdlSoundPlayer player(bank);
    if (!player.isOpen()) {
        state.SkipWithError("no audio device");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        player.close();
        state.ResumeTiming();
        player.play(SoundEntry::XMove);
    }
}
// A closing waits for the device's thread to end its period: few rounds.
BENCHMARK(BM_MoveSound_AfterClose)->Unit(benchmark::kMicrosecond)->Iterations(30);

// The plain way: the member read from the archive, the WAV decoded by SDL, the samples queued.
void BM_MoveSound_FromArchive(benchmark::State& state) {
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    SDL_AudioSpec wanted{};
    wanted.freq = 22050;
    wanted.format = AUDIO_S16LSB;
    wanted.channels = 1;
    wanted.samples = 1024;
    SDL_AudioSpec obtained{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        state.SkipWithError("no audio device");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SDL_PauseAudioDevice(device, 0);
    for (auto _ : state) {
        skin::LoadArchiveLibrary();
        const auto image = skin::ExtractToMemory(kArchive, soundMemberName(SoundEntry::XMove));
        skin::ReleaseArchiveLibrary();
        if (!image) {
            state.SkipWithError("no move sound in the archive");
            break;
        }
        SDL_AudioSpec format{};
        Uint8* samples = nullptr;
        Uint32 length = 0;
        SDL_RWops* bytes =
            SDL_RWFromConstMem(image->bytes().data(), static_cast<int>(image->bytes().size()));
        if (SDL_LoadWAV_RW(bytes, 1, &format, &samples, &length) == nullptr) {
            state.SkipWithError("the move sound does not decode");
            break;
        }
        SDL_ClearQueuedAudio(device);
        SDL_QueueAudio(device, samples, length);
        SDL_FreeWAV(samples);
    }
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
BENCHMARK(BM_MoveSound_FromArchive);

// Once per run, before the main window: the seven sounds read into memory.
void BM_LoadSounds(benchmark::State& state) {
    for (auto _ : state) {
        SoundBank bank;
        bank.loadSounds(kArchive);
        benchmark::DoNotOptimize(bank.has(SoundEntry::XMove));
    }
}
BENCHMARK(BM_LoadSounds)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessarine::sound

int main(int argc, char** argv) {
    // The benchmark measures the program's own work, not a sound card's; another driver may be
    // named in SDL_AUDIODRIVER to see what opening it costs.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    tessarine::bench::comparePair("BM_MoveSound_FromMemory", "BM_MoveSound_FromArchive");
    tessarine::bench::comparePair("BM_MoveSound_FromMemory",
                                  "BM_MoveSound_AfterClose/iterations:30");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    tessarine::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
