/*
 * Checks the game commands' handling of records against a fake host. Saving hands the writer's
 * text to the host, or logs the writer's problem. Opening asks the host for a file, and loading
 * record text replaces the game. A faulty record is logged with its line and leaves the board and
 * the players alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/psq_reader.h"
#include "records/psq_writer.h"
#include "ui/field_fixture.h"
#include "vocabulary/commands.h"

namespace tessarine::ui {
namespace {

using board::Move;
using game::Command;
using testing::FieldFixture;

TEST(RecordCommands, SaveHandsTheGameOnTheBoardToTheWindows) {
    FieldFixture f(0, game::PlayerKind::Human);
    f.click({0, 0});
    f.click({3, -2});
    f.runFrames();
    // The saved text must equal what writePsq makes of the two clicked moves, in play order.
    f.commands->run(Command::SaveGame);
    ASSERT_EQ(f.host.savedRecords.size(), 1u);
    EXPECT_EQ(f.host.savedRecords[0], *records::writePsq(std::vector<Move>{{0, 0}, {3, -2}}).text);
}

TEST(RecordCommands, AGameTooWideToSaveIsToldAndNotSaved) {
    FieldFixture f(0, game::PlayerKind::Human);
    f.session->clickCell({0, 0});
    // The cell {200,0} is too far from {0,0} for the writer, so the log must hold the fixed prefix
    // followed by the writer's own problem text.
    f.session->clickCell({200, 0});
    f.commands->run(Command::SaveGame);
    EXPECT_TRUE(f.host.savedRecords.empty());
    EXPECT_TRUE(f.host.logged("record problem The game cannot be saved. " +
                              records::writePsq(std::vector<Move>{{0, 0}, {200, 0}}).problem));
}

TEST(RecordCommands, AnOpenedRecordReplacesTheGame) {
    FieldFixture f(1, game::PlayerKind::Computer);
    f.click({4, 4});
    f.commands->run(Command::OpenGame);
    EXPECT_TRUE(f.host.logged("open record"));

    f.host.log.clear();
    // Traced through the expected moves: file cell 10,10 becomes {0,0}, 11,10 becomes {1,0} and
    // 12,12 becomes {2,-2`}`, so x is shifted by 10 and y is shifted by 10 and inverted.
    f.commands->loadRecord("Piskvorky 20x20, 0:0, 0\n10,10,0\n11,10,0\n12,12,0\n-1\n");
    const std::vector<Move> expected = {{0, 0}, {1, 0}, {2, -2}};
    EXPECT_EQ(f.session->recordedMoves(), expected);
    // The X placed at {4,4} before loading is gone.
    EXPECT_EQ(f.board.cellAt(4, 4), board::CellValue::Empty);
    // The buttons show the two people who play it now.
    EXPECT_TRUE(f.host.logged("press " + std::to_string(game::commandNumber(Command::OHuman))));
    f.runFrames();
    // With three moves made and both players human, X is to move and the turn is local.
    EXPECT_EQ(f.session->isLocalTurn(), true);
}

TEST(RecordCommands, ABadRecordIsToldByItsLineAndChangesNothing) {
    FieldFixture f(0, game::PlayerKind::Computer);
    f.click({4, 4});
    f.host.log.clear();
    f.commands->loadRecord("Piskvorky 20x20, 0:0, 0\n10,10,0\n10,10,0\n");
    EXPECT_TRUE(f.host.logged(
        "record problem The game record cannot be opened.\nline 3: the cell 10,10 was already "
        "played on line 2"));
    EXPECT_EQ(f.board.cellAt(4, 4), board::CellValue::X);
    EXPECT_EQ(f.session->playerKind(board::Side::O), game::PlayerKind::Computer);
}

}  // namespace
}  // namespace tessarine::ui
