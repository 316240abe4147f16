#pragma once

#include <cstdint>

namespace tessarine::game {

// Every user action reaches the field window as one of these numbers, whether it came from a
// key, the context menu, a skin button, a dialog, the mini map or the network peer.
enum class Command : std::uint16_t {
    NewGame = 40001,
    Quit = 40006,
    XComputer = 40008,
    OComputer = 40009,
    XHuman = 40010,
    OHuman = 40011,
    AnimationNone = 40020,
    AnimationFast = 40021,
    AnimationNormal = 40022,
    AnimationSlow = 40023,
    OpponentLastMove = 40040,
    OwnLastMove = 40041,
    SkillEasy = 40050,
    SkillNormal = 40051,
    SkillGood = 40052,
    SkillMaster = 40053,
    Undo = 40070,
    Redo = 40071,
    Hint = 40072,
    Options = 40080,
    Minimize = 40090,
    PlayAsX = 40100,
    PlayAsO = 40101,
    StartTournament = 40110,
    StopTournament = 40111,
    ViewHiScores = 40120,
    CenterMiniMap = 40130,
    ToggleMiniMap = 40140,
    DockMiniMap = 40150,
    ScrollUp = 40160,
    ScrollDown = 40161,
    ScrollLeft = 40162,
    ScrollRight = 40163,
    About = 40170,
    Help = 40180,
    InternetPlay = 40190,
    NetGoodbye = 40193,
    StopComputers = 40202,
    // Keyboard play: the field cursor moves a cell, or a mark goes where it stands.
    CursorUp = 40300,
    CursorDown = 40301,
    CursorLeft = 40302,
    CursorRight = 40303,
    PlaceAtCursor = 40304,
    // Engines: choose them and the sides they play; read what they wrote.
    Engines = 40320,
    EngineLog = 40321,
    // Game records: save the game to a file, open one.
    SaveGame = 40310,
    OpenGame = 40311,
};

constexpr int commandNumber(Command command) {
    return static_cast<int>(command);
}

}  // namespace tessarine::game
