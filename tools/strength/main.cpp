// tessarine-strength: plays the computer's levels against each other and prints how often each
// wins, so a change to the computer player can be judged by its effect on play.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <string_view>
#include <thread>
#include <vector>

#include "strength/self_play_game.h"
#include "strength/strength_options.h"
#include "strength/strength_table.h"

namespace {

using tessarine::strength::GameResult;
using tessarine::strength::Pairing;

// Every ordered pair of levels, X's level major: each level meets each other once as X (moving
// first) and once as O.
std::vector<Pairing> allPairings() {
    std::vector<Pairing> pairings;
    for (auto x : tessarine::strength::allLevels) {
        for (auto o : tessarine::strength::allLevels) {
            pairings.push_back({x, o});
        }
    }
    return pairings;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tessarine::strength;

    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const ParsedOptions parsed = parseStrengthOptions(arguments);
    if (parsed.status == ParseStatus::ShowHelp) {
        std::cout << usageText();
        return 0;
    }
    if (parsed.status == ParseStatus::Error) {
        std::cerr << "tessarine-strength: " << parsed.error << "\n\n" << usageText();
        return 2;
    }
    const StrengthOptions& options = parsed.options;

    const std::vector<Pairing> pairings = allPairings();
    const auto perPairing = static_cast<std::size_t>(options.gamesPerPairing);
    const std::size_t gameCount = pairings.size() * perPairing;
    const auto seedOf = [&](std::size_t game) {
        return options.seed + static_cast<std::uint32_t>(game);
    };

    std::cout << "Playing " << gameCount << " games, " << perPairing
              << " for each ordered pair of levels, seeds " << seedOf(0) << " to "
              << seedOf(gameCount - 1) << ", move cap " << options.moveCap << " plies, "
              << options.jobs << (options.jobs == 1 ? " thread" : " threads") << ".\n\n"
              << std::flush;

    // Threads take games by number and store each result in its own slot, so the tally is the
    // same whatever the number of threads.
    std::vector<GameResult> results(gameCount);
    std::atomic<std::size_t> nextGame{0};
    const auto worker = [&] {
        for (std::size_t game = nextGame++; game < gameCount; game = nextGame++) {
            results[game] = playGame(pairings[game / perPairing], seedOf(game), options.moveCap);
        }
    };
    const auto started = std::chrono::steady_clock::now();
    {
        std::vector<std::jthread> threads;
        for (std::int32_t i = 1; i < options.jobs; ++i) {
            threads.emplace_back(worker);
        }
        worker();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;

    StrengthTable table;
    for (std::size_t game = 0; game < gameCount; ++game) {
        table.add(pairings[game / perPairing], seedOf(game), results[game]);
    }
    std::cout << table.report() << "Wall time: " << elapsed.count() << " s.\n";

    // An occupied cell answered by the computer is a fault worth failing a run over.
    return table.illegalSeeds().empty() ? 0 : 1;
}
