/*
 * Runs one computer-against-computer game on a fresh board. Sides alternate by ply, and each move
 * is timed, checked for an occupied cell, placed and tested for a win.
 */
#include "strength/self_play_game.h"

#include "ai/move_choice.h"
#include "ai/random_source.h"
#include "board/board.h"
#include "board/cell_value.h"
#include "board/victory.h"

namespace tessarine::strength {

GameResult playGame(Pairing pairing, std::uint32_t seed, std::int32_t moveCap) {
    board::Board board;
    ai::LcgRandom random(seed);
    ai::GameProgress progress;
    GameResult result;

    for (std::int32_t ply = 0; ply < moveCap; ++ply) {
        const board::Side side = board::sideAtPly(ply);
        const ai::SkillLevel skill = side == board::Side::X ? pairing.x : pairing.o;

        // Only the move choice is timed, not placing the mark or the victory test.
        const auto started = std::chrono::steady_clock::now();
        const board::Move move = ai::chooseComputerMove(board, side, skill, progress, random);
        const auto elapsed = std::chrono::steady_clock::now() - started;
        if (elapsed > result.slowest.time) {
            // The size is taken from the board's stored bounds before this move is placed.
            result.slowest = {std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed), ply,
                              board.maxX() - board.minX() + 1, board.maxY() - board.minY() + 1};
        }

        // The count is set before the legality check, so an illegal move also counts as a ply.
        result.plies = ply + 1;
        if (board.cellAt(move.x, move.y) != board::CellValue::Empty) {
            result.end = GameEnd::IllegalMove;
            return result;
        }
        board.setCell(move.x, move.y, board::markOf(side));
        // The first move is stored once, before movesMade grows, so later plies do not overwrite
        // it.
        if (progress.movesMade == 0) {
            progress.firstMove = move;
        }
        ++progress.movesMade;

        board::VictoryRecord victory;
        if (board::checkVictory(board, side, move, victory)) {
            result.end = side == board::Side::X ? GameEnd::XWon : GameEnd::OWon;
            return result;
        }
    }
    result.end = GameEnd::MoveCap;
    return result;
}

}  // namespace tessarine::strength
