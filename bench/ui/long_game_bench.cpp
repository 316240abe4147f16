// Whether a long game between two computers slows down as the marks pile up: the time from one
// move to the next through the whole program (the computer's thread, the field's and the map's
// pictures, the window's paint), Easy against Easy: with no placing animation, so that nothing
// but the work paces the moves, and at the default speed a player sees. The first moves are the
// baseline the late ones are held against.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "bench_program.h"
#include "skin/skin_load.h"

namespace {

using tessarine::game::PlayerKind;

// Easy against Easy defends for hundreds of moves; the board then spans tens of cells each way.
constexpr int kMarks = 300;
constexpr int kEarlyFrom = 10;
constexpr int kEarlyTo = 60;
constexpr int kLateFrom = 250;

// The milliseconds at which the game held 0, 1, ... marks, as far as it went.
std::vector<double> playLongGame(const char* skinName, std::uint8_t animationSpeed) {
    tessarine::game::SessionSetup setup;
    setup.playerKinds = {PlayerKind::Computer, PlayerKind::Computer};
    setup.options.animationSpeed = animationSpeed;
    tessarine::bench::BenchProgram program(skinName, setup);
    tessarine::app::GameCore& game = program.game;
    program.show();

    std::vector<double> reached;
    QElapsedTimer clock;
    QEventLoop loop;
    // The benchmark is the program's driver here, so it may spin the loop it measures.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const tessarine::game::GameSession& session = game.session();
        while (static_cast<int>(reached.size()) <= session.moves().top()) {
            reached.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        }
        if (session.moves().top() >= kMarks ||
            (session.moves().top() > 0 && session.state() != tessarine::game::GameState::Playing)) {
            loop.quit();
        }
    });
    clock.start();
    game.start();
    // Two computers wait for New, as at a player's start-up.
    game.postCommand(tessarine::game::Command::NewGame);
    watch.start(1);
    loop.exec();
    return reached;
}

void longComputerGame(benchmark::State& state, const char* skinName, std::uint8_t animationSpeed) {
    if (!std::filesystem::exists(tessarine::skin::skinArchivePath(TESSARINE_ASSET_DIR, skinName))) {
        state.SkipWithError("the generated skins are not built");
        return;
    }
    double early = 0;
    double late = 0;
    int games = 0;
    for (auto _ : state) {
        const std::vector<double> at = playLongGame(skinName, animationSpeed);
        if (static_cast<int>(at.size()) <= kMarks) {
            state.SkipWithError("a game ended before it was long; run again");
            return;
        }
        early += (at[kEarlyTo] - at[kEarlyFrom]) / (kEarlyTo - kEarlyFrom);
        late += (at[kMarks] - at[kLateFrom]) / (kMarks - kLateFrom);
        ++games;
    }
    state.counters["early_ms_per_move"] = early / games;
    state.counters["late_ms_per_move"] = late / games;
    // Flat is 1: the late moves, after 250 marks, against the early ones.
    state.counters["late_to_early"] = late / early;
}

BENCHMARK_CAPTURE(longComputerGame, NoAnimation, "MainSkin", 0)
    ->Unit(benchmark::kSecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(longComputerGame, FastAnimation, "MainSkin", 1)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
