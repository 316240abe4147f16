#pragma once

#include "zip_archive.h"

#include <vector>

namespace tessarine::assets {

// The seven sounds of the game, as the WAV entries of the sound archive, in the order the
// game loads them: victory, loss, end, X move, O move, button, champion.
std::vector<ArchiveEntry> makeSoundSet();

}  // namespace tessarine::assets
