#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "settings/engine_settings.h"

namespace tessarine::engine {

// Where a bundled engine's program is on this machine (beside the game), or empty when it is not
// there. The desktop program looks at its files; tests give a table.
using BundledProgramAt = std::function<std::string(std::string_view program)>;

// The engine that plays when none was chosen: the first bundled one found; empty when none is.
std::string defaultEngineProgram(const BundledProgramAt& bundledAt);

// The program a stored engine setting stands for: the default engine for an empty one, the
// bundled engine beside the program for a bundled one's bare name, else the path itself.
std::string engineProgramFor(const std::string& stored, const BundledProgramAt& bundledAt);

// How the Engines dialog's choice is stored: the engines that come with the game are kept as no
// path (the default one) or by their bare name, so that they are found again wherever the game
// is installed; any other program by its path. A time per game outside the allowed range is no
// limit.
struct EngineChoice {
    std::string program;
    bool playsX = false;
    bool playsO = false;
    std::uint32_t turnMs = 0;
    std::uint32_t matchSeconds = 0;
};
settings::EngineSettings storedEngineChoice(const EngineChoice& choice,
                                            const BundledProgramAt& bundledAt);

}  // namespace tessarine::engine
