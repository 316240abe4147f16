#include "sound/sdl/sdl_sound_player.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <optional>

#include "sound/sdl/alsa_quiet.h"
#include "sound/sdl/sdl_audio_calls.h"
#include "sound/wav_image.h"

namespace tessarine::sound {

namespace {

// A converted sound may be larger than its file (more bits, channels or frames per second);
// past this it is dropped rather than allocated.
constexpr std::size_t kMaxConvertedBytes = std::size_t{64} << 20;

// About 46 ms at 22050 frames per second: short enough that a sound starts with the click.
constexpr Uint16 kDeviceFrames = 1024;

SDL_AudioFormat sdlFormat(const WavFormat& format) {
    return format.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
}

// The samples converted to the device's format; empty when SDL cannot convert them.
std::vector<std::uint8_t> convert(const SdlAudioCalls& sdl, const WavSound& sound,
                                  const SDL_AudioSpec& device) {
    SDL_AudioCVT cvt{};
    const int built = sdl.buildAudioCVT(
        &cvt, sdlFormat(sound.format), static_cast<Uint8>(sound.format.channels),
        static_cast<int>(sound.format.sampleRate), device.format, device.channels, device.freq);
    if (built < 0) {
        return {};
    }
    if (built == 0) {
        return sound.samples;
    }
    const std::size_t length = sound.samples.size();
    const auto growth = static_cast<std::size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1);
    if (length > INT_MAX || length > kMaxConvertedBytes / growth) {
        return {};
    }
    std::vector<std::uint8_t> buffer(length * growth);
    std::memcpy(buffer.data(), sound.samples.data(), length);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (sdl.convertAudio(&cvt) != 0 || cvt.len_cvt < 0 ||
        static_cast<std::size_t>(cvt.len_cvt) > buffer.size()) {
        return {};
    }
    buffer.resize(static_cast<std::size_t>(cvt.len_cvt));
    return buffer;
}

}  // namespace

SdlSoundPlayer::SdlSoundPlayer(const SoundBank& bank) {
    std::array<std::optional<WavSound>, kSoundEntryCount> sounds;
    const WavSound* first = nullptr;
    for (const SoundEntry entry : kAllSoundEntries) {
        auto& sound = sounds[soundIndex(entry)];
        sound = readWav(bank.image(entry));
        if (sound && first == nullptr) {
            first = &*sound;
        }
    }
    if (first == nullptr) {
        return;  // nothing to play: no device is needed
    }
    m_sdl = sdlAudioCalls();
    if (m_sdl == nullptr) {
        return;
    }

    // SDL would otherwise take over Ctrl+C and the termination signal for an event queue
    // nobody reads.
    m_sdl->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    silenceAlsaErrors();
    m_format = {static_cast<int>(first->format.sampleRate), sdlFormat(first->format),
                static_cast<std::uint8_t>(first->format.channels)};
    if (!openDevice()) {
        m_format = {};
        return;
    }
    SDL_AudioSpec device{};
    device.freq = m_format.freq;
    device.format = m_format.sdlFormat;
    device.channels = m_format.channels;
    for (const SoundEntry entry : kAllSoundEntries) {
        if (const auto& sound = sounds[soundIndex(entry)]) {
            m_samples[soundIndex(entry)] = convert(*m_sdl, *sound, device);
        }
    }
}

bool SdlSoundPlayer::openDevice() {
    if (m_sdl->initSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    m_audioStarted = true;
    // Device hot-plug events would pile up in a queue nobody reads.
    m_sdl->eventState(SDL_AUDIODEVICEADDED, SDL_IGNORE);
    m_sdl->eventState(SDL_AUDIODEVICEREMOVED, SDL_IGNORE);
    m_sdl->flushEvents(SDL_AUDIODEVICEADDED, SDL_AUDIODEVICEREMOVED);

    SDL_AudioSpec wanted{};
    wanted.freq = m_format.freq;
    wanted.format = m_format.sdlFormat;
    wanted.channels = m_format.channels;
    wanted.samples = kDeviceFrames;
    wanted.callback = nullptr;  // sounds are queued
    // No changes allowed: SDL converts to whatever the hardware takes, so the sounds in the
    // first one's format are handed over untouched.
    m_device = m_sdl->openAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (m_device == 0) {
        // Without a device the subsystem would only keep its hot-plug watch waking the process.
        close();
        return false;
    }
    return true;
}

void SdlSoundPlayer::close() {
    if (m_device != 0) {
        m_sdl->closeAudioDevice(m_device);
        m_device = 0;
    }
    if (m_audioStarted) {
        m_sdl->quitSubSystem(SDL_INIT_AUDIO);
        m_audioStarted = false;
    }
}

SdlSoundPlayer::~SdlSoundPlayer() {
    close();
}

void SdlSoundPlayer::play(SoundEntry entry) {
    const std::vector<std::uint8_t>& samples = m_samples[soundIndex(entry)];
    if (!hasDevice() || samples.empty() || (m_device == 0 && !openDevice())) {
        return;
    }
    m_sdl->clearQueuedAudio(m_device);
    if (m_sdl->queueAudio(m_device, samples.data(), static_cast<Uint32>(samples.size())) == 0) {
        m_sdl->pauseAudioDevice(m_device, 0);
    }
}

void SdlSoundPlayer::stop() {
    if (m_device != 0) {
        m_sdl->clearQueuedAudio(m_device);
    }
}

std::uint32_t SdlSoundPlayer::msLeft() const {
    if (m_device == 0) {
        return 0;
    }
    const Uint32 queued = m_sdl->getQueuedAudioSize(m_device);
    if (queued == 0) {
        return 0;
    }
    const std::uint64_t bytesPerFrame = std::max<std::uint64_t>(
        1, std::uint64_t{m_format.channels} * SDL_AUDIO_BITSIZE(m_format.sdlFormat) / 8);
    const std::uint64_t frames = queued / bytesPerFrame + kDeviceFrames;  // and the device's
    return static_cast<std::uint32_t>(frames * 1000 / static_cast<std::uint64_t>(m_format.freq));
}

}  // namespace tessarine::sound
