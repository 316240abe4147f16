#pragma once

#include <array>
#include <cstdint>

#include "board/board.h"
#include "board/cell_value.h"
#include "board/move.h"

namespace tessarine::board {

struct AxisStep {
    std::int32_t dx;
    std::int32_t dy;
};

// The four line directions, in the order every caller walks them: horizontal, diagonal rising
// to the right, vertical, diagonal rising to the left.
inline constexpr std::array<AxisStep, 4> axisSteps{{{1, 0}, {1, 1}, {0, 1}, {-1, 1}}};

// The length of line that wins. Longer lines win too.
inline constexpr int winLength = 5;

// The winning line of the current game, kept for drawing. `winner` is 0 while nobody has won.
struct VictoryRecord {
    std::uint8_t winner = 0;  // a Side value, or 0
    Move lineStart;           // the end reached by stepping backward along the axis
    int lineAxis = 0;         // index into axisSteps
    int lineLength = 0;       // every mark of the line, at least winLength

    bool hasWinner() const { return winner != 0; }
};

// The longest run of `side`'s marks adjoining (x, y) along one axis, both directions together,
// capped at 5. The cell (x, y) itself is not read.
int neighbourRun(const Board& board, std::int32_t x, std::int32_t y, Side side);

// Whether the mark of `side` just written at `move` completes a line of winLength. On a win the
// record is filled with the first axis (in axisSteps order) that holds such a line; otherwise
// the record is left as it was.
bool checkVictory(const Board& board, Side side, Move move, VictoryRecord& record);

// Whether (x, y) lies on the recorded winning line and still holds the winner's mark.
bool isVictoryCell(const Board& board, const VictoryRecord& record, std::int32_t x, std::int32_t y);

}  // namespace tessarine::board
