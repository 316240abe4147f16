#include "sound_set.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "synth.h"
#include "wav_writer.h"

namespace tessarine::assets {

namespace {

// Frequency of a MIDI note number: 60 is middle C, 69 the A at 440 Hz.
float pitch(int midi) {
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

// A glassy bell: the partials die from the top, leaving a pure tone.
std::vector<Partial> bell() {
    return {{1.0f, 1.0f, 4.0f}, {2.0f, 0.35f, 9.0f}, {3.0f, 0.12f, 16.0f}, {4.2f, 0.05f, 30.0f}};
}

// A soft, round tone for the loss figure: almost a sine.
std::vector<Partial> flute() {
    return {{1.0f, 1.0f, 2.5f}, {2.0f, 0.12f, 5.0f}};
}

// A short wooden tone for moves and buttons.
std::vector<Partial> wood() {
    return {{1.0f, 1.0f, 38.0f}, {2.76f, 0.3f, 70.0f}};
}

std::vector<float> arpeggio(std::initializer_list<int> notes, float step, float noteSeconds,
                            float total, float peak) {
    Synth synth(total);
    float start = 0.0f;
    for (const int midi : notes) {
        synth.addNote({start, pitch(midi), noteSeconds, 0.8f, bell()});
        start += step;
    }
    return synth.finish(peak);
}

std::vector<float> won() {
    // C major, rising: a small bright chime.
    return arpeggio({72, 76, 79, 84}, 0.085f, 0.30f, 0.62f, 0.55f);
}

std::vector<float> champion() {
    // A longer rising figure that lands on a held chord.
    Synth synth(1.1f);
    float start = 0.0f;
    for (const int midi : {67, 72, 76, 79}) {
        synth.addNote({start, pitch(midi), 0.22f, 0.7f, bell()});
        start += 0.09f;
    }
    for (const int midi : {72, 76, 79, 84}) {
        synth.addNote({start, pitch(midi), 0.62f, 0.45f, bell(), 0.01f});
    }
    return synth.finish(0.55f);
}

std::vector<float> loss() {
    // A gentle falling minor figure with a slow vibrato on the last note.
    Synth synth(0.72f);
    synth.addNote({0.00f, pitch(67), 0.16f, 0.7f, flute(), 0.015f});
    synth.addNote({0.16f, pitch(63), 0.16f, 0.7f, flute(), 0.015f});
    synth.addNote({0.32f, pitch(60), 0.36f, 0.7f, flute(), 0.02f, 0.004f});
    return synth.finish(0.45f);
}

std::vector<float> end() {
    // Two neutral notes, a fourth apart: the game is over, nobody to cheer for.
    Synth synth(0.5f);
    synth.addNote({0.00f, pitch(67), 0.20f, 0.7f, bell()});
    synth.addNote({0.13f, pitch(72), 0.33f, 0.7f, bell()});
    return synth.finish(0.45f);
}

std::vector<float> move(int midi, std::uint32_t seed) {
    // A knock with a little pitch, like a stone set on a wooden board.
    Synth synth(0.12f);
    synth.addKnock(0.0f, 0.05f, 1.0f, seed);
    synth.addNote({0.0f, pitch(midi), 0.09f, 0.5f, wood(), 0.002f});
    return synth.finish(0.4f);
}

std::vector<float> button() {
    Synth synth(0.06f);
    synth.addNote({0.0f, pitch(96), 0.035f, 0.6f, wood(), 0.0015f});
    return synth.finish(0.22f);
}

ArchiveEntry wavEntry(std::string name, const std::vector<float>& samples) {
    return {std::move(name), encodeWav(samples)};
}

}  // namespace

std::vector<ArchiveEntry> makeSoundSet() {
    return {
        wavEntry("Won.wav", won()),
        wavEntry("Loss.wav", loss()),
        wavEntry("End.wav", end()),
        wavEntry("XMove.wav", move(81, 7u)),  // X a little higher than O, to tell them apart
        wavEntry("OMove.wav", move(76, 11u)),
        wavEntry("ButtonPressed.wav", button()),
        wavEntry("NewChampion.wav", champion()),
    };
}

}  // namespace tessarine::assets
