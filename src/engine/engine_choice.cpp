#include "engine/engine_choice.h"

#include <optional>

#include "engine/bundled_engines.h"

namespace tessarine::engine {

std::string defaultEngineProgram(const BundledProgramAt& bundledAt) {
    for (const BundledEngine& engine : kBundledEngines) {
        if (std::string path = bundledAt(engine.program); !path.empty()) {
            return path;
        }
    }
    return {};
}

std::string engineProgramFor(const std::string& stored, const BundledProgramAt& bundledAt) {
    if (stored.empty()) {
        return defaultEngineProgram(bundledAt);
    }
    if (const std::optional<BundledEngine> bundled = bundledEngineNamed(stored)) {
        return bundledAt(bundled->program);
    }
    return stored;
}

settings::EngineSettings storedEngineChoice(const EngineChoice& choice,
                                            const BundledProgramAt& bundledAt) {
    settings::EngineSettings s;
    s.path = choice.program;
    if (choice.program == defaultEngineProgram(bundledAt)) {
        s.path.clear();
    } else {
        for (const BundledEngine& engine : kBundledEngines) {
            if (choice.program == bundledAt(engine.program)) {
                s.path = engine.program;
            }
        }
    }
    s.playsX = choice.playsX;
    s.playsO = choice.playsO;
    s.turnMs = choice.turnMs;
    const std::uint32_t matchMs = choice.matchSeconds * 1000;
    s.matchMs = settings::validMatchMs(matchMs) ? matchMs : 0;
    return s;
}

}  // namespace tessarine::engine
