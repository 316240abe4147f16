#pragma once

namespace tessarine::settings {

// Which sounds the player allows: the master switch gates every other one.
struct SoundSwitches {
    bool sound = true;          // "Sound"
    bool victory = true;        // "SoundVictory": the human beat the computer
    bool loss = true;           // "SoundLoss": the computer won
    bool end = true;            // "SoundEnd": a game between humans or over the network ended
    bool move = true;           // "SoundMove": a mark was placed
    bool buttonPressed = true;  // "SoundButtonPressed": a skin button was pressed
    bool newChampion = true;    // "SoundNewChampion": a new champion was announced

    friend bool operator==(const SoundSwitches&, const SoundSwitches&) = default;
};

}  // namespace tessarine::settings
