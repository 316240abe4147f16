/*
 * Builds one game's objects in member order and routes window-thread work and computer turns
 * between them. Work posted through later holds a weak_ptr to m_alive, so it does nothing once the
 * core is gone. A computer turn goes through m_computer, and its answer waits until the presenter
 * is idle before the session places the move.
 */
#include "app/game_core.h"

#include <utility>

#include "app/built_in_player.h"

namespace tessarine::app {

GameCore::GameCore(const skin::LoadedSkin& skin, board::Board& board, Windows windows,
                   game::SessionSetup setup, std::unique_ptr<ComputerPlayer> builtIn)
    : m_thread(windows.thread),
      m_prompter(windows.prompter),
      m_presenter(skin, {windows.surface, *this, windows.panel, windows.miniMap, *this}),
      m_session(board, m_presenter, *this, setup),
      m_commands(m_session, m_presenter,
                 {windows.surface, windows.panel, windows.miniMap, *this, windows.windows,
                  windows.control},
                 *this, ai::processRandom()),
      m_input(m_session, m_presenter),
      m_builtIn(builtIn ? std::move(builtIn)
                        : std::make_unique<BuiltInPlayer>(windows.thread, ai::processRandom())),
      m_computer(*m_builtIn) {
    // The presenter is built before the session, so it is attached here, once the session exists.
    m_presenter.attach(m_session);
    m_presenter.layOut();
}

GameCore::~GameCore() {
    // The computer's thread first, while the session its last answer would reach exists.
    m_builtIn.reset();
}

void GameCore::start() {
    m_session.start();
    m_commands.syncButtons();
}

void GameCore::centreFieldOn(board::Move cell) {
    m_presenter.finishFrames();
    m_presenter.centerViewOn(cell);
}

void GameCore::attachTournament(tournament::Tournament* tournament) {
    m_session.attachTournament(tournament);
    m_commands.attachTournament(tournament);
}

void GameCore::attachSounds(const settings::SoundSwitches* switches, sound::SoundPlayer* player) {
    m_presenter.attachSounds(switches);
    m_player = player;
}

void GameCore::playSound(sound::SoundEntry sound) {
    if (m_player) {
        m_player->play(sound);
    }
}

bool GameCore::askYesNo(game::Question question) {
    m_presenter.setQuestionOpen(true);
    const bool yes = m_prompter.askYesNo(question);
    m_presenter.setQuestionOpen(false);
    return yes;
}

void GameCore::later(std::function<void()> work) {
    // The weak_ptr expires when the core's m_alive is destroyed, so a task still queued then runs
    // nothing.
    m_thread.post([alive = std::weak_ptr<int>(m_alive), work = std::move(work)] {
        if (alive.lock()) {
            work();
        }
    });
}

void GameCore::postCommand(game::Command command) {
    later([this, command] { m_commands.run(command); });
}

void GameCore::postNewGameReset() {
    later([this] {
        m_presenter.finishFrames();
        m_session.resetForNewGame();
    });
}

// The move waits on the window thread until the frames on the field have ended.
void GameCore::wakeComputer() {
    // The ticket travels with the move, so placeComputerMove can refuse an answer the game has
    // moved past.
    m_computer.think(game::makeComputerRequest(m_session), [this](const game::ComputerAnswer& a) {
        m_presenter.runWhenIdle([this, a] { m_session.placeComputerMove(a.ticket, a.cell); });
    });
}

void GameCore::withdrawComputer() {
    m_computer.withdraw();
}

}  // namespace tessarine::app
