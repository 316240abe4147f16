/*
 * Renders synthesised sound into one sample buffer whose length is fixed when the Synth is built.
 * addNote and addKnock add into that buffer, so sounds may overlap and mix. Both shape their
 * loudness with gate, and samples that fall past the end of the buffer are dropped. finish then
 * returns a normalised copy with a short fade at the end.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "wav_writer.h"

namespace tessarine::assets {

namespace {

constexpr float kReleaseSeconds = 0.012f;

// The loudness of a note at time t (seconds since its start): a raised-cosine attack, then full,
// then a raised-cosine release, so the curve and its slope are continuous at both ends.
float gate(float t, float attack, float length) {
    // Outside the note, including after its release, gate is silent.
    if (t < 0.0f || t > length + kReleaseSeconds) {
        return 0.0f;
    }
    if (t < attack) {
        return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t / attack);
    }
    if (t > length) {
        // Example: 6 ms into the release, r is 0.5, giving a loudness of 0.5. The release reaches
        // 0 at r = 1.
        const float r = (t - length) / kReleaseSeconds;
        return 0.5f + 0.5f * std::cos(std::numbers::pi_v<float> * r);
    }
    return 1.0f;
}

}  // namespace

Synth::Synth(float totalSeconds)
    : m_samples(static_cast<std::size_t>(totalSeconds * kSampleRate), 0.0f) {}

void Synth::addNote(const Note& note) {
    const auto first = static_cast<std::size_t>(note.startSeconds * kSampleRate);
    // The note runs on for kReleaseSeconds after its length, so the release is rendered too.
    const auto count = static_cast<std::size_t>((note.seconds + kReleaseSeconds) * kSampleRate);
    const float twoPi = 2.0f * std::numbers::pi_v<float>;
    for (std::size_t i = 0; i < count && first + i < m_samples.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const float wobble = 1.0f + note.vibratoDepth * std::sin(twoPi * 5.5f * t);
        float value = 0.0f;
        for (const Partial& partial : note.partials) {
            // Vibrato scales the frequency. A depth of 0.004 swings the pitch ±0.4% at 5.5 Hz.
            const float phase = twoPi * note.frequency * partial.ratio * wobble * t;
            value += partial.level * std::exp(-partial.decayRate * t) * std::sin(phase);
        }
        m_samples[first + i] += note.level * gate(t, note.attackSeconds, note.seconds) * value;
    }
}

void Synth::addKnock(float startSeconds, float seconds, float level, std::uint32_t seed) {
    const auto first = static_cast<std::size_t>(startSeconds * kSampleRate);
    const auto count = static_cast<std::size_t>(seconds * kSampleRate);
    std::uint32_t state = seed;
    float smooth = 0.0f;
    for (std::size_t i = 0; i < count && first + i < m_samples.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        // Takes the top 24 bits of the 32-bit state and maps them to noise from -0.5 to just under
        // 0.5.
        const float white = static_cast<float>(state >> 8) / static_cast<float>(1u << 24) - 0.5f;
        smooth += 0.25f * (white - smooth);  // one-pole low pass: a thud, not a hiss
        const float t = static_cast<float>(i) / kSampleRate;
        // Passing `seconds - kReleaseSeconds` as the length makes the release end exactly at
        // `seconds`. The exponential factor falls to 1/e after a quarter of the knock.
        m_samples[first + i] += level * gate(t, 0.002f, seconds - kReleaseSeconds) *
                                std::exp(-t / (seconds * 0.25f)) * smooth;
    }
}

std::vector<float> Synth::finish(float peak) const {
    float loudest = 0.0f;
    for (const float sample : m_samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    std::vector<float> out = m_samples;
    // An all-silent buffer stays silent, because the scale is 0 and there is no division by zero.
    const float scale = loudest > 0.0f ? peak / loudest : 0.0f;
    // kSampleRate / 100 is 220 samples. The last sample is scaled by 0, and the sample 220 from
    // the end by 219/220.
    const std::size_t fade = std::min<std::size_t>(out.size(), kSampleRate / 100);
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] *= scale;
        const std::size_t fromEnd = out.size() - 1 - i;
        if (fromEnd < fade) {
            out[i] *= static_cast<float>(fromEnd) / static_cast<float>(fade);
        }
    }
    return out;
}

}  // namespace tessarine::assets
