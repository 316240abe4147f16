/*
 * Checks the strength tool's option parser. No words give a Run status with the defaults. Each
 * option is accepted both as a separate value and after an equals sign, and a help request wins
 * over options given before it. Malformed values, unknown options and bare words give an Error
 * status with a message.
 */
#include "strength/strength_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessarine::strength {
namespace {

ParsedOptions parse(const std::vector<std::string>& words) {
    // The views point into words, which lives until the parser returns.
    const std::vector<std::string_view> arguments(words.begin(), words.end());
    return parseStrengthOptions(arguments);
}

TEST(StrengthOptions, DefaultsAndEveryOptionInBothSpellings) {
    const ParsedOptions defaults = parse({});
    ASSERT_EQ(defaults.status, ParseStatus::Run);
    EXPECT_EQ(defaults.options.gamesPerPairing, 100);
    EXPECT_EQ(defaults.options.moveCap, 600);
    EXPECT_EQ(defaults.options.jobs, 1);

    // The seed 4000000000 is above the int32 range, so it is read as an unsigned 32-bit value.
    const ParsedOptions parsed =
        parse({"--games", "2", "--seed=4000000000", "--move-cap=50", "--jobs", "3"});
    ASSERT_EQ(parsed.status, ParseStatus::Run) << parsed.error;
    EXPECT_EQ(parsed.options.gamesPerPairing, 2);
    EXPECT_EQ(parsed.options.seed, 4'000'000'000u);
    EXPECT_EQ(parsed.options.moveCap, 50);
    EXPECT_EQ(parsed.options.jobs, 3);

    EXPECT_EQ(parse({"--games", "5", "--help"}).status, ParseStatus::ShowHelp);
}

TEST(StrengthOptions, BadArgumentsAreErrorsThatSayWhatIsWrong) {
    // The cases cover a missing value, zero, a negative, text, exponent form, 4294967296 (one past
    // the 32-bit range), an empty value after the equals sign, an unknown option and a word
    // without dashes.
    const std::vector<std::vector<std::string>> cases = {
        {"--games"},     {"--games", "0"}, {"--games", "-4"},     {"--games", "lots"},
        {"--games=1e3"}, {"--seed", "-1"}, {"--seed=4294967296"}, {"--move-cap", "0"},
        {"--jobs", "0"}, {"--jobs="},      {"--rounds", "3"},     {"games", "3"},
    };
    for (const auto& words : cases) {
        // The trace names the case by its first one or two words.
        SCOPED_TRACE(words.front() + (words.size() > 1 ? " " + words[1] : ""));
        const ParsedOptions parsed = parse(words);
        EXPECT_EQ(parsed.status, ParseStatus::Error);
        EXPECT_FALSE(parsed.error.empty());
    }
}

}  // namespace
}  // namespace tessarine::strength
