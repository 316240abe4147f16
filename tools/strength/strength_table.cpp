/*
 * Collects the results of self-play games into a three-by-three grid indexed by the level playing
 * X and the level playing O, and renders that grid as fixed-width text. Each `add` call counts one
 * game in its cell, appends the seed of a game stopped at the move cap or ended by an illegal
 * move, and keeps the slowest move seen so far. `report` reads only this accumulated state, so it
 * should follow the `add` calls. It prints tables for X's win share, the capped share (only if
 * some game was capped), the score per pair over both colours and the mean length, then summary
 * lines.
 */
#include "strength/strength_table.h"

#include <iomanip>
#include <sstream>

namespace tessarine::strength {
namespace {

// The row label column is 8 characters wide and each level column 10, so headers and cells line
// up.
constexpr int kLabelWidth = 8;
constexpr int kCellWidth = 10;

// The enum's underlying value serves as the index in both dimensions of `m_tallies`.
std::size_t indexOf(ai::SkillLevel level) {
    return static_cast<std::size_t>(level);
}

// A zero total yields 0.0 instead of dividing by zero; for example, part 3 of whole 4 gives 75.0.
double percent(std::int64_t part, std::int64_t whole) {
    return whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

void writeHeader(std::ostringstream& out, const char* corner) {
    out << std::left << std::setw(kLabelWidth) << corner << std::right;
    for (ai::SkillLevel level : allLevels) {
        out << std::setw(kCellWidth) << levelName(level);
    }
    out << '\n';
}

// A share in percent, or a dash when there were no games to count.
void writeShare(std::ostringstream& out, std::int64_t part, std::int64_t whole) {
    if (whole == 0) {
        out << std::setw(kCellWidth) << "-";
    } else {
        // The number is one character narrower so that, with the '%', the cell stays 10 wide;
        // under the fixed, one-decimal format set in `report`, 75 prints as "     75.0%".
        out << std::setw(kCellWidth - 1) << percent(part, whole) << '%';
    }
}

// Lists at most the first 10 seeds; with 12 seeds, 10 are shown followed by ", ...", and with none
// nothing is written, not even the parentheses.
void writeSeeds(std::ostringstream& out, const std::vector<std::uint32_t>& seeds) {
    constexpr std::size_t kShown = 10;
    for (std::size_t i = 0; i < seeds.size() && i < kShown; ++i) {
        out << (i == 0 ? " (seeds " : ", ") << seeds[i];
    }
    if (seeds.size() > kShown) {
        out << ", ...";
    }
    if (!seeds.empty()) {
        out << ')';
    }
}

}  // namespace

const char* levelName(ai::SkillLevel level) {
    switch (level) {
        case ai::SkillLevel::Easy:
            return "Easy";
        case ai::SkillLevel::Normal:
            return "Normal";
        case ai::SkillLevel::Good:
            return "Good";
        case ai::SkillLevel::Master:
            return "Master";
    }
    // Reached only for a value that matches none of the cases above.
    return "?";
}

// Plies are added whatever the ending, and seeds are appended in the order the games are added.
void StrengthTable::add(Pairing pairing, std::uint32_t seed, const GameResult& result) {
    Tally& tally = m_tallies[indexOf(pairing.x)][indexOf(pairing.o)];
    ++tally.games;
    tally.plies += result.plies;
    switch (result.end) {
        case GameEnd::XWon:
            ++tally.xWins;
            break;
        case GameEnd::OWon:
            ++tally.oWins;
            break;
        case GameEnd::MoveCap:
            ++tally.capped;
            m_cappedSeeds.push_back(seed);
            break;
        case GameEnd::IllegalMove:
            ++tally.illegal;
            m_illegalSeeds.push_back(seed);
            break;
    }
    // The comparison is strict, so among equally slow moves the first one added is kept.
    if (result.slowest.time > m_slowest.time) {
        m_slowest = result.slowest;
        m_slowestPairing = pairing;
        m_slowestSeed = seed;
    }
}

const StrengthTable::Tally& StrengthTable::tally(Pairing pairing) const {
    return m_tallies[indexOf(pairing.x)][indexOf(pairing.o)];
}

std::int32_t StrengthTable::totalGames() const {
    std::int32_t games = 0;
    for (const auto& row : m_tallies) {
        for (const Tally& cell : row) {
            games += cell.games;
        }
    }
    return games;
}

std::string StrengthTable::report() const {
    std::ostringstream out;
    // The fixed, one-decimal format applies to every number that follows until the slowest-move
    // line switches to two decimals.
    out << std::fixed << std::setprecision(1);

    out << "Games won by X, in percent. Row: the level playing X, which always moves first.\n"
           "Column: the level playing O. The rest of each row's games O won, unless counted\n"
           "below as stopped at the move cap.\n";
    writeHeader(out, "X \\ O");
    for (ai::SkillLevel x : allLevels) {
        out << std::left << std::setw(kLabelWidth) << levelName(x) << std::right;
        for (ai::SkillLevel o : allLevels) {
            const Tally& cell = tally({x, o});
            writeShare(out, cell.xWins, cell.games);
        }
        out << '\n';
    }

    // The capped table appears only when at least one game hit the move cap.
    if (!m_cappedSeeds.empty()) {
        out << "\nGames stopped at the move cap, in percent (rows X, columns O as above).\n";
        writeHeader(out, "X \\ O");
        for (ai::SkillLevel x : allLevels) {
            out << std::left << std::setw(kLabelWidth) << levelName(x) << std::right;
            for (ai::SkillLevel o : allLevels) {
                const Tally& cell = tally({x, o});
                writeShare(out, cell.capped, cell.games);
            }
            out << '\n';
        }
    }

    out << "\nScore of the row level against the column level over both colours, in percent\n"
           "of the games between them (as many as X as as O); a level against itself is left "
           "out.\n";
    writeHeader(out, "");
    for (ai::SkillLevel row : allLevels) {
        out << std::left << std::setw(kLabelWidth) << levelName(row) << std::right;
        for (ai::SkillLevel column : allLevels) {
            if (row == column) {
                out << std::setw(kCellWidth) << "-";
                continue;
            }
            // Row wins are its X wins plus its O wins from the mirrored cell; for example, 30 of
            // 100 as X and 20 of 100 as O give 25.0%. Capped and illegal games count in the total
            // but not as wins.
            const Tally& asX = tally({row, column});
            const Tally& asO = tally({column, row});
            writeShare(out, asX.xWins + asO.oWins, asX.games + asO.games);
        }
        out << '\n';
    }

    out << "\nMean game length in plies (rows X, columns O as above); a game stopped at the\n"
           "move cap counts with the cap's length.\n";
    writeHeader(out, "X \\ O");
    std::int64_t allPlies = 0;
    for (ai::SkillLevel x : allLevels) {
        out << std::left << std::setw(kLabelWidth) << levelName(x) << std::right;
        for (ai::SkillLevel o : allLevels) {
            const Tally& cell = tally({x, o});
            // Plies from every cell are summed here for the overall mean printed below.
            allPlies += cell.plies;
            if (cell.games == 0) {
                out << std::setw(kCellWidth) << "-";
            } else {
                out << std::setw(kCellWidth) << static_cast<double>(cell.plies) / cell.games;
            }
        }
        out << '\n';
    }

    const std::int32_t games = totalGames();
    out << "\nGames: " << games << ", mean length "
        << (games == 0 ? 0.0 : static_cast<double>(allPlies) / games) << " plies.\n";
    out << "Stopped at the move cap: " << m_cappedSeeds.size();
    writeSeeds(out, m_cappedSeeds);
    out << ".\nIllegal moves (the computer answered an occupied cell): " << m_illegalSeeds.size();
    writeSeeds(out, m_illegalSeeds);
    out << ".\n";
    // Without any games, `m_slowest` was never set by `add`, so the line is skipped.
    if (games > 0) {
        out << std::setprecision(2)
            << "Slowest move: " << std::chrono::duration<double, std::milli>(m_slowest.time).count()
            << " ms, " << levelName(m_slowestPairing.x) << " (X) against "
            << levelName(m_slowestPairing.o) << " (O), seed " << m_slowestSeed << ", ply "
            << m_slowest.ply << " (that many marks"
            << " on the board), stored board " << m_slowest.boardWidth << " x "
            << m_slowest.boardHeight << " cells.\n";
    }
    return out.str();
}

}  // namespace tessarine::strength
