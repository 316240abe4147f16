#pragma once

namespace tessarine::game {

// Private window messages exchanged between the program's windows and dialogs, and the timers
// they run. The numbers are the program's vocabulary; the front end maps each to a queued call.
namespace window_message {
inline constexpr int WM_NEW_GAME_RESET = 1025;  // field: finish a New game
inline constexpr int WM_MINIMAP_CENTER =
    1126;                                      // mini map: centre on cell (first, second parameter)
inline constexpr int WM_TIP_SHOW = 1127;       // tooltip: show text at a screen point
inline constexpr int WM_TIP_HIDE = 1128;       // tooltip: hide
inline constexpr int WM_NET_ACCEPT = 1224;     // Internet-play dialog: a peer waits to be accepted
inline constexpr int WM_NET_READ = 1226;       // field: data from the peer's socket
inline constexpr int WM_PEER_ACCEPTED = 1324;  // waiting dialog: the peer agreed
inline constexpr int WM_PEER_DECLINED = 1325;  // waiting dialog: the peer refused
}  // namespace window_message

namespace timer {
inline constexpr int FieldClocks = 1;      // field: redraw a counting clock as its seconds change
inline constexpr int FieldKeepAlive = 10;  // field: network keep-alive and peer time-out
inline constexpr int FieldKeepAlivePeriodMs = 20000;
inline constexpr int MainAnimation = 1;  // main window: skin message animation, skin TickTime
inline constexpr int TooltipDelay = 1;   // tooltip: skin Delay
// Quit waits this long, so that the pressed button is seen before the windows close.
inline constexpr int QuitPauseMs = 100;
}  // namespace timer

}  // namespace tessarine::game
