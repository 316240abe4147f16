#include "ui/command_dispatcher.h"

#include <string_view>
#include <utility>

#include "records/psq_reader.h"
#include "records/psq_writer.h"
#include "vocabulary/button_group_names.h"
#include "vocabulary/shown_text.h"

namespace tessarine::ui {

using game::Command;
using game::PlayerKind;

void CommandDispatcher::syncButtons() {
    const std::pair<Command, std::string_view> grayable[] = {
        {Command::Undo, skin::group::Undo},
        {Command::Redo, skin::group::Redo},
        {Command::Hint, skin::group::Hint},
    };
    for (const auto& [item, group] : grayable) {
        if (m_presenter.menu().grayed(item)) {
            m_host.panel.setGroupEnabled(group, false);
        }
    }
    const PlayerKind x = m_session.playerKind(board::Side::X);
    const PlayerKind o = m_session.playerKind(board::Side::O);
    m_host.panel.pressButton(x == PlayerKind::Computer ? Command::XComputer : Command::XHuman);
    m_host.panel.pressButton(o == PlayerKind::Computer ? Command::OComputer : Command::OHuman);
    if (x == PlayerKind::Human && o == PlayerKind::Computer) {
        m_host.panel.pressButton(Command::PlayAsX);
    }
    if (o == PlayerKind::Human && x == PlayerKind::Computer) {
        m_host.panel.pressButton(Command::PlayAsO);
    }
    // The exclusive Start/Stop pair shows the button that can be pressed next.
    m_host.panel.pressButton(m_session.tournamentRuns() ? Command::StartTournament
                                                        : Command::StopTournament);
    m_host.panel.pressButton(static_cast<Command>(game::commandNumber(Command::SkillEasy) +
                                                  static_cast<int>(m_session.skill())));
    if (m_session.peerConnected()) {
        m_host.panel.setGroupShown(skin::group::XPlayer, false);
        m_host.panel.setGroupShown(skin::group::OPlayer, false);
    } else if (m_session.tournamentRuns()) {
        m_host.panel.setGroupEnabled(skin::group::XPlayer, false);
        m_host.panel.setGroupEnabled(skin::group::OPlayer, false);
    }
}

void CommandDispatcher::run(Command command, game::Origin origin) {
    m_presenter.finishFrames();
    m_host.panel.pressButton(command);
    if (!runGameCommand(command, origin) && !runFieldCommand(command)) {
        runProgramCommand(command);
    }
}

// Who plays, how the game is shown and the moves.
bool CommandDispatcher::runGameCommand(Command command, game::Origin origin) {
    switch (command) {
        case Command::NewGame:
            m_session.newGame(origin);
            break;
        case Command::XComputer:
            m_session.setPlayerKind(board::Side::X, PlayerKind::Computer);
            break;
        case Command::OComputer:
            m_session.setPlayerKind(board::Side::O, PlayerKind::Computer);
            break;
        case Command::XHuman:
            m_session.setPlayerKind(board::Side::X, PlayerKind::Human);
            break;
        case Command::OHuman:
            m_session.setPlayerKind(board::Side::O, PlayerKind::Human);
            break;
        case Command::AnimationNone:
        case Command::AnimationFast:
        case Command::AnimationNormal:
        case Command::AnimationSlow:
            m_session.setAnimationSpeed(static_cast<std::uint8_t>(
                game::commandNumber(command) - game::commandNumber(Command::AnimationNone)));
            break;
        case Command::OpponentLastMove:
            m_session.showLastMove(game::LastMove::Opponents);
            break;
        case Command::OwnLastMove:
            m_session.showLastMove(game::LastMove::Own);
            break;
        case Command::SkillEasy:
            m_session.setSkill(ai::SkillLevel::Easy);
            break;
        case Command::SkillNormal:
            m_session.setSkill(ai::SkillLevel::Normal);
            break;
        case Command::SkillGood:
            m_session.setSkill(ai::SkillLevel::Good);
            break;
        case Command::SkillMaster:
            m_session.setSkill(ai::SkillLevel::Master);
            break;
        case Command::Undo:
            m_session.undoMove(origin);
            break;
        case Command::Redo:
            m_session.redoMove(origin);
            break;
        case Command::Hint:
            m_session.showHint(m_random);
            break;
        case Command::PlayAsX:
            // Two commands of their own, so that each presses its buttons and is refused or
            // carried out by the usual rules.
            m_host.loop.postCommand(Command::XHuman);
            m_host.loop.postCommand(Command::OComputer);
            break;
        case Command::PlayAsO:
            m_host.loop.postCommand(Command::OHuman);
            m_host.loop.postCommand(Command::XComputer);
            break;
        case Command::StopComputers:
            m_session.stopComputers();
            break;
        default:
            return false;
    }
    return true;
}

// The view on the field, the keyboard cursor and the windows' places.
bool CommandDispatcher::runFieldCommand(Command command) {
    switch (command) {
        case Command::ScrollUp:
            m_presenter.scrollBy(0, 1);
            break;
        case Command::ScrollDown:
            m_presenter.scrollBy(0, -1);
            break;
        case Command::ScrollLeft:
            m_presenter.scrollBy(-1, 0);
            break;
        case Command::ScrollRight:
            m_presenter.scrollBy(1, 0);
            break;
        case Command::CursorUp:
            m_cursor.move(0, 1);
            break;
        case Command::CursorDown:
            m_cursor.move(0, -1);
            break;
        case Command::CursorLeft:
            m_cursor.move(-1, 0);
            break;
        case Command::CursorRight:
            m_cursor.move(1, 0);
            break;
        case Command::PlaceAtCursor:
            m_cursor.place();
            break;
        case Command::Minimize:
            m_host.control.minimise();
            break;
        case Command::CenterMiniMap:
            // A mini map hidden with its own button comes back to be centred.
            m_host.miniMap.showMiniMap();
            m_presenter.centerMiniMapOnView();
            break;
        case Command::ToggleMiniMap:
            m_host.miniMap.toggleMiniMap();
            break;
        case Command::DockMiniMap:
            m_host.miniMap.dockMiniMap();
            break;
        default:
            return false;
    }
    return true;
}

// The program's windows, dialogs, tournaments, records and network play.
bool CommandDispatcher::runProgramCommand(Command command) {
    switch (command) {
        case Command::Quit:
            if (m_session.options().askQuit) {
                m_presenter.redrawField();
                if (!m_prompter.askYesNo(game::Question::Quit)) {
                    break;
                }
            }
            // After a short pause, so that the pressed button is seen before the windows close.
            m_host.control.quitSoon();
            break;
        case Command::Help:
            m_presenter.redrawField();
            m_host.windows.showHelp();
            break;
        case Command::About:
            m_presenter.redrawField();
            m_host.windows.showAbout();
            break;
        case Command::Options:
            beginOptions();
            break;
        case Command::StartTournament:
            if (m_tournament) {
                m_tournament->startTournament();
            }
            break;
        case Command::StopTournament:
            if (m_tournament) {
                m_tournament->stopTournament();
            }
            break;
        case Command::ViewHiScores:
            m_presenter.redrawField();
            if (m_tournament) {
                m_tournament->showHiScores();
            }
            break;
        case Command::InternetPlay:
            if (m_net == nullptr) {
                break;
            }
            if (m_net->connected()) {
                m_net->sayGoodbye();
            } else {
                if (m_session.options().advisor) {
                    m_presenter.eraseHover();
                }
                m_host.windows.openInternetPlay();
            }
            break;
        case Command::Engines:
            m_host.windows.openEngines();
            break;
        case Command::EngineLog:
            m_host.windows.openEngineLog();
            break;
        case Command::SaveGame:
            saveRecord();
            break;
        case Command::OpenGame:
            openRecord();
            break;
        case Command::NetGoodbye:
            if (m_net != nullptr) {
                m_net->sayGoodbye();
            }
            break;
        default:
            return false;
    }
    return true;
}

// Between two humans the board is hidden while the options are open, and the clocks stop
// whoever plays, so time spent in the dialog counts for no one. A network game goes on.
void CommandDispatcher::beginOptions() {
    m_presenter.redrawField();
    const bool miniMapNote = m_host.miniMap.miniMapShown();
    if (!m_session.peerConnected()) {
        m_session.pauseClocks();
        if (m_session.state() == game::GameState::Playing &&
            m_session.playerKind(board::Side::X) == PlayerKind::Human &&
            m_session.playerKind(board::Side::O) == PlayerKind::Human) {
            if (miniMapNote) {
                m_host.miniMap.hideMiniMap();
            }
            m_host.surface.setFieldShown(false);
        }
    }
    // The computer's answer waits for the dialog, as it waits for a question.
    m_presenter.setQuestionOpen(true);
    m_host.windows.openOptions(miniMapNote);
}

void CommandDispatcher::finishOptions(bool showMiniMap) {
    if (showMiniMap) {
        m_host.miniMap.showMiniMap();
    } else if (m_host.miniMap.miniMapShown()) {
        m_host.miniMap.hideMiniMap();
    }
    if (!m_session.peerConnected() && m_session.state() == game::GameState::Playing) {
        m_host.surface.setFieldShown(true);
        m_session.resumeClocks();
        m_presenter.drawDangerMarks(m_session.sideToMove(), m_session.dangerMarksShown());
    }
    m_host.control.focusMainWindow();
    m_presenter.setQuestionOpen(false);
}

// The game as it stands when the command is given; the file is chosen afterwards.
void CommandDispatcher::saveRecord() {
    m_presenter.redrawField();
    const records::PsqWriteResult written = records::writePsq(m_session.recordedMoves());
    if (!written.text) {
        m_host.windows.showRecordProblem(fillText(
            shownText(SHOWN_TEXT("Tessarine", "The game cannot be saved. %1")), {written.problem}));
        return;
    }
    m_host.windows.saveGameRecord(*written.text);
}

void CommandDispatcher::openRecord() {
    m_presenter.redrawField();
    if (m_session.peerConnected() || m_session.tournamentRuns()) {
        m_host.windows.showRecordProblem(shownText(SHOWN_TEXT(
            "Tessarine",
            "A saved game can be opened when no network game and no tournament is running.")));
        return;
    }
    m_host.windows.openGameRecord();
}

void CommandDispatcher::loadRecord(std::string_view text) {
    const records::PsqReadResult read = records::readPsq(text);
    if (!read.game) {
        m_host.windows.showRecordProblem(
            fillText(shownText(SHOWN_TEXT("Tessarine", "The game record cannot be opened.\n%1")),
                     {read.problem.text()}));
        return;
    }
    m_presenter.finishFrames();
    switch (m_session.loadGame(read.game->moves)) {
        case game::LoadOutcome::Loaded:
            syncButtons();
            break;
        case game::LoadOutcome::Declined:
            break;
        case game::LoadOutcome::Refused:
            m_host.windows.showRecordProblem(shownText(
                SHOWN_TEXT("Tessarine",
                           "The game record cannot be opened now: a network game, a tournament "
                           "or a new game is under way.")));
            break;
    }
}

}  // namespace tessarine::ui
