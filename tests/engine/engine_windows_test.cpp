// Engines playing in the real windows: the game's own engine and a scripted one that misbehaves.
// Every wait runs the event loop; a call into the game returns before any engine has answered.

#include <gtest/gtest.h>

#include "helper_processes.h"
#include "wait_until.h"

#include <unistd.h>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/qt/game_windows.h"
#include "records/psq_reader.h"
#include "records/qt/record_files.h"
#include "skin/skin_load.h"

namespace tessarine::engine {
namespace {

using board::CellValue;
using board::Move;
using board::Side;
using game::Command;
using game::GameState;
using game::PlayerKind;

std::string fakeEngine(const std::string& mode) {
    return std::string(FAKE_ENGINE_DIR) + "/fake_engine-" + mode;
}

// The scripted engines are Python programs, which a busy machine can take seconds to start.
constexpr int kEngineStartMs = 30000;

class EngineWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        AboutProbe::setAllowance(std::chrono::milliseconds(test_time::scaledMs(kEngineStartMs)));
    }
    void TearDown() override { close(); }

    // The game's windows with these engine settings; false when the skins are not built.
    bool open(settings::EngineSettings chosen, game::SessionSetup setup = {}) {
        if (!std::filesystem::exists(skin::skinArchivePath(TESSARINE_ASSET_DIR, "MainSkin"))) {
            return false;
        }
        EXPECT_EQ(skin::SkinLoad(skin, "MainSkin", TESSARINE_ASSET_DIR),
                  skin::SkinLoadResult::Loaded);
        engines = chosen;
        windows = std::make_unique<game::GameWindows>(
            skin, board, std::vector<std::filesystem::path>{TESSARINE_ASSET_DIR}, setup, &sounds,
            &optionsPage, nullptr, champions, nullptr, net::kNetPort, &engines);
        windows->open();
        return true;
    }
    void close() {
        windows.reset();
        std::filesystem::remove(champions);
        skin::SkinUnload(skin);
        board = board::Board{};
    }

    game::GameSession& session() { return windows->game().session(); }
    std::int32_t top() { return session().moves().top(); }

    // The board holds the game's moves, each with its side's mark, and nothing else.
    void expectBoardIsTheGame() {
        const std::int32_t played =
            top() +
            (session().state() == GameState::XWon || session().state() == GameState::OWon ? 1 : 0);
        for (std::int32_t i = 0; i < played; ++i) {
            const Move m = session().moves().at(i);
            EXPECT_EQ(board.cellAt(m.x, m.y), board::markOf(board::sideAtPly(i)))
                << "move " << i << " at " << m.x << "," << m.y;
        }
        std::int32_t marks = 0;
        for (std::int32_t y = board.minY(); y <= board.maxY(); ++y) {
            for (std::int32_t x = board.minX(); x <= board.maxX(); ++x) {
                marks += board.cellAt(x, y) != CellValue::Empty ? 1 : 0;
            }
        }
        EXPECT_EQ(marks, played);
    }

    // Gives a command that opens a file dialog and chooses `file` in it, as a player would.
    void chooseFile(Command command, const char* dialogName, const std::filesystem::path& file) {
        windows->game().runCommand(command);
        QFileDialog* dialog = nullptr;
        WAIT_UNTIL((dialog = windows->mainWindow().findChild<QFileDialog*>(
                        QString::fromLatin1(dialogName))) != nullptr &&
                   dialog->isVisible());
        dialog->selectFile(QString::fromStdString(file.string()));
        // Through QDialog, where accept() is public; the file dialog's own runs.
        static_cast<QDialog*>(dialog)->accept();
    }

    // X plays at `cell`, or the nearest empty cell to its right; the call returns at once.
    void humanPlays(Move cell) {
        while (board.cellAt(cell.x, cell.y) != CellValue::Empty) {
            ++cell.x;
        }
        const std::int32_t before = top();
        session().clickCell(cell);
        ASSERT_EQ(top(), before + 1);
    }

    skin::LoadedSkin skin;
    board::Board board;
    settings::SoundSwitches sounds;
    settings::EngineSettings engines;
    int optionsPage = 0;
    std::filesystem::path champions =
        std::filesystem::temp_directory_path() /
        ("tessarine-engine-champions-" + std::to_string(::getpid()) + ".dat");
    std::unique_ptr<game::GameWindows> windows;
};

TEST_F(EngineWindowsTest, TheGamesOwnEnginePlaysOThroughUndoRedoGrowthAndNewGames) {
    if (!open({PBRAIN_TESSARINE_PATH, false, true, 1000, 0})) {
        GTEST_SKIP() << "the generated skins are not built";
    }
    WAIT_EQ(session().state(), GameState::Playing);

    humanPlays({0, 0});
    EXPECT_EQ(top(), 1);  // the engine has not answered yet: nothing waited for it
    WAIT_EQ(top(), 2);
    EXPECT_EQ(windows->engines().engineName(Side::O), "tessarine");

    // Past the engine's first board: it is started again on a larger one.
    humanPlays({16, 0});
    WAIT_EQ(top(), 4);
    expectBoardIsTheGame();

    windows->game().runCommand(Command::Undo);
    EXPECT_EQ(top(), 2);
    windows->game().runCommand(Command::Redo);
    EXPECT_EQ(top(), 4);
    expectBoardIsTheGame();
    windows->game().runCommand(Command::Undo);
    humanPlays({0, 3});
    WAIT_EQ(top(), 4);
    expectBoardIsTheGame();

    windows->game().runCommand(Command::NewGame);
    WAIT_UNTIL(!session().resetPending());
    EXPECT_EQ(top(), 0);
    humanPlays({2, 2});
    WAIT_EQ(top(), 2);
    expectBoardIsTheGame();
    EXPECT_EQ(windows->engineMessage(), nullptr);
    EXPECT_EQ(session().playerKind(Side::O), PlayerKind::Computer);
}

TEST_F(EngineWindowsTest, AGameAgainstTheGamesOwnEngineIsSavedAndOpenedAgainAsTheSameGame) {
    if (!open({PBRAIN_TESSARINE_PATH, false, true, 1000, 0})) {
        GTEST_SKIP() << "the generated skins are not built";
    }
    WAIT_EQ(session().state(), GameState::Playing);
    // Three moves a side: too few for a win, so the game is still on when it is saved.
    for (const Move cell : {Move{0, 0}, Move{1, 1}, Move{-1, 1}}) {
        const std::int32_t before = top();
        humanPlays(cell);
        WAIT_EQ(top(), before + 2);
    }
    ASSERT_EQ(session().state(), GameState::Playing);

    // Undo takes back the engine's answer and the move before it; Redo puts both back.
    const std::vector<Move> played = session().recordedMoves();
    windows->game().runCommand(Command::Undo);
    EXPECT_EQ(session().recordedMoves(), std::vector<Move>(played.begin(), played.end() - 2));
    windows->game().runCommand(Command::Redo);
    EXPECT_EQ(session().recordedMoves(), played);
    expectBoardIsTheGame();

    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("tessarine-engine-game-" + std::to_string(::getpid()) + ".psq");
    chooseFile(Command::SaveGame, records::kSaveRecordDialogName, file);
    WAIT_UNTIL(std::filesystem::exists(file));
    std::stringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    const records::PsqReadResult read = records::readPsq(text.str());
    ASSERT_TRUE(read.game) << read.problem.text();
    EXPECT_EQ(read.game->moves, played);

    windows->game().runCommand(Command::NewGame);
    WAIT_UNTIL(!session().resetPending());
    humanPlays({5, 5});
    WAIT_EQ(top(), 2);
    chooseFile(Command::OpenGame, records::kOpenRecordDialogName, file);
    WAIT_EQ(session().recordedMoves(), played);
    expectBoardIsTheGame();
    windows->game().runCommand(Command::Undo);
    EXPECT_EQ(top(), static_cast<std::int32_t>(played.size()) - 1);
    windows->game().runCommand(Command::Redo);
    EXPECT_EQ(session().recordedMoves(), played);
    std::filesystem::remove(file);
}

TEST_F(EngineWindowsTest, TwoEnginesPlayEachOtherUntilEscStopsThem) {
    game::SessionSetup setup;
    setup.playerKinds = {PlayerKind::Computer, PlayerKind::Computer};
    if (!open({PBRAIN_TESSARINE_PATH, true, true, 1000, 0}, setup)) {
        GTEST_SKIP() << "the generated skins are not built";
    }
    windows->game().runCommand(Command::EngineLog);
    windows->game().runCommand(Command::NewGame);
    WAIT_UNTIL(!session().resetPending());
    WAIT_UNTIL_WITHIN(top() >= 12 || session().state() != GameState::Playing, 20000);
    windows->game().runCommand(Command::StopComputers);
    WAIT_UNTIL(!windows->engines().busy());
    const std::int32_t stopped = top();
    EXPECT_NE(session().state(), GameState::Playing);
    EXPECT_EQ(windows->engines().engineName(Side::X), "tessarine");
    EXPECT_EQ(windows->engines().engineName(Side::O), "tessarine");
    expectBoardIsTheGame();

    if (const char* folder = std::getenv("TESSARINE_ENGINE_SHOTS")) {
        windows->mainWindow().grab().save(QString(folder) + "/two-engines.png");
        windows->engineLog()->grab().save(QString(folder) + "/two-engines-log.png");
    }
    EXPECT_EQ(top(), stopped);
}

// Whether the master wins here depends on how much search 300 ms buys on the machine running the
// test; the tools' tests hold the master's win over the Good level at a fixed depth.
TEST_F(EngineWindowsTest, TheMasterEngineIsOfferedFirstAndPlaysTheGoodLevelToTheEnd) {
    game::SessionSetup setup;
    setup.playerKinds = {PlayerKind::Computer, PlayerKind::Computer};
    setup.skill = ai::SkillLevel::Good;
    // No engine chosen: the strongest bundled one plays X, the built-in Good level O.
    if (!open({"", true, false, 300, 0}, setup)) {
        GTEST_SKIP() << "the generated skins are not built";
    }
    windows->game().runCommand(Command::NewGame);
    WAIT_UNTIL(!session().resetPending());
    WAIT_UNTIL_WITHIN(session().state() != GameState::Playing, 60000);
    EXPECT_EQ(windows->engines().engineName(Side::X), "Tessarine Master");
    EXPECT_TRUE(session().state() == GameState::XWon || session().state() == GameState::OWon)
        << static_cast<int>(session().state());
    EXPECT_EQ(windows->engineMessage(), nullptr);
    // What its search found shows in the engine log, move by move.
    const auto& logged = windows->engines().log().lines();
    EXPECT_NE(std::find_if(
                  logged.begin(), logged.end(),
                  [](const std::string& line) { return line.rfind("X: MESSAGE depth ", 0) == 0; }),
              logged.end());
    expectBoardIsTheGame();

    windows->game().runCommand(Command::Engines);
    EnginesDialog* dialog = windows->enginesDialog();
    ASSERT_NE(dialog, nullptr);
    WAIT_UNTIL(dialog->isVisible());
    const auto* choice = dialog->findChild<QComboBox*>("EngineChoice");
    ASSERT_EQ(choice->count(), 3);
    EXPECT_TRUE(choice->currentText().startsWith("Tessarine Master"));
    EXPECT_TRUE(choice->itemText(1).startsWith("Tessarine Good"));
    EXPECT_EQ(choice->itemText(2), "Another program");
    const QLabel* name = dialog->findChild<QLabel*>("EngineName");
    WAIT_UNTIL_WITHIN(name->text() != QString("(asking...)"), kEngineStartMs);
    EXPECT_EQ(name->text(), QString("Tessarine Master"));
    // Kept as no path: whatever the strongest bundled engine is where the game is installed.
    EXPECT_EQ(dialog->chosen().path, "");
}

TEST_F(EngineWindowsTest, AnEngineThatMisbehavesHandsItsSideToThePlayer) {
    struct Case {
        const char* mode;
        const char* words;
    };
    const Case cases[] = {
        {"garbage", "which is not a move"},   {"offboard", "off its 20 by 20 board"},
        {"occupied", "a cell already taken"}, {"error", "out of ideas"},
        {"crash", "process ended"},           {"hang", "did not answer within the 300 ms allowed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        if (!open({fakeEngine(c.mode), false, true, 300, 0})) {
            GTEST_SKIP() << "the generated skins are not built";
        }
        WAIT_EQ(session().state(), GameState::Playing);
        humanPlays({0, 0});
        EXPECT_EQ(session().playerKind(Side::O), PlayerKind::Computer);
        WAIT_UNTIL_WITHIN(session().playerKind(Side::O) == PlayerKind::Human, kEngineStartMs);
        WAIT_UNTIL(windows->engineMessage() && windows->engineMessage()->isVisible());
        const std::string text = windows->engineMessage()->text().toStdString();
        EXPECT_NE(text.find(c.words), std::string::npos) << text;
        EXPECT_NE(text.find("O is now played by a person"), std::string::npos) << text;
        EXPECT_EQ(windows->engines().log().lines().back(), "O: " + text);

        // The game on the board is as it was, and goes on with the person playing O.
        EXPECT_EQ(session().state(), GameState::Playing);
        EXPECT_EQ(top(), 1);
        expectBoardIsTheGame();
        session().clickCell({1, 1});
        EXPECT_EQ(board.cellAt(1, 1), CellValue::O);
        expectBoardIsTheGame();
        close();
    }
}

TEST_F(EngineWindowsTest, QuittingWhileAnEngineThinksEndsTheEngineAndEverythingItStarted) {
    const HelperProcesses helpers;
    // It never answers and ignores END and SIGTERM, as does the helper it starts.
    if (!open({fakeEngine("forkstubborn"), false, true, 60000, 0})) {
        GTEST_SKIP() << "the generated skins are not built";
    }
    WAIT_EQ(session().state(), GameState::Playing);
    humanPlays({0, 0});
    WAIT_UNTIL(helpers.started().size() == 1);
    EXPECT_TRUE(windows->engines().busy());
    const pid_t helper = helpers.started()[0];
    const pid_t engine = ::getpgid(helper);
    ASSERT_NE(engine, ::getpgrp()) << "the helper is in the game's own process group";

    close();
    // Long past the second an engine is given after END and the half second after SIGTERM.
    WAIT_UNTIL_WITHIN(processGone(helper) && processGone(engine), 30000);
}

TEST_F(EngineWindowsTest, TheEnginesDialogChoosesTheEngineAndTheSideAndTheLogShowsItsLines) {
    if (!open({fakeEngine("good"), false, false, 5000, 0})) {
        GTEST_SKIP() << "the generated skins are not built";
    }
    WAIT_EQ(session().state(), GameState::Playing);
    windows->game().runCommand(Command::Engines);
    EnginesDialog* dialog = windows->enginesDialog();
    ASSERT_NE(dialog, nullptr);
    WAIT_UNTIL(dialog->isVisible());
    EXPECT_EQ(dialog->findChild<QLineEdit*>("EnginePath")->text().toStdString(),
              fakeEngine("good"));
    const QLabel* name = dialog->findChild<QLabel*>("EngineName");
    WAIT_UNTIL_WITHIN(name->text() != QString("(asking...)"), kEngineStartMs);
    EXPECT_EQ(name->text(), QString("fake-good"));
    EXPECT_EQ(dialog->findChild<QComboBox*>("EngineChoice")->currentText(), "Another program");

    dialog->findChild<QCheckBox*>("EngineX")->setChecked(true);
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    WAIT_UNTIL(windows->enginesDialog() == nullptr);
    EXPECT_TRUE(engines.playsX);
    EXPECT_FALSE(engines.playsO);
    EXPECT_EQ(engines.path, fakeEngine("good"));

    // X was the person's: it is the computer's now, and the engine moves for it.
    EXPECT_EQ(session().playerKind(Side::X), PlayerKind::Computer);
    WAIT_UNTIL_WITHIN(top() >= 1, kEngineStartMs);
    EXPECT_EQ(top(), 1);
    // The engine's top left cell on a 20 by 20 board around the centre.
    EXPECT_EQ(board.cellAt(-9, 9), CellValue::X);

    windows->game().runCommand(Command::EngineLog);
    ASSERT_NE(windows->engineLog(), nullptr);
    EXPECT_TRUE(windows->engineLog()->isVisible());
    WAIT_UNTIL(
        windows->engineLog()->text().toPlainText().contains("X: MESSAGE fake engine thinking"));
    if (const char* folder = std::getenv("TESSARINE_ENGINE_SHOTS")) {
        windows->engineLog()->grab().save(QString(folder) + "/engine-log.png");
    }
}

}  // namespace
}  // namespace tessarine::engine
