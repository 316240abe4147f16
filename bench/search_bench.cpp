// The master engine: nodes per second and the depth it completes in 100 ms and in 1 s on the
// fixed positions of a 15 by 15 walled board; the time and nodes of the fixed-depth search whose
// node count the search tests pin; and the stone-by-stone pattern update against reading every
// cell's patterns afresh after each stone.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "board/board.h"
#include "ratio_reporter.h"
#include "search/engine.h"
#include "search/fixed_depth_positions.h"
#include "search/master_move.h"
#include "search/search_board.h"

namespace {

using tessarine::board::Board;
using tessarine::board::CellValue;
using tessarine::board::Move;
using tessarine::board::Side;

struct Position {
    Board board;
    Side toMove = Side::X;
};

// A walled 15 by 15 board after a three-stone opening and then the master's own play at a
// shallow fixed depth until `stones` stones stand: the kind of position a game reaches.
Position makePosition(int stones, unsigned seed) {
    Position p;
    p.board.setCell(-7, -7, CellValue::Empty);
    p.board.setCell(7, 7, CellValue::Empty);
    p.board.setOutsideValue(CellValue::Wall);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> near(-2, 2);
    int placed = 0;
    while (placed < stones) {
        Move m{near(random), near(random)};
        if (placed >= 3) {
            m = tessarine::search::chooseMasterMove(p.board, p.toMove,
                                                    tessarine::board::WinRule::FiveOrMore,
                                                    {std::chrono::hours(1), 3})
                    .move;
        }
        if (p.board.cellAt(m.x, m.y) != CellValue::Empty) {
            continue;
        }
        p.board.setCell(m.x, m.y, tessarine::board::markOf(p.toMove));
        p.toMove = tessarine::board::opponent(p.toMove);
        ++placed;
    }
    return p;
}

bool isDecided(const Position& position) {
    const tessarine::search::SearchReport report = tessarine::search::chooseMasterMove(
        position.board, position.toMove, tessarine::board::WinRule::FiveOrMore,
        {std::chrono::hours(1), 2});
    return report.depth < 2 || report.score >= tessarine::search::kWinThreshold ||
           report.score <= -tessarine::search::kWinThreshold;
}

void masterMove(benchmark::State& state, const Position& position, std::chrono::milliseconds time) {
    std::uint64_t nodes = 0;
    std::int64_t depth = 0;
    double seconds = 0;
    for (auto _ : state) {
        // A fresh engine each time, made off the clock: its table takes a moment to clear.
        state.PauseTiming();
        auto engine = std::make_unique<tessarine::search::Engine>();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const tessarine::search::SearchReport report = engine->choose(
            position.board, position.toMove, tessarine::board::WinRule::FiveOrMore, {time, 64});
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        nodes += report.nodes;
        depth += report.depth;
        benchmark::DoNotOptimize(report);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["nodes_per_s"] = seconds > 0 ? static_cast<double>(nodes) / seconds : 0;
    state.counters["depth"] = static_cast<double>(depth) /
                              static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
}

// The master's answer in 100 ms to the opponent's reply, after it answered the position and,
// with `ponder`, then searched the position its answer left for a second, as the game does on
// the player's time. The reply is the one a separate engine expects, the same for both runs.
void replyAfterPondering(benchmark::State& state, const Position& position, bool ponder) {
    using tessarine::board::WinRule;
    constexpr std::chrono::milliseconds kMove{100};
    const Side other = tessarine::board::opponent(position.toMove);
    std::int64_t depth = 0;
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<tessarine::search::Engine>();
        Board next = position.board;
        const Move answer =
            engine->choose(next, position.toMove, WinRule::FiveOrMore, {kMove, 64}).move;
        next.setCell(answer.x, answer.y, tessarine::board::markOf(position.toMove));
        const Move reply = tessarine::search::chooseMasterMove(next, other, WinRule::FiveOrMore,
                                                               {std::chrono::hours(1), 6})
                               .move;
        if (ponder) {
            engine->choose(next, other, WinRule::FiveOrMore, {std::chrono::seconds(1), 64});
        }
        next.setCell(reply.x, reply.y, tessarine::board::markOf(other));
        state.ResumeTiming();
        const auto report = engine->choose(next, position.toMove, WinRule::FiveOrMore, {kMove, 64});
        depth += report.depth;
        nodes += report.nodes;
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    const auto iterations = static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
    state.counters["depth"] = static_cast<double>(depth) / iterations;
    state.counters["nodes"] = static_cast<double>(nodes) / iterations;
}

// Every fixed-depth position searched once: the pinned fingerprint, timed.
void fixedDepthSearch(benchmark::State& state) {
    std::uint64_t nodes = 0;
    double seconds = 0;
    for (auto _ : state) {
        for (const auto& position : tessarine::search::testing::fixedDepthPositions()) {
            const auto start = std::chrono::steady_clock::now();
            const auto report = tessarine::search::testing::searchAtFixedDepth(position);
            seconds +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            nodes += report.nodes;
            benchmark::DoNotOptimize(report);
        }
    }
    const auto iterations = static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
    state.counters["nodes"] = static_cast<double>(nodes) / iterations;
    state.counters["nodes_per_s"] = seconds > 0 ? static_cast<double>(nodes) / seconds : 0;
}

// One stone placed and taken back, with every pattern kept up to date.
void incrementalUpdate(benchmark::State& state, const Position& position) {
    tessarine::search::SearchBoard board(position.board, tessarine::board::WinRule::FiveOrMore);
    std::vector<int> cells;
    for (const int index : board.windowCells()) {
        if (board.isEmpty(index) && board.isNearStones(index)) {
            cells.push_back(index);
        }
    }
    std::size_t next = 0;
    for (auto _ : state) {
        board.place(cells[next], static_cast<int>(next % 2));
        board.undo();
        benchmark::DoNotOptimize(board.balance(0));
        next = (next + 1) % cells.size();
    }
}

// The same two changes, each followed by reading every empty cell's patterns from its cells.
void scratchUpdate(benchmark::State& state, const Position& position) {
    const tessarine::search::SearchBoard board(position.board,
                                               tessarine::board::WinRule::FiveOrMore);
    for (auto _ : state) {
        for (int change = 0; change < 2; ++change) {
            for (const int index : board.windowCells()) {
                if (board.isEmpty(index)) {
                    benchmark::DoNotOptimize(board.patternSetFromScratch(index, 0));
                    benchmark::DoNotOptimize(board.patternSetFromScratch(index, 1));
                }
            }
        }
    }
}

[[maybe_unused]] const bool kRegistered = [] {
    benchmark::RegisterBenchmark("BM_MasterFixedDepth/15x15/fingerprint", fixedDepthSearch)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    // The fixed positions, written out rather than played by the engine, so that two versions
    // of the search are timed on the same boards.
    const auto& fixed = tessarine::search::testing::fixedDepthPositions();
    for (std::size_t i = 0; i < fixed.size(); ++i) {
        auto* position = new Position{tessarine::search::testing::boardOf(fixed[i]), Side::X};
        const std::string suffix = "/15x15/fixed_" + std::to_string(i + 1);
        benchmark::RegisterBenchmark(("BM_MasterMove100ms" + suffix).c_str(), masterMove, *position,
                                     std::chrono::milliseconds(100))
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        benchmark::RegisterBenchmark(("BM_MasterMove1s" + suffix).c_str(), masterMove, *position,
                                     std::chrono::milliseconds(1000))
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        for (const bool ponder : {false, true}) {
            benchmark::RegisterBenchmark(
                ((ponder ? "BM_MasterReply_Pondered" : "BM_MasterReply_Cold") + suffix).c_str(),
                replyAfterPondering, *position, ponder)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        }
    }
    for (const int stones : {6, 14, 22}) {
        // The first seed whose position is still open: no side to move with a win it can see at
        // once, which would end the search before it starts.
        auto* position = new Position(makePosition(stones, 1));
        for (unsigned seed = 2; seed < 50 && isDecided(*position); ++seed) {
            *position = makePosition(stones, seed);
        }
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, "/15x15/%d_stones", stones);
        const std::string fast = std::string("BM_PatternUpdate_Incremental") + suffix;
        const std::string plain = std::string("BM_PatternUpdate_Scratch") + suffix;
        benchmark::RegisterBenchmark(fast.c_str(), incrementalUpdate, *position);
        benchmark::RegisterBenchmark(plain.c_str(), scratchUpdate, *position);
        tessarine::bench::comparePair(fast, plain);
    }
    return true;
}();

}  // namespace
