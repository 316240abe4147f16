#include "board/victory.h"

namespace tessarine::board {

namespace {

constexpr int kRunCap = 5;

// Counts `side`'s marks from the neighbour of (x, y) onward in direction (dx, dy), at most
// `limit` of them.
std::int64_t countMarks(const Board& board, Move from, AxisStep step, Side side,
                        std::int64_t limit) {
    const CellValue mark = markOf(side);
    std::int32_t x = from.x;
    std::int32_t y = from.y;
    std::int64_t count = 0;
    while (count < limit) {
        // Wrapping arithmetic: a walk that left the 32-bit plane has long left the board.
        x = static_cast<std::int32_t>(static_cast<std::uint32_t>(x) +
                                      static_cast<std::uint32_t>(step.dx));
        y = static_cast<std::int32_t>(static_cast<std::uint32_t>(y) +
                                      static_cast<std::uint32_t>(step.dy));
        if (board.cellAt(x, y) != mark) {
            break;
        }
        ++count;
    }
    return count;
}

AxisStep reversed(AxisStep step) {
    return {-step.dx, -step.dy};
}

}  // namespace

int neighbourRun(const Board& board, std::int32_t x, std::int32_t y, Side side) {
    int best = 0;
    for (const AxisStep& step : axisSteps) {
        int run = static_cast<int>(countMarks(board, {x, y}, step, side, kRunCap));
        if (run < kRunCap) {
            run += static_cast<int>(countMarks(board, {x, y}, reversed(step), side, kRunCap - run));
        }
        if (run >= kRunCap) {
            return kRunCap;
        }
        best = run > best ? run : best;
    }
    return best;
}

bool checkVictory(const Board& board, Side side, Move move, VictoryRecord& record) {
    if (neighbourRun(board, move.x, move.y, side) < winLength - 1) {
        return false;
    }
    // No line can be longer than the stored rectangle is wide plus high; the bound only matters
    // for a board whose outside value is a side's mark, where the walk would never end.
    const std::int64_t unlimited =
        std::int64_t{board.maxX()} - board.minX() + std::int64_t{board.maxY()} - board.minY() + 2;
    for (int axis = 0; axis < static_cast<int>(axisSteps.size()); ++axis) {
        const AxisStep step = axisSteps[axis];
        const std::int64_t forward = countMarks(board, move, step, side, unlimited);
        const std::int64_t backward = countMarks(board, move, reversed(step), side, unlimited);
        const std::int64_t length = 1 + forward + backward;
        if (length >= winLength) {
            record.winner = static_cast<std::uint8_t>(side);
            record.lineStart = {static_cast<std::int32_t>(move.x - backward * step.dx),
                                static_cast<std::int32_t>(move.y - backward * step.dy)};
            record.lineAxis = axis;
            record.lineLength = static_cast<int>(length);
            return true;
        }
    }
    return false;
}

bool isVictoryCell(const Board& board, const VictoryRecord& record, std::int32_t x,
                   std::int32_t y) {
    if (!record.hasWinner() || board.cellAt(x, y) != static_cast<CellValue>(record.winner)) {
        return false;
    }
    const AxisStep step = axisSteps[record.lineAxis & 3];
    const std::int64_t offsetX = std::int64_t{x} - record.lineStart.x;
    const std::int64_t offsetY = std::int64_t{y} - record.lineStart.y;
    // k steps along the axis reach (x, y) exactly when both offsets equal k times the step.
    const std::int64_t k = step.dx != 0 ? offsetX * step.dx : offsetY * step.dy;
    return k >= 0 && k < record.lineLength && offsetX == k * step.dx && offsetY == k * step.dy;
}

}  // namespace tessarine::board
