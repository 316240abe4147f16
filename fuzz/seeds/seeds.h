#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessarine::fuzz {

using Seed = std::vector<std::uint8_t>;

// The seed corpus of one fuzz target: valid (and a few telling invalid) inputs that start the
// fuzzer deep inside the reader rather than at its first check.
struct TargetSeeds {
    std::string target;
    std::vector<Seed> seeds;
};

inline Seed seedOf(std::string_view text) {
    return {text.begin(), text.end()};
}

// bmp, cursor, mask_region, skin_load
std::vector<TargetSeeds> skinSeeds();
// skin_ini, psq, settings, engine_reply, pbrain
std::vector<TargetSeeds> textSeeds();
// net_session, champions
std::vector<TargetSeeds> wireSeeds();

}  // namespace tessarine::fuzz
