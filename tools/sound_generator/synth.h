#pragma once

#include <cstdint>
#include <vector>

namespace tessarine::assets {

// How a note sounds: a few sine partials, each a multiple of the fundamental with its own
// loudness and its own speed of decay, so higher partials die first as in a struck bell.
struct Partial {
    float ratio;      // frequency as a multiple of the note's
    float level;      // relative loudness
    float decayRate;  // 1/seconds of the exponential decay
};

struct Note {
    float startSeconds;
    float frequency;  // Hz
    float seconds;    // length before the release
    float level;      // peak loudness, 0 to 1
    std::vector<Partial> partials;
    float attackSeconds = 0.004f;
    float vibratoDepth = 0.0f;  // fraction of the frequency
};

// A mix of notes and noise clicks rendered into one buffer of samples at kSampleRate.
class Synth {
public:
    explicit Synth(float totalSeconds);

    // Every note starts and ends at zero loudness (a short attack, a release of a few
    // milliseconds after its length), so no note clicks.
    void addNote(const Note& note);

    // A soft burst of low-passed noise: the wooden knock under a move's tone. The noise comes
    // from a fixed seed, so the sound is the same in every build.
    void addKnock(float startSeconds, float seconds, float level, std::uint32_t seed);

    // The samples, scaled so that the loudest one reaches `peak`, with a final fade.
    std::vector<float> finish(float peak) const;

private:
    std::vector<float> m_samples;
};

}  // namespace tessarine::assets
