#include "app/qt/game_windows.h"

#include <gtest/gtest.h>

#include "wait_until.h"

#include <unistd.h>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPaintEvent>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <optional>

#include "net/internet_controls.h"
#include "skin/skin_load.h"
#include "sound/sound_player.h"
#include "ui/main_window_composer.h"
#include "ui/options_controls.h"

namespace tessarine::game {
namespace {

// A click on a dialog's control, delivered through its window as real input arrives.
void clickControl(ui::OptionsDialog& dialog, int id) {
    QWidget* control = dialog.control(id);
    QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {},
                      control->mapTo(&dialog, QPoint(8, control->height() / 2)));
}

// Keeps the sounds asked for, in order.
struct RecordingPlayer : sound::SoundPlayer {
    std::vector<sound::SoundEntry> played;
    void play(sound::SoundEntry entry) override { played.push_back(entry); }
    void stop() override {}
};

class GameWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"MainSkin", "Slate"}) {
            if (!std::filesystem::exists(skin::skinArchivePath(TESSARINE_ASSET_DIR, name))) {
                GTEST_SKIP() << "the generated skins are not built";
            }
        }
        ASSERT_EQ(skin::SkinLoad(skin, "MainSkin", TESSARINE_ASSET_DIR),
                  skin::SkinLoadResult::Loaded);
        windows = std::make_unique<GameWindows>(
            skin, board, std::vector<std::filesystem::path>{TESSARINE_ASSET_DIR}, SessionSetup{},
            &sounds, &optionsPage, &player, champions);
        windows->open();
        WAIT_EQ(windows->game().session().state(), GameState::Playing);
    }
    void TearDown() override {
        windows.reset();
        std::filesystem::remove(champions);
        skin::SkinUnload(skin);
    }

    skin::LoadedSkin skin;
    board::Board board;
    settings::SoundSwitches sounds;
    int optionsPage = 0;
    RecordingPlayer player;
    std::filesystem::path champions =
        std::filesystem::temp_directory_path() /
        ("tessarine-champions-" + std::to_string(::getpid()) + ".dat");
    std::unique_ptr<GameWindows> windows;

    // A tournament started under the name "Tester", going on from a stored record of it.
    void startStoredTournament(std::int32_t won, std::int32_t humanSeconds) {
        tournament::ChampionRecord stored;
        stored.name = "Tester";
        stored.won = won;
        stored.humanSeconds = humanSeconds;
        ASSERT_TRUE(tournament::ChampionsFile(champions).saveChampionRecord(stored));
        windows->game().runCommand(Command::StartTournament);
        ASSERT_NE(windows->startTournamentDialog(), nullptr);
        windows->startTournamentDialog()
            ->findChild<QComboBox*>(QStringLiteral("1022"))
            ->setEditText(QStringLiteral("Tester"));
        windows->startTournamentDialog()->accept();
        WAIT_UNTIL(windows->tournament().tournamentRuns());
    }
};

// The shown help window's scrolling text, or null.
QTextBrowser* shownHelp() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == QStringLiteral("Tessarine help")) {
            return window->findChild<QTextBrowser*>(QStringLiteral("helpText"));
        }
    }
    return nullptr;
}

// Whether the heading of that text is in sight in the help window.
bool headingInSight(QTextBrowser* text, const QString& heading) {
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        if (block.text() == heading) {
            const QRect place = text->cursorRect(QTextCursor(block));
            return text->viewport()->rect().contains(place.center());
        }
    }
    return false;
}

// Every region the main window draws: in a paint event, or sent at once (a clock's tick).
class PaintLog : public QObject {
public:
    explicit PaintLog(ui::MainWindow& window) : m_window(window) {
        m_clock.start();
        window.installEventFilter(this);
        window.onDrawnAtOnce = [this](const QRegion& region) {
            paints.push_back({m_clock.elapsed(), region});
        };
    }
    ~PaintLog() override { m_window.onDrawnAtOnce = {}; }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            paints.push_back({m_clock.elapsed(), static_cast<QPaintEvent*>(event)->region()});
        }
        return false;
    }
    struct Paint {
        qint64 atMs;
        QRegion region;
    };
    std::vector<Paint> paints;

private:
    ui::MainWindow& m_window;
    QElapsedTimer m_clock;
};

// While the player thinks, nothing on the main window moves but X's clock: it is drawn once a
// second, as its seconds change, and nothing else wakes the window. A minimised window stops
// the clocks and wakes for nothing.
TEST_F(GameWindowsTest, WhileThePlayerThinksOnlyTheClockIsRedrawnOnceASecond) {
    ui::MainWindow& window = windows->mainWindow();
    WAIT_UNTIL(window.isVisible());
    EXPECT_FALSE(window.animating());
    EXPECT_TRUE(windows->clockRedrawArmed());
    const auto area = [&](int index) {
        const skin::Rect r = ui::clockArea(skin, index);
        return QRect(r.left, r.top, static_cast<int>(r.width()), static_cast<int>(r.height()));
    };
    PaintLog log(window);
    // The first clock paint may share its second with start-up's; the next three are counted.
    WAIT_UNTIL_WITHIN(log.paints.size() >= 4, 8000);
    for (std::size_t i = 1; i < log.paints.size(); ++i) {
        EXPECT_TRUE((log.paints[i].region - area(0)).isEmpty()) << "paint " << i;
        if (i > 1) {
            EXPECT_GE(log.paints[i].atMs - log.paints[i - 1].atMs, 900) << "paint " << i;
        }
    }

    window.showMinimized();
    WAIT_UNTIL(!windows->clockRedrawArmed());
    EXPECT_FALSE(windows->game().session().clocks().anyRunning());
    window.showNormal();
    WAIT_UNTIL(windows->clockRedrawArmed());
}

// F1's help fits the screen and scrolls; the Options dialog's Help button opens it at the
// dialog's own section, as a window of the dialog, which its modality leaves usable.
TEST_F(GameWindowsTest, HelpFitsTheScreenAndOpensAtTheSectionOfTheDialogAsked) {
    windows->game().runCommand(Command::Help);
    WAIT_UNTIL(shownHelp() != nullptr);
    QTextBrowser* text = shownHelp();
    QWidget* help = text->window();
    const QRect area = help->screen()->availableGeometry();
    EXPECT_LE(help->frameGeometry().height(), area.height());
    EXPECT_LE(help->frameGeometry().width(), area.width());
    EXPECT_GT(text->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(headingInSight(text, QStringLiteral("How to play")));

    windows->game().runCommand(Command::Options);
    ui::OptionsDialog* dialog = windows->optionsDialog();
    ASSERT_NE(dialog, nullptr);
    clickControl(*dialog, ui::options_id::Help);
    WAIT_UNTIL(shownHelp() != nullptr && shownHelp()->window()->parentWidget() == dialog);
    EXPECT_TRUE(headingInSight(shownHelp(), QStringLiteral("The Options dialog")));
    EXPECT_FALSE(headingInSight(shownHelp(), QStringLiteral("How to play")));
    dialog->reject();
    WAIT_UNTIL(windows->optionsDialog() == nullptr);

    windows->game().runCommand(Command::InternetPlay);
    net::InternetDialog* internet = windows->netPlay().dialog();
    ASSERT_NE(internet, nullptr);
    QWidget* button = internet->control(net::internet_id::Help);
    QTest::mouseClick(internet->windowHandle(), Qt::LeftButton, {},
                      button->mapTo(internet, QPoint(8, button->height() / 2)));
    WAIT_UNTIL(shownHelp() != nullptr && shownHelp()->window()->parentWidget() == internet);
    EXPECT_TRUE(headingInSight(shownHelp(), QStringLiteral("Playing over the Internet")));
    internet->reject();
    WAIT_UNTIL(windows->netPlay().dialog() == nullptr);
}

TEST_F(GameWindowsTest, TheMiniMapTakesItsShapeAndDocks) {
    EXPECT_FALSE(windows->miniMap().mask().isEmpty());
    WAIT_UNTIL(windows->miniMap().docked());
    const QPoint client = windows->mainWindow().mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(windows->miniMap().pos(),
              client + QPoint(skin.miniMap.dockTo.x, skin.miniMap.dockTo.y));
}

TEST_F(GameWindowsTest, CentringTheMapShowsItAgainOnceHidden) {
    windows->game().runCommand(Command::ToggleMiniMap);
    ASSERT_FALSE(windows->miniMap().isVisible());
    windows->game().runCommand(Command::CenterMiniMap);
    EXPECT_TRUE(windows->miniMap().isVisible());
}

TEST_F(GameWindowsTest, ClicksWhileTheComputerThinksPlaceNothing) {
    auto& session = windows->game().session();
    session.clickCell({0, 0});
    // The computer's answer is still on its way to the window thread: O is to move.
    ASSERT_FALSE(session.isLocalTurn());
    session.clickCell({3, 3});
    EXPECT_EQ(board.cellAt(3, 3), board::CellValue::Empty);
    WAIT_EQ(session.moves().top(), 2);
    EXPECT_NE(board.cellAt(session.moves().at(1).x, session.moves().at(1).y),
              board::CellValue::Empty);
}

TEST_F(GameWindowsTest, ASkinChangeKeepsTheGameAndTheShownMessages) {
    windows->game().runCommand(Command::Hint);
    windows->game().session().clickCell({0, 0});
    WAIT_UNTIL(windows->game().session().moves().top() == 2);
    // The message that X is to move comes with the last frame of O's mark.
    WAIT_UNTIL(!windows->game().presenter().animating());
    const bool xMoveShown = skin.messages[static_cast<int>(skin::SkinMessage::MsgXMove)].shown;

    std::optional<bool> taken;
    ASSERT_TRUE(windows->SkinChange("Slate", [&taken](bool loaded) { taken = loaded; }));
    // The load runs beside the event loop; a second change waits for it.
    EXPECT_FALSE(windows->SkinChange("MainSkin"));
    WAIT_UNTIL(taken.has_value());
    EXPECT_TRUE(*taken);
    EXPECT_EQ(skin.CurrentSkinName, "Slate");
    EXPECT_EQ(windows->mainWindow().size(), QSize(skin.main.width, skin.main.height));
    EXPECT_EQ(windows->miniMap().size(), QSize(skin.miniMap.width, skin.miniMap.height));
    EXPECT_EQ(windows->game().session().moves().top(), 2);
    EXPECT_EQ(board.cellAt(0, 0), board::CellValue::X);
    EXPECT_EQ(skin.messages[static_cast<int>(skin::SkinMessage::MsgXMove)].shown, xMoveShown);
    EXPECT_TRUE(windows->mainWindow().isVisible());
    // The field takes the new skin's cells.
    const QRect field = windows->field().geometry();
    EXPECT_EQ(field.width() % skin.field.checkSize, 0);
    EXPECT_EQ(field.width() / skin.field.checkSize, windows->game().view().viewColumns);

    taken.reset();
    ASSERT_TRUE(windows->SkinChange("NoSuchSkin", [&taken](bool loaded) { taken = loaded; }));
    WAIT_UNTIL(taken.has_value());
    EXPECT_FALSE(*taken);
    EXPECT_EQ(skin.CurrentSkinName, "Slate");
    EXPECT_TRUE(skin.SkinComplete);
    EXPECT_TRUE(windows->mainWindow().isVisible());
    EXPECT_TRUE(skin.mainPicture.has_value());
}

// A skin taller than the screen (1200 lines on 1080) keeps its title on the screen and hides the
// map it has no room for; a skin that fits again brings the map back, docked and shown.
TEST_F(GameWindowsTest, ASkinTooLargeForTheScreenKeepsItsTitleOnItAndItsMapComesBack) {
    WAIT_UNTIL(windows->miniMap().docked());
    std::optional<bool> taken;
    ASSERT_TRUE(windows->SkinChange("MainSkin Large", [&taken](bool loaded) { taken = loaded; }));
    WAIT_UNTIL(taken.has_value());
    ASSERT_TRUE(*taken);
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_GT(skin.main.height, work.height()) << "the test wants a skin taller than the screen";
    const QRect window = windows->mainWindow().geometry();
    EXPECT_EQ(window.top(), work.top());
    EXPECT_TRUE(work.contains(QRect(window.left(), window.top(), skin.main.width, 1)));
    EXPECT_FALSE(windows->miniMap().isVisible());
    EXPECT_FALSE(windows->miniMap().docked());

    taken.reset();
    ASSERT_TRUE(windows->SkinChange("MainSkin", [&taken](bool loaded) { taken = loaded; }));
    WAIT_UNTIL(taken.has_value());
    WAIT_UNTIL(windows->miniMap().docked());
    const QPoint client = windows->mainWindow().mapToGlobal(QPoint(0, 0));
    WAIT_EQ(windows->miniMap().pos(),
            client + QPoint(skin.miniMap.dockTo.x, skin.miniMap.dockTo.y));
    EXPECT_TRUE(windows->miniMap().isVisible());
    EXPECT_TRUE(work.contains(windows->mainWindow().geometry()));
}

// F9's dialog: a new skin replaces the look while the game goes on with its marks, messages
// and docked map; the choices take effect once OK is pressed; the dialog remembers its page.
TEST_F(GameWindowsTest, OptionsChangeTheSkinAndTheSkillDuringAGame) {
    auto& session = windows->game().session();
    session.clickCell({0, 0});
    WAIT_UNTIL(session.moves().top() == 2);
    WAIT_UNTIL(!windows->game().presenter().animating());
    const bool xMoveShown = skin.messages[static_cast<int>(skin::SkinMessage::MsgXMove)].shown;
    WAIT_UNTIL(windows->miniMap().docked());

    windows->game().runCommand(Command::Options);
    ui::OptionsDialog* dialog = windows->optionsDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->parentWidget(), &windows->mainWindow());
    EXPECT_FALSE(session.clocks().clock(0).running);
    auto* tabs = static_cast<QTabWidget*>(dialog->control(ui::options_id::Tabs));
    tabs->setCurrentIndex(ui::kSkinsPage);
    auto* list = static_cast<QComboBox*>(dialog->control(ui::options_id::SkinList));
    list->setCurrentIndex(list->findText(QStringLiteral("Slate")));
    dialog->accept();

    WAIT_EQ(skin.CurrentSkinName, std::string("Slate"));
    WAIT_UNTIL(windows->optionsDialog() == nullptr);
    WAIT_UNTIL(session.clocks().clock(0).running);
    EXPECT_EQ(windows->mainWindow().size(), QSize(skin.main.width, skin.main.height));
    EXPECT_EQ(board.cellAt(0, 0), board::CellValue::X);
    EXPECT_EQ(session.moves().top(), 2);
    EXPECT_EQ(skin.messages[static_cast<int>(skin::SkinMessage::MsgXMove)].shown, xMoveShown);
    const QPoint client = windows->mainWindow().mapToGlobal(QPoint(0, 0));
    WAIT_EQ(windows->miniMap().pos(),
            client + QPoint(skin.miniMap.dockTo.x, skin.miniMap.dockTo.y));
    EXPECT_TRUE(windows->miniMap().isVisible());
    EXPECT_EQ(session.skill(), ai::SkillLevel::Easy);

    // The next opening shows the Skins page again; the skill is chosen on the Game page.
    windows->game().runCommand(Command::Options);
    dialog = windows->optionsDialog();
    ASSERT_NE(dialog, nullptr);
    tabs = static_cast<QTabWidget*>(dialog->control(ui::options_id::Tabs));
    EXPECT_EQ(tabs->currentIndex(), ui::kSkinsPage);
    tabs->setCurrentIndex(1);
    clickControl(*dialog, ui::options_id::SkillGood);
    dialog->accept();
    WAIT_EQ(session.skill(), ai::SkillLevel::Good);
    EXPECT_EQ(skin.CurrentSkinName, "Slate");

    // Cancel changes nothing.
    windows->game().runCommand(Command::Options);
    dialog = windows->optionsDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(static_cast<QTabWidget*>(dialog->control(ui::options_id::Tabs))->currentIndex(), 1);
    clickControl(*dialog, ui::options_id::SkillEasy);
    dialog->reject();
    WAIT_UNTIL(windows->optionsDialog() == nullptr);
    EXPECT_EQ(session.skill(), ai::SkillLevel::Good);
}

// Each mark sounds as its side's; a skin button sounds as it is pressed, unless switched off.
TEST_F(GameWindowsTest, MarksAndButtonsPlayTheirSounds) {
    using sound::SoundEntry;
    windows->game().session().clickCell({0, 0});
    WAIT_UNTIL(player.played.size() >= 2);
    EXPECT_EQ(player.played, (std::vector<SoundEntry>{SoundEntry::XMove, SoundEntry::OMove}));

    const skin::SkinButton* hint = nullptr;
    for (const auto& group : skin.buttons.groups) {
        for (const auto& button : group.buttons) {
            if (button.command == game::commandNumber(Command::Hint) && button.hitArea) {
                hint = &button;
            }
        }
    }
    ASSERT_NE(hint, nullptr);
    const skin::Rect r = hint->hitArea->rects().front();
    const QPoint at((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    for (const bool switchedOn : {true, false}) {
        sounds.buttonPressed = switchedOn;
        player.played.clear();
        QTest::mouseClick(windows->mainWindow().windowHandle(), Qt::LeftButton, {}, at);
        EXPECT_EQ(player.played, switchedOn ? std::vector<SoundEntry>{SoundEntry::Button}
                                            : std::vector<SoundEntry>{});
    }
}

// Start tournament asks the name in its own dialog; the tournament then runs a fresh game
// under it, and the hi-scores open in theirs.
TEST_F(GameWindowsTest, ATournamentStartsUnderTheNameGivenAndTheHiScoresShow) {
    auto& tournament = windows->tournament();
    windows->game().runCommand(Command::StartTournament);
    tournament::StartTournamentDialog* ask = windows->startTournamentDialog();
    ASSERT_NE(ask, nullptr);
    EXPECT_TRUE(ask->isVisible());
    EXPECT_EQ(ask->name(), "Anonymous");
    auto* names = ask->findChild<QComboBox*>(QStringLiteral("1022"));
    ASSERT_NE(names, nullptr);
    EXPECT_TRUE(names->lineEdit()->hasSelectedText());
    names->setEditText(QStringLiteral("Tester"));
    ask->accept();
    WAIT_UNTIL(tournament.tournamentRuns());
    EXPECT_EQ(tournament.current().name, "Tester");
    WAIT_EQ(windows->game().session().state(), GameState::Playing);
    WAIT_UNTIL(skin.messages[static_cast<int>(skin::SkinMessage::MsgTournament)].shown);
    EXPECT_FALSE(skin.messages[static_cast<int>(skin::SkinMessage::MsgTraining)].shown);

    windows->game().runCommand(Command::ViewHiScores);
    tournament::HiScoreDialog* scores = windows->hiScoreDialog();
    ASSERT_NE(scores, nullptr);
    EXPECT_EQ(scores->windowTitle(), QStringLiteral("HI-Scores of Tessarine"));
    auto* tabs = scores->findChild<QTabWidget*>(QStringLiteral("50002"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->count(), 3);
    // The running tournament's row comes from memory, highlighted.
    auto* easy = scores->findChild<QTableWidget*>(QStringLiteral("1076"));
    ASSERT_NE(easy, nullptr);
    ASSERT_EQ(easy->rowCount(), 1);
    EXPECT_EQ(easy->item(0, 0)->text(), QStringLiteral("Tester"));
    EXPECT_TRUE(easy->item(0, 0)->isSelected());
    scores->reject();
    WAIT_UNTIL(windows->hiScoreDialog() == nullptr);

    // Stopped before a game has finished: nothing to show or store, training again.
    windows->game().runCommand(Command::StopTournament);
    EXPECT_FALSE(tournament.tournamentRuns());
    EXPECT_EQ(windows->hiScoreDialog(), nullptr);
    WAIT_UNTIL(skin.messages[static_cast<int>(skin::SkinMessage::MsgTraining)].shown);
    EXPECT_FALSE(std::filesystem::exists(champions));
}

// Quitting during a tournament stops it first: with time played (here from the stored record
// it continues) the hi-scores show, the record is stored, and the windows close after them.
TEST_F(GameWindowsTest, QuittingDuringATournamentShowsTheHiScoresFirst) {
    ASSERT_NO_FATAL_FAILURE(startStoredTournament(3, 95));
    EXPECT_EQ(windows->tournament().current().won, 3);

    windows->quit();
    ASSERT_NE(windows->hiScoreDialog(), nullptr);
    EXPECT_FALSE(windows->tournament().tournamentRuns());
    EXPECT_TRUE(windows->mainWindow().isVisible());
    auto* easy = windows->hiScoreDialog()->findChild<QTableWidget*>(QStringLiteral("1076"));
    ASSERT_EQ(easy->rowCount(), 1);
    EXPECT_EQ(easy->item(0, 3)->text(), QStringLiteral("01:35"));
    windows->hiScoreDialog()->accept();
    WAIT_UNTIL(!windows->mainWindow().isVisible());
    EXPECT_EQ(tournament::ChampionsFile(champions).records().size(), 1u);
}

// Every way a stored choice changes while the program runs is told, so that it is written at
// once: a level, a dialog's OK, a new skin, the engines, the Internet dialog's connection.
TEST_F(GameWindowsTest, EveryChangeOfAStoredChoiceIsTold) {
    int told = 0;
    windows->onSettingsChanged = [&told] { ++told; };
    const auto expectTold = [&](const char* what, const std::function<void()>& change) {
        told = 0;
        change();
        EXPECT_TRUE(QTest::qWaitFor([&] { return told > 0; }, 5000)) << what;
    };

    expectTold("a level", [&] { windows->game().runCommand(Command::SkillGood); });
    expectTold("the computer for X", [&] { windows->game().runCommand(Command::XComputer); });
    expectTold("no animation", [&] { windows->game().runCommand(Command::AnimationNone); });
    expectTold("the Options dialog's OK", [&] {
        windows->game().runCommand(Command::Options);
        ASSERT_NE(windows->optionsDialog(), nullptr);
        windows->optionsDialog()->accept();
    });
    WAIT_UNTIL(windows->optionsDialog() == nullptr);
    expectTold("a new skin", [&] { ASSERT_TRUE(windows->SkinChange("Slate")); });
    EXPECT_EQ(skin.CurrentSkinName, "Slate");
    expectTold("the Engines dialog's OK", [&] {
        windows->game().runCommand(Command::Engines);
        ASSERT_NE(windows->enginesDialog(), nullptr);
        windows->enginesDialog()->accept();
    });
    expectTold("the Internet dialog", [&] {
        windows->game().runCommand(Command::InternetPlay);
        ASSERT_NE(windows->netPlay().dialog(), nullptr);
        windows->netPlay().dialog()->reject();
    });

    // The same level again changes nothing.
    told = 0;
    windows->game().runCommand(Command::SkillGood);
    EXPECT_EQ(told, 0);
}

// A logout or a signal ends the program without a question: the running tournament is stored
// as quitting stores it, but its hi-scores are not shown, and the end comes at once.
TEST_F(GameWindowsTest, EndingWithoutQuestionsStoresTheTournamentAndShowsNothing) {
    ASSERT_NO_FATAL_FAILURE(startStoredTournament(3, 95));
    // The totals are in memory now; the file's copy goes, so only the end can write it back.
    std::filesystem::remove(champions);

    int ended = 0;
    windows->endWithoutQuestions([&ended] { ++ended; });
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(windows->hiScoreDialog(), nullptr);
    EXPECT_FALSE(windows->tournament().tournamentRuns());
    const auto records = tournament::ChampionsFile(champions).records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].name, "Tester");
    EXPECT_EQ(records[0].won, 3);
    EXPECT_EQ(records[0].humanSeconds, 95);

    // A second signal ends at once too.
    windows->endWithoutQuestions([&ended] { ++ended; });
    EXPECT_EQ(ended, 2);
}

// The desktop session's save stores the record and lets the tournament go on.
TEST_F(GameWindowsTest, TheSessionsSaveStoresTheTournamentWhichGoesOn) {
    ASSERT_NO_FATAL_FAILURE(startStoredTournament(2, 40));
    std::filesystem::remove(champions);
    windows->storeTournamentRecord();
    EXPECT_TRUE(windows->tournament().tournamentRuns());
    EXPECT_EQ(windows->hiScoreDialog(), nullptr);
    const auto records = tournament::ChampionsFile(champions).records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].won, 2);
}

// New game in the middle of a tournament game restarts the tournament, once the player agrees:
// the hi-scores of the one that ended come first, then the name is asked again.
TEST_F(GameWindowsTest, RestartingATournamentShowsItsHiScoresBeforeAskingTheName) {
    ASSERT_NO_FATAL_FAILURE(startStoredTournament(0, 10));
    WAIT_EQ(windows->game().session().state(), GameState::Playing);

    // "This action will restart Tournament.Continue ?" is answered Yes.
    QTimer::singleShot(50, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box->button(QMessageBox::Yes)->click();
        }
    });
    windows->game().runCommand(Command::NewGame);
    WAIT_UNTIL(windows->hiScoreDialog() != nullptr);
    EXPECT_EQ(windows->startTournamentDialog(), nullptr);
    windows->hiScoreDialog()->accept();
    WAIT_UNTIL(windows->startTournamentDialog() != nullptr);
    EXPECT_EQ(windows->hiScoreDialog(), nullptr);
    windows->startTournamentDialog()->reject();
    WAIT_UNTIL(windows->startTournamentDialog() == nullptr);
    EXPECT_FALSE(windows->tournament().tournamentRuns());
}

}  // namespace
}  // namespace tessarine::game
