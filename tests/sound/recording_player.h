#pragma once

#include <string>
#include <vector>

#include "sound/sound_player.h"

namespace tessarine::sound::test {

// Keeps every call in order: "play N" with the entry's number, or "stop".
class RecordingPlayer : public SoundPlayer {
public:
    std::vector<std::string> calls;

    void play(SoundEntry entry) override {
        calls.push_back("play " + std::to_string(soundIndex(entry)));
    }
    void stop() override { calls.push_back("stop"); }
};

inline std::string played(SoundEntry entry) {
    return "play " + std::to_string(soundIndex(entry));
}

}  // namespace tessarine::sound::test
