// The board's ring rows against the obvious alternatives: growing to the left without moving
// cells, and the price of reading through the row list compared with a flat copy.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "board/board.h"
#include "ratio_reporter.h"

namespace {

using tessarine::board::Board;
using tessarine::board::CellValue;

constexpr int kRows = 30;
constexpr int kColumnsLeft = 300;

// The plain version of a board that grows to the left: every row is a deque-free vector whose
// cells shift right by one each time a column is added in front.
class ShiftingBoard {
public:
    ShiftingBoard() : m_rows(kRows, std::vector<std::uint8_t>(5)) {}

    void setCell(int x, int y, CellValue value) {
        while (x < m_minX) {
            for (auto& row : m_rows) {
                row.insert(row.begin(), 0);
            }
            --m_minX;
        }
        m_rows[y][x - m_minX] = static_cast<std::uint8_t>(value);
    }

private:
    std::vector<std::vector<std::uint8_t>> m_rows;
    int m_minX = -2;
};

void BM_GrowLeft_Ring(benchmark::State& state) {
    for (auto _ : state) {
        Board board;
        for (int x = -3; x > -kColumnsLeft; --x) {
            board.setCell(x, kRows - 3, CellValue::X);
        }
        benchmark::DoNotOptimize(board.minX());
    }
}
BENCHMARK(BM_GrowLeft_Ring);

void BM_GrowLeft_Shifting(benchmark::State& state) {
    for (auto _ : state) {
        ShiftingBoard board;
        for (int x = -3; x > -kColumnsLeft; --x) {
            board.setCell(x, kRows - 3, CellValue::X);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_GrowLeft_Shifting);

// A board spread over 100 by 100 cells, read cell by cell.
Board spreadBoard() {
    Board board;
    for (int i = 0; i < 400; ++i) {
        board.setCell((i * 37) % 100 - 50, (i * 53) % 100 - 50,
                      i % 2 == 0 ? CellValue::X : CellValue::O);
    }
    return board;
}

void BM_ScanFlatCopy(benchmark::State& state) {
    const Board board = spreadBoard();
    const int width = board.maxX() - board.minX() + 1;
    std::vector<std::uint8_t> flat;
    for (int y = board.minY(); y <= board.maxY(); ++y) {
        for (int x = board.minX(); x <= board.maxX(); ++x) {
            flat.push_back(static_cast<std::uint8_t>(board.cellAt(x, y)));
        }
    }
    for (auto _ : state) {
        int marks = 0;
        for (int y = board.minY(); y <= board.maxY(); ++y) {
            for (int x = board.minX(); x <= board.maxX(); ++x) {
                marks += flat[(y - board.minY()) * width + (x - board.minX())] != 0;
            }
        }
        benchmark::DoNotOptimize(marks);
    }
}
BENCHMARK(BM_ScanFlatCopy);

void BM_ScanCellAt(benchmark::State& state) {
    const Board board = spreadBoard();
    for (auto _ : state) {
        int marks = 0;
        for (int y = board.minY(); y <= board.maxY(); ++y) {
            for (int x = board.minX(); x <= board.maxX(); ++x) {
                marks += board.cellAt(x, y) != CellValue::Empty;
            }
        }
        benchmark::DoNotOptimize(marks);
    }
}
BENCHMARK(BM_ScanCellAt);

[[maybe_unused]] const bool kPairs = [] {
    tessarine::bench::comparePair("BM_GrowLeft_Ring", "BM_GrowLeft_Shifting");
    tessarine::bench::comparePair("BM_ScanFlatCopy", "BM_ScanCellAt");
    return true;
}();

}  // namespace
