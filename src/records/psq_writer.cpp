#include "records/psq_writer.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "vocabulary/shown_text.h"

namespace tessarine::records {

namespace {

// The file's index of the first cell of `extent` cells centred on a board of `size` cells.
std::int32_t centredStart(std::int32_t size, std::int64_t extent) {
    return static_cast<std::int32_t>(1 + (size - extent) / 2);
}

}  // namespace

std::optional<PsqPlacement> placeOnPsqBoard(std::span<const board::Move> moves) {
    PsqPlacement placement;
    placement.board = {kSmallestWrittenBoard, kSmallestWrittenBoard};
    if (moves.empty()) {
        placement.columnOfX0 = placement.board.middleColumn();
        placement.rowOfY0 = placement.board.middleRow();
        return placement;
    }
    std::int32_t minX = moves.front().x;
    std::int32_t maxX = minX;
    std::int32_t minY = moves.front().y;
    std::int32_t maxY = minY;
    for (const board::Move& m : moves) {
        minX = std::min(minX, m.x);
        maxX = std::max(maxX, m.x);
        minY = std::min(minY, m.y);
        maxY = std::max(maxY, m.y);
    }
    // 64 bits: the moves may lie anywhere in the 32-bit plane.
    const std::int64_t width = std::int64_t{maxX} - minX + 1;
    const std::int64_t height = std::int64_t{maxY} - minY + 1;
    const std::int64_t needed = std::max(width, height) + 2 * kWrittenMargin;
    if (needed > kLargestWrittenBoard) {
        return std::nullopt;
    }
    const auto size =
        static_cast<std::int32_t>(std::max<std::int64_t>(kSmallestWrittenBoard, needed));
    placement.board = {size, size};

    const std::int64_t low = 1 + kWrittenMargin;
    const std::int64_t high = size - kWrittenMargin;
    const std::int32_t middle = placement.board.middleColumn();
    const bool originFits =
        middle + std::int64_t{minX} >= low && middle + std::int64_t{maxX} <= high &&
        middle - std::int64_t{maxY} >= low && middle - std::int64_t{minY} <= high;
    if (originFits) {
        placement.columnOfX0 = middle;
        placement.rowOfY0 = middle;
    } else {
        const std::int64_t column = centredStart(size, width) - std::int64_t{minX};
        const std::int64_t row = centredStart(size, height) + std::int64_t{maxY};
        // A game far out at the edge of the plane cannot be shifted in 32 bits.
        if (column < INT32_MIN || column > INT32_MAX || row < INT32_MIN || row > INT32_MAX) {
            return std::nullopt;
        }
        placement.columnOfX0 = static_cast<std::int32_t>(column);
        placement.rowOfY0 = static_cast<std::int32_t>(row);
    }
    return placement;
}

PsqWriteResult writePsq(std::span<const board::Move> moves) {
    const std::optional<PsqPlacement> placement = placeOnPsqBoard(moves);
    if (!placement) {
        return {std::nullopt,
                fillText(shownText(SHOWN_TEXT("Tessarine",
                                              "The game spreads over more than %1 cells in one "
                                              "direction; a record holds at most a %2x%2 board.")),
                         {std::to_string(kLargestWrittenBoard - 2 * kWrittenMargin),
                          std::to_string(kLargestWrittenBoard)})};
    }
    const std::string size = std::to_string(placement->board.width);
    // "0:0": both players human, so that a manager opening the record shows the game and starts
    // no engine of its own; the last field 0 says that the first player moved first.
    std::string text = "Piskvorky " + size + "x" + size + ", 0:0, 0\n";
    for (const board::Move& m : moves) {
        const PsqCell cell = placement->cellOf(m);
        text += std::to_string(cell.column) + "," + std::to_string(cell.row) + ",0\n";
    }
    text += "-1\n";
    return {std::move(text), {}};
}

}  // namespace tessarine::records
