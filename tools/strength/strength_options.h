#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessarine::strength {

struct StrengthOptions {
    std::int32_t gamesPerPairing = 100;
    std::uint32_t seed = 1;  // game k of the run (from 0) is played with seed + k
    std::int32_t moveCap = 600;
    std::int32_t jobs = 1;  // games played at once, on that many threads
};

enum class ParseStatus : std::uint8_t { Run, ShowHelp, Error };

struct ParsedOptions {
    ParseStatus status = ParseStatus::Run;
    StrengthOptions options;
    std::string error;  // for ParseStatus::Error: what was wrong, in one sentence
};

// Reads the command-line arguments after the program name: --games N, --seed S, --move-cap N,
// --jobs N (each also as --name=value) and --help.
ParsedOptions parseStrengthOptions(const std::vector<std::string_view>& arguments);

std::string usageText();

}  // namespace tessarine::strength
