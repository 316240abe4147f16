/*
 * Drives the real game windows through their file dialogs. A game against the computer is saved as
 * a record, opened again and walked with Undo and Redo. A faulty record is reported by its line
 * while the game on the board stays. SetUp waits for a game in play. chooseFile runs a command,
 * waits for the named dialog and accepts a chosen path. Each test then waits on the session for
 * the outcome, because the dialogs and the computer's reply finish later than the command that
 * started them.
 */
#include "records/qt/record_files.h"

#include <gtest/gtest.h>

#include "wait_until.h"

#include <unistd.h>
#include <QFileDialog>
#include <QMessageBox>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/qt/game_windows.h"
#include "records/psq_writer.h"
#include "skin/skin_load.h"

namespace tessarine::records {
namespace {

using board::Move;
using game::Command;

// Reads the whole file as raw bytes, so it can be compared byte for byte with the writer's text.
std::string fileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The program's windows on the default skin, X played here and O by the computer, with a
// folder of its own for the records.
class RecordFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test is skipped rather than failed when the skin archive is absent from the asset
        // folder.
        if (!std::filesystem::exists(skin::skinArchivePath(TESSARINE_ASSET_DIR, "MainSkin"))) {
            GTEST_SKIP() << "the generated skins are not built";
        }
        ASSERT_EQ(skin::SkinLoad(skin, "MainSkin", TESSARINE_ASSET_DIR),
                  skin::SkinLoadResult::Loaded);
        std::filesystem::create_directories(folder);
        windows = std::make_unique<game::GameWindows>(
            skin, board, std::vector<std::filesystem::path>{TESSARINE_ASSET_DIR},
            game::SessionSetup{}, nullptr, nullptr, nullptr, folder / "HiScore.dat");
        windows->open();
        WAIT_EQ(session().state(), game::GameState::Playing);
    }
    void TearDown() override {
        // The windows are released before the folder they write into is removed and before the
        // skin they were built with is unloaded.
        windows.reset();
        std::filesystem::remove_all(folder);
        skin::SkinUnload(skin);
    }

    game::GameSession& session() { return windows->game().session(); }

    // The dialog a command opened, once it shows.
    QFileDialog* dialogNamed(const char* name) {
        QFileDialog* dialog = nullptr;
        // Polls for up to 5000 ms, scaled by test_time, for a child file dialog with this object
        // name that is also visible. On timeout the failure message names the dialog and nullptr
        // comes back.
        const bool shown = QTest::qWaitFor(
            [&] {
                dialog = windows->mainWindow().findChild<QFileDialog*>(QString::fromLatin1(name));
                return dialog != nullptr && dialog->isVisible();
            },
            test_time::scaledMs(5000));
        EXPECT_TRUE(shown) << name;
        return shown ? dialog : nullptr;
    }

    // Gives a command that opens a file dialog and chooses `file` in it.
    void chooseFile(Command command, const char* dialogName, const std::filesystem::path& file) {
        windows->game().runCommand(command);
        QFileDialog* dialog = dialogNamed(dialogName);
        // ASSERT_NE returns only from this helper; the calling test keeps running.
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        dialog->selectFile(QString::fromStdString(file.string()));
        // Through QDialog, where accept() is public; the file dialog's own runs.
        static_cast<QDialog*>(dialog)->accept();
    }

    skin::LoadedSkin skin;
    board::Board board;
    // The process id in the name gives each test process its own folder, and TearDown removes only
    // that one.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("tessarine-records-" + std::to_string(::getpid()));
    std::unique_ptr<game::GameWindows> windows;
};

TEST_F(RecordFilesTest, AGameAgainstTheComputerIsSavedAndOpenedAgain) {
    session().clickCell({0, 0});
    // top() reaches 2 once both the click and the computer's reply are on the stack.
    WAIT_EQ(session().moves().top(), 2);
    const Move reply = session().moves().at(1);
    // X's second move goes to (1,1) unless the reply already took it, and then to (-1,-1), so the
    // game never depends on where the computer answered.
    const Move second = reply == Move{1, 1} ? Move{-1, -1} : Move{1, 1};
    session().clickCell(second);
    WAIT_EQ(session().moves().top(), 4);
    const std::vector<Move> played = session().recordedMoves();

    const std::filesystem::path records = folder / "records";
    std::filesystem::create_directories(records);
    const std::filesystem::path file = records / "game";
    // The suffix comes with the dialog.
    chooseFile(Command::SaveGame, kSaveRecordDialogName, file);
    WAIT_UNTIL(std::filesystem::exists(records / "game.psq"));
    EXPECT_EQ(fileText(records / "game.psq"), *writePsq(played).text);
    // Written whole in one step: no temporary file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(records), {}), 1);

    windows->game().runCommand(Command::NewGame);
    // Opening waits until the new game's reset has finished, so the open command meets an empty
    // game.
    WAIT_UNTIL(!session().resetPending());
    ASSERT_TRUE(session().recordedMoves().empty());
    chooseFile(Command::OpenGame, kOpenRecordDialogName, records / "game.psq");
    WAIT_EQ(session().recordedMoves(), played);
    // After opening, O is human, so nothing answers the record's fourth move and the board holds
    // exactly the four recorded moves.
    EXPECT_EQ(session().playerKind(board::Side::O), game::PlayerKind::Human);
    for (std::size_t i = 0; i < played.size(); ++i) {
        // Even plies carry X's mark and odd plies O's, since X moves first.
        EXPECT_EQ(board.cellAt(played[i].x, played[i].y),
                  board::markOf(board::sideAtPly(static_cast<int>(i))));
    }

    // One Undo takes back played[3], O's move at ply 3, leaving top at 3.
    windows->game().runCommand(Command::Undo);
    EXPECT_EQ(session().moves().top(), 3);
    EXPECT_EQ(board.cellAt(played[3].x, played[3].y), board::CellValue::Empty);
    windows->game().runCommand(Command::Redo);
    EXPECT_EQ(session().recordedMoves(), played);
}

TEST_F(RecordFilesTest, ABadRecordIsToldByItsLineAndTheGameStays) {
    session().clickCell({0, 0});
    WAIT_EQ(session().moves().top(), 2);
    const std::vector<Move> before = session().recordedMoves();

    const std::filesystem::path file = folder / "bad.psq";
    // The second move sits on the file's third line, and that line number is the one the message
    // must name.
    std::ofstream(file) << "Piskvorky 20x20, 0:0, 0\n10,10,0\n30,10,0\n-1\n";
    chooseFile(Command::OpenGame, kOpenRecordDialogName, file);

    QMessageBox* box = nullptr;
    WAIT_UNTIL((box = windows->mainWindow().findChild<QMessageBox*>(
                    QString::fromLatin1(kRecordMessageName))) != nullptr &&
               box->isVisible());
    EXPECT_TRUE(box->text().contains(QStringLiteral("line 3: the move 30,10 lies outside")))
        << box->text().toStdString();
    // The refused record leaves both the moves and the computer opponent as they were.
    EXPECT_EQ(session().recordedMoves(), before);
    EXPECT_EQ(session().playerKind(board::Side::O), game::PlayerKind::Computer);
    box->close();
}

}  // namespace
}  // namespace tessarine::records
