#pragma once

// The program's windows for one skin around the game's composition root: the main window, the
// mini map and the field, the dialogs and the program's end, each reached by the roles it plays.

#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/game_core.h"
#include "app/qt/engine_windows.h"
#include "app/qt/field_window.h"
#include "app/qt/net_play.h"
#include "app/qt/qt_window_thread.h"
#include "app/qt/window_roles.h"
#include "app/quit_sequence.h"
#include "board/board.h"
#include "game/game_options.h"
#include "settings/last_connection.h"
#include "settings/sound_switches.h"
#include "skin/loaded_skin.h"
#include "skin/skin_load.h"
#include "sound/sound_player.h"
#include "tournament/champions_file.h"
#include "tournament/qt/hi_score_dialog.h"
#include "tournament/qt/start_tournament_dialog.h"
#include "tournament/tournament.h"
#include "ui/program_control.h"
#include "ui/program_windows.h"
#include "ui/qt/main_window.h"
#include "ui/qt/mini_map_window.h"
#include "ui/qt/options_dialog.h"
#include "ui/qt/status_window.h"

namespace tessarine::game {

// The windows hold no part of the game: the core reaches them through the roles they implement
// (the program's dialogs and its control here, the panels and the field surface in adapters),
// and they reach the core through command numbers and its few entry points.
class GameWindows : public ui::ProgramWindows,
                    public ui::ProgramControl,
                    private tournament::TournamentWindows,
                    private app::QuitSequence::Steps {
public:
    // Skins for a change are looked for in `dataFolders`, in order. The game starts with
    // `setup`; the sound switches, the Options dialog's page and the last network connection
    // belong to the program, which keeps them past the windows. Network games are played on
    // `netPort`.
    GameWindows(skin::LoadedSkin& skin, board::Board& board,
                std::vector<std::filesystem::path> dataFolders, SessionSetup setup = {},
                settings::SoundSwitches* sounds = nullptr, int* optionsPage = nullptr,
                sound::SoundPlayer* player = nullptr,
                std::filesystem::path championsFile = "HiScore.dat",
                settings::LastConnection* connection = nullptr,
                std::uint16_t netPort = net::kNetPort, settings::EngineSettings* engines = nullptr);
    // A tournament still running is stopped and stored; its dialog is not shown any more.
    ~GameWindows() override;

    // Starts the game and shows the windows, the mini map docked.
    void open();

    // Replaces the skin while the program runs; the game goes on, the messages shown stay shown.
    // The skin loads without holding the window thread, with the status box; `done` is told
    // whether the new skin was taken. One that does not load completely leaves the old skin in
    // place. Returns false, doing nothing, while an earlier change is still loading.
    bool SkinChange(const std::string& skinName, std::function<void(bool loaded)> done = {});

    // Who plays, the skill and the options as they stand, to be stored.
    SessionSetup sessionSetup();

    // The Options dialog while it is open, or null.
    ui::OptionsDialog* optionsDialog() const { return m_options.get(); }
    // The tournament's dialogs while they are open, or null.
    tournament::StartTournamentDialog* startTournamentDialog() const { return m_nameDialog.get(); }
    tournament::HiScoreDialog* hiScoreDialog() const { return m_hiScores.get(); }
    tournament::Tournament& tournament() { return m_tournament; }
    NetPlay& netPlay() { return m_net; }
    // The engines that play sides, their dialog while it is open, the log window once opened
    // and the last message that an engine was given up.
    engine::EnginePlayers& engines() { return m_engines.players(); }
    engine::EnginesDialog* enginesDialog() const { return m_engines.dialog(); }
    engine::EngineLogWindow* engineLog() const { return m_engines.log(); }
    QMessageBox* engineMessage() const { return m_engines.message(); }

    // Ends the program: a running tournament is stopped first, a network peer is told, and the
    // windows close once the hi-score dialog has been closed and the goodbye has had time to
    // leave.
    void quit() { m_quit.quit(); }

    // Ends the program without asking or showing anything, as a logout or a signal wants it
    // ended: a running tournament is stopped and its record stored, a network peer is told, and
    // `ended` is called once the goodbye has had time to leave (at once without a peer). A
    // second call, while the goodbye leaves, calls `ended` at once.
    void endWithoutQuestions(std::function<void()> ended) {
        m_quit.endWithoutQuestions(std::move(ended));
    }

    // The desktop session is being saved: the running tournament's record is stored as it
    // stands, and the tournament goes on.
    void storeTournamentRecord() { m_tournament.storeRecord(); }

    // Called when a stored choice may have changed: who plays, the skill, the animation speed,
    // the options, the sounds, the skin, the engines or the last network connection.
    std::function<void()> onSettingsChanged;

    ui::MainWindow& mainWindow() { return m_window; }
    // Whether the clocks' timer waits to redraw a counting clock.
    bool clockRedrawArmed() const { return m_clockTimer.isActive(); }
    ui::MiniMapWindow& miniMap() { return m_miniMap; }
    FieldWindow& field() { return m_field; }
    app::GameCore& game() { return m_core; }

    // ui::ProgramWindows.
    void showHelp() override;
    void showAbout() override;
    void openOptions(bool miniMapNote) override;
    void openInternetPlay() override;
    void openEngines() override { m_engines.openDialog(); }
    void openEngineLog() override { m_engines.openLog(); }
    void saveGameRecord(std::string text) override;
    void openGameRecord() override;
    void showRecordProblem(std::string_view text) override;

    // ui::ProgramControl.
    void quitSoon() override;
    void minimise() override { m_window.showMinimized(); }
    void focusMainWindow() override;

private:
    struct PendingSkinChange {
        skin::LoadedSkin next;
        std::thread load;
        std::function<void(bool)> done;
        QPoint miniMapAt;
        bool miniMapShown = false;
        ~PendingSkinChange();
    };

    void wire();
    // Arms the clocks' timer for the moment the counting clock shows its next second, or stops
    // it while no clock counts or the window is not seen.
    void scheduleClockRedraw();
    void finishSkinChange(skin::SkinLoadResult result);
    void placeMiniMap(const ui::MainWindowPlacement& placement, bool shown);
    void windowlessEvent(settings::FeedbackEvent event);
    void settingsChanged();

    // tournament::TournamentWindows.
    void askPlayerName(std::vector<std::string> names, std::string name) override;
    void showHiScores(std::array<tournament::HiScoreList, 3> lists, int firstTab) override;
    void announceChampion(std::string text) override;
    void scoreChanged() override;
    void syncButtons() override;
    void optionsClosed(bool accepted);

    // app::QuitSequence::Steps.
    void stopTournament() override { m_tournament.stopTournament(); }
    bool peerConnected() override;
    void sayGoodbye() override;
    void afterGoodbye(std::function<void()> then) override;
    bool hiScoresOpen() const override { return m_hiScores != nullptr; }
    void closeWindows() override { m_window.close(); }

    skin::LoadedSkin& m_skin;
    std::vector<std::filesystem::path> m_dataFolders;
    ui::MainWindow m_window;
    ui::MiniMapWindow m_miniMap;
    FieldWindow m_field;
    MainPanelOf m_panel;
    MiniMapPanelOf m_miniMapPanel;
    QuestionBoxes m_questions;
    QtWindowThread m_thread;
    app::GameCore m_core;
    QTimer m_clockTimer;  // single shot: the next second a counting clock shows
    ui::StatusBox m_status;
    settings::SoundSwitches m_ownSounds;
    settings::SoundSwitches& m_sounds;
    int m_ownOptionsPage = 0;
    int& m_optionsPage;
    sound::SoundPlayer* m_player;
    std::unique_ptr<ui::OptionsDialog> m_options;
    tournament::ChampionsFile m_champions;
    tournament::Tournament m_tournament;
    settings::LastConnection m_ownConnection;
    NetPlay m_net;
    std::unique_ptr<tournament::StartTournamentDialog> m_nameDialog;
    std::unique_ptr<tournament::HiScoreDialog> m_hiScores;
    std::unique_ptr<QMessageBox> m_championBox;
    std::function<void()> m_pendingNameQuestion;
    app::QuitSequence m_quit{*this};
    bool m_optionsMiniMapNote = true;
    // Where the placement of the windows last put the mini map for want of room on the screen.
    ui::MiniMapPlace m_miniMapFit = ui::MiniMapPlace::Docked;
    settings::EngineSettings m_ownEngineSettings;
    // Before the game goes, the engines are told to end.
    EngineWindows m_engines;
    // Destroyed first: its thread is joined while the windows it posts to still exist.
    std::unique_ptr<PendingSkinChange> m_change;
};

}  // namespace tessarine::game
