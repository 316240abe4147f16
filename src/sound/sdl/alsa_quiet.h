#pragma once

namespace tessarine::sound {

// Keeps the ALSA library from writing its complaints to standard error. SDL tries ALSA when no
// sound server answers; on a machine without a sound card that is several lines at every start
// about a default device that does not exist, although the game simply stays silent. Without
// the ALSA library this does nothing.
void silenceAlsaErrors();

}  // namespace tessarine::sound
