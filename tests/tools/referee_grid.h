#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pbrain/brain_command.h"

namespace tessarine::pbrain {

// The tests' own referee for games on a bounded board, written apart from the game's victory
// test so that the two cannot share a fault: who holds each cell, and whether a stone just placed
// completes five or more in a row.
class RefereeGrid {
public:
    RefereeGrid(std::int32_t width, std::int32_t height)
        : m_width(width), m_height(height), m_cells(static_cast<std::size_t>(width * height), 0) {}

    bool contains(Coordinate cell) const {
        return cell.x >= 0 && cell.x < m_width && cell.y >= 0 && cell.y < m_height;
    }
    // 0 for an empty cell, otherwise the player number given to place.
    int at(Coordinate cell) const { return m_cells[index(cell)]; }
    bool isEmpty(Coordinate cell) const { return contains(cell) && at(cell) == 0; }
    bool isFull() const { return m_stones == static_cast<std::int32_t>(m_cells.size()); }

    void place(Coordinate cell, int player) {
        m_cells[index(cell)] = player;
        ++m_stones;
    }

    bool makesFive(Coordinate cell) const {
        const int player = at(cell);
        const int steps[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
        for (const auto& step : steps) {
            int run = 1;
            for (int sign : {-1, 1}) {
                Coordinate next{cell.x + sign * step[0], cell.y + sign * step[1]};
                while (contains(next) && at(next) == player) {
                    ++run;
                    next = {next.x + sign * step[0], next.y + sign * step[1]};
                }
            }
            if (run >= 5) {
                return true;
            }
        }
        return false;
    }

    std::vector<Coordinate> emptyCells() const {
        return cellsWhere([](int player) { return player == 0; });
    }
    std::vector<Coordinate> stones() const {
        return cellsWhere([](int player) { return player != 0; });
    }

private:
    template <typename Keep>
    std::vector<Coordinate> cellsWhere(Keep keep) const {
        std::vector<Coordinate> cells;
        for (std::int32_t y = 0; y < m_height; ++y) {
            for (std::int32_t x = 0; x < m_width; ++x) {
                if (keep(at({x, y}))) {
                    cells.push_back({x, y});
                }
            }
        }
        return cells;
    }

    std::size_t index(Coordinate cell) const {
        return static_cast<std::size_t>(cell.y * m_width + cell.x);
    }

    std::int32_t m_width;
    std::int32_t m_height;
    std::vector<int> m_cells;
    std::int32_t m_stones = 0;
};

// A move as the engine writes it: exactly "x,y" in decimal digits, nothing else.
inline std::optional<Coordinate> parseMoveReply(const std::string& reply) {
    const std::size_t comma = reply.find(',');
    if (comma == std::string::npos || comma == 0 || comma + 1 == reply.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < reply.size(); ++i) {
        if (i != comma && (reply[i] < '0' || reply[i] > '9')) {
            return std::nullopt;
        }
    }
    Coordinate cell;
    const char* text = reply.data();
    if (std::from_chars(text, text + comma, cell.x).ec != std::errc{} ||
        std::from_chars(text + comma + 1, text + reply.size(), cell.y).ec != std::errc{}) {
        return std::nullopt;
    }
    return cell;
}

inline std::string cellLine(const char* command, Coordinate cell) {
    return std::string(command) + " " + std::to_string(cell.x) + "," + std::to_string(cell.y);
}

}  // namespace tessarine::pbrain
