// The computer's move on positions of growing spread, fast player against the plain one that
// reads every cell through Board::cellAt, at each level. Positions hold no completing cell, so
// every move runs the whole search.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>

#include "ai/move_choice.h"
#include "board/board.h"
#include "ratio_reporter.h"
#include "reference_ai.h"

namespace {

using tessarine::ai::GameProgress;
using tessarine::ai::LcgRandom;
using tessarine::ai::SkillLevel;
using tessarine::board::Board;
using tessarine::board::CellValue;
using tessarine::board::Move;
using tessarine::board::Side;

// One benchmark input: the marks plus the progress record that the move choosers read alongside
// the board.
struct Position {
    Board board;
    GameProgress progress;
};

// Clustered marks over a square of `spread` cells, skipping any mark that would leave a side one
// move from five.
Position makePosition(int spread, int marks, unsigned seed) {
    std::mt19937 random(seed);
    // Coordinates run from -spread/2 to (spread-1)/2. For spread 40 that is -20..19, and for
    // spread 15 it is -7..7.
    std::uniform_int_distribution<int> coordinate(-spread / 2, (spread - 1) / 2);
    std::uniform_int_distribution<int> nearby(-2, 2);
    std::uniform_int_distribution<int> percent(0, 99);
    Position p;
    Move last{0, 0};
    while (p.progress.movesMade < marks) {
        // Half the draws land within two cells of the last accepted mark, which clusters the
        // marks. Such a draw can fall outside the square and is then rejected below.
        Move m = percent(random) < 50 ? Move{last.x + nearby(random), last.y + nearby(random)}
                                      : Move{coordinate(random), coordinate(random)};
        if (std::abs(m.x) > spread / 2 || std::abs(m.y) > spread / 2 ||
            p.board.cellAt(m.x, m.y) != CellValue::Empty) {
            continue;
        }
        // Sides alternate by count: an even number of marks so far means X places the next one.
        const Side side = p.progress.movesMade % 2 == 0 ? Side::X : Side::O;
        p.board.setCell(m.x, m.y, tessarine::board::markOf(side));
        // A mark that gives either side a completing cell is taken back and drawn again, which
        // keeps every move in a full search.
        if (tessarine::ai::findCompletingCell(p.board, Side::X) ||
            tessarine::ai::findCompletingCell(p.board, Side::O)) {
            p.board.setCell(m.x, m.y, CellValue::Empty);
            continue;
        }
        // The post-increment means only the very first accepted mark is stored as firstMove.
        if (p.progress.movesMade++ == 0) {
            p.progress.firstMove = m;
        }
        last = m;
    }
    return p;
}

// Master shares the "Good" label, but only Easy, Normal and Good are registered below.
const char* levelName(SkillLevel skill) {
    switch (skill) {
        case SkillLevel::Easy:
            return "Easy";
        case SkillLevel::Normal:
            return "Normal";
        case SkillLevel::Good:
        case SkillLevel::Master:
            break;
    }
    return "Good";
}

template <bool kFast>
void chooseMove(benchmark::State& state, const Position& position, SkillLevel skill) {
    // One generator, seeded 1, serves every iteration of a run, so repeated runs draw the same
    // sequence.
    LcgRandom random(1);
    const Side side = position.progress.movesMade % 2 == 0 ? Side::X : Side::O;
    for (auto _ : state) {
        Move m = kFast ? tessarine::ai::chooseComputerMove(position.board, side, skill,
                                                           position.progress, random)
                       : tessarine::reference::chooseComputerMove(position.board, side, skill,
                                                                  position.progress, random);
        benchmark::DoNotOptimize(m);
    }
    // Reports the number of marks with each result, so spreads can be told apart in the output.
    state.counters["marks"] = position.progress.movesMade;
}

// Runs during static initialisation, so the benchmarks exist before the benchmark library lists
// them.
[[maybe_unused]] const bool kRegistered = [] {
    struct Spread {
        int size;
        int marks;
    };
    static const Spread spreads[] = {{15, 40}, {40, 120}, {100, 400}};
    for (const Spread& s : spreads) {
        // Each position is built once per spread with seed 42 and shared by all three levels and
        // both players, so each pair searches identical marks.
        const auto* position = new Position(makePosition(s.size, s.marks, 42));
        for (SkillLevel skill : {SkillLevel::Easy, SkillLevel::Normal, SkillLevel::Good}) {
            char suffix[64];
            // Yields names such as "/15x15/Easy" and "/100x100/Good".
            std::snprintf(suffix, sizeof suffix, "/%dx%d/%s", s.size, s.size, levelName(skill));
            const std::string fast = std::string("BM_ChooseMove_Fast") + suffix;
            const std::string plain = std::string("BM_ChooseMove_Plain") + suffix;
            benchmark::RegisterBenchmark(fast.c_str(), chooseMove<true>, *position, skill)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(plain.c_str(), chooseMove<false>, *position, skill)
                ->Unit(benchmark::kMillisecond);
            tessarine::bench::comparePair(fast, plain);
        }
    }
    return true;
}();

}  // namespace
