#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "vocabulary/shown_text.h"

namespace tessarine::engine {

// An engine that comes with the game, installed beside the program.
struct BundledEngine {
    std::string_view program;  // its file name beside the program
    std::string_view title;    // how the Engines dialog offers it
};

// In the order offered; the first one found plays when no engine was chosen. The master comes
// first: a player who asks for an engine wants more than the built-in levels give.
inline constexpr std::array<BundledEngine, 2> kBundledEngines{{
    {"pbrain-tessarine-master",
     SHOWN_TEXT("Tessarine", "Tessarine Master: searches ahead, far stronger than Good")},
    {"pbrain-tessarine", SHOWN_TEXT("Tessarine", "Tessarine Good: the built-in Good level")},
}};

// The bundled engine a stored engine setting names. Bundled engines are stored by their bare
// file name, so that the setting still finds them wherever the game is installed.
inline std::optional<BundledEngine> bundledEngineNamed(std::string_view stored) {
    for (const BundledEngine& engine : kBundledEngines) {
        if (engine.program == stored) {
            return engine;
        }
    }
    return std::nullopt;
}

}  // namespace tessarine::engine
