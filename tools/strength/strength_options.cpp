/*
 * Parses the strength tool's command line into options. A value is given as "--name=value" or as
 * the next argument. The first unknown option, missing value, bad number or help flag ends parsing
 * with that status. Options that are not given keep their default values, and a repeated option
 * keeps its last value.
 */
#include "strength/strength_options.h"

#include <charconv>
#include <cstddef>
#include <optional>
#include <utility>

namespace tessarine::strength {
namespace {

// from_chars rejects a leading '+', spaces and out-of-range values. Requiring `next == end` also
// rejects trailing text, for example "12x".
template <typename Number>
std::optional<Number> parseWhole(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [next, problem] = std::from_chars(text.data(), end, value);
    if (text.empty() || problem != std::errc{} || next != end) {
        return std::nullopt;
    }
    return value;
}

ParsedOptions failure(std::string message) {
    ParsedOptions result;
    result.status = ParseStatus::Error;
    result.error = std::move(message);
    return result;
}

// Stores a count from `low` to `high` or says why it cannot.
std::optional<std::string> readCount(std::string_view name, std::string_view text, std::int32_t low,
                                     std::int32_t high, std::int32_t& target) {
    const auto value = parseWhole<std::int32_t>(text);
    // Example: "--games 0" fails here because the low bound is 1.
    if (!value || *value < low || *value > high) {
        return std::string(name) + " needs a whole number from " + std::to_string(low) + " to " +
               std::to_string(high) + ", got '" + std::string(text) + "'";
    }
    target = *value;
    return std::nullopt;
}

}  // namespace

ParsedOptions parseStrengthOptions(const std::vector<std::string_view>& arguments) {
    ParsedOptions result;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view name = arguments[i];
        // Help is shown wherever the flag appears, unless an earlier argument has already failed.
        if (name == "--help" || name == "-h") {
            result.status = ParseStatus::ShowHelp;
            return result;
        }
        std::optional<std::string_view> value;
        // For example, "--jobs=4" splits into the name "--jobs" and the value "4".
        if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        const bool known =
            name == "--games" || name == "--seed" || name == "--move-cap" || name == "--jobs";
        if (!known) {
            return failure("unknown option '" + std::string(arguments[i]) + "'");
        }
        if (!value) {
            if (i + 1 == arguments.size()) {
                return failure(std::string(name) + " needs a value");
            }
            // The next argument is taken as the value even if it looks like an option. "--games
            // --seed" therefore reports "--seed" as a bad value for --games.
            value = arguments[++i];
        }

        std::optional<std::string> problem;
        if (name == "--games") {
            problem = readCount(name, *value, 1, 100'000, result.options.gamesPerPairing);
        } else if (name == "--move-cap") {
            problem = readCount(name, *value, 1, 100'000, result.options.moveCap);
        } else if (name == "--jobs") {
            problem = readCount(name, *value, 1, 256, result.options.jobs);
        } else {
            // The seed accepts the whole uint32 range, including 0, so it bypasses readCount's
            // int32 bounds.
            const auto seed = parseWhole<std::uint32_t>(*value);
            if (!seed) {
                problem = "--seed needs a whole number from 0 to 4294967295, got '" +
                          std::string(*value) + "'";
            } else {
                result.options.seed = *seed;
            }
        }
        if (problem) {
            return failure(*problem);
        }
    }
    return result;
}

std::string usageText() {
    return "Usage: tessarine-strength [--games N] [--seed S] [--move-cap N] [--jobs N]\n"
           "\n"
           "Plays the computer against itself at every pair of levels (Easy, Normal, Good, a\n"
           "level against itself included, each level once as X and once as O) and prints the\n"
           "win rates, the mean game length and the slowest move.\n"
           "\n"
           "  --games N     games for each ordered pair of levels (default 100)\n"
           "  --seed S      seed of the first game; game k of the run uses S + k (default 1)\n"
           "  --move-cap N  plies after which an undecided game stops (default 600)\n"
           "  --jobs N      games played at once on N threads (default 1)\n";
}

}  // namespace tessarine::strength
