#pragma once

#include <atomic>
#include <chrono>
#include <memory>

#include "ai/move_choice.h"
#include "ai/random_source.h"
#include "board/board.h"
#include "board/cell_value.h"
#include "board/move.h"
#include "vocabulary/skill_level.h"

namespace tessarine::search {
class Engine;
}

namespace tessarine::game {

// A position the computer is to move in, and how strong and how long it may play.
struct ComputerPosition {
    board::Board board;
    board::Side side = board::Side::X;
    ai::SkillLevel skill = ai::SkillLevel::Easy;
    ai::GameProgress progress;
    std::chrono::milliseconds masterTime{1000};  // the Master's time for the move
};

// The computer's move at the chosen strength. Easy, Normal and Good answer in milliseconds; the
// Master is the search engine, given its time for the move. Its engine, with a transposition
// table of tens of megabytes, is made on the first Master move and kept for the next, so that
// it remembers what it searched; making it is taken from that move's time. One chooser serves
// one thread.
class ComputerChooser {
public:
    explicit ComputerChooser(ai::RandomSource& random);
    ~ComputerChooser();

    ComputerChooser(const ComputerChooser&) = delete;
    ComputerChooser& operator=(const ComputerChooser&) = delete;

    // `abandon`, when given and set from another thread, ends a Master search at once with the
    // best move found so far.
    board::Move choose(const ComputerPosition& position,
                       const std::atomic<bool>* abandon = nullptr);

    // Thinks on the opponent's time after the Master answered `answer` in `position`: searches
    // the position that answer leaves, the opponent to move, so that the engine's table holds
    // the replies when the next request comes. Runs until `abandon` is set or for at most ten
    // times the Master's time (five minutes at most), so that a player who walks away does not
    // leave the computer busy. Does nothing at the other levels.
    void ponder(const ComputerPosition& position, board::Move answer,
                const std::atomic<bool>* abandon);

private:
    board::Move masterMove(const ComputerPosition& position, const std::atomic<bool>* abandon);

    ai::RandomSource& m_random;
    std::unique_ptr<search::Engine> m_master;
};

}  // namespace tessarine::game
