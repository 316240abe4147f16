#include "game/qt/field_window.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>

#include "ai/random_source.h"
#include "game/field_pointer.h"
#include "game/window_messages.h"
#include "skin/button_group_names.h"
#include "ui/field_composer.h"
#include "ui/qt/qt_conversions.h"
#include "ui/qt/skin_cursors.h"

namespace tessarine::game {

namespace {

struct MenuEntry {
    Command command;
    const char* text;
};

// The context menu, in its order; a null text is a separator.
const MenuEntry kContextMenu[] = {
    {Command::Hint, "&Hint \tH"},
    {Command::Undo, "&Undo move \tbs"},
    {Command::Redo, "&Redo move \tIns"},
    {Command::Hint, nullptr},
    {Command::OpponentLastMove, "O&pponent's last move\tF3"},
    {Command::OwnLastMove, "Your  &last move\tF4"},
    {Command::Hint, nullptr},
    {Command::InternetPlay, "Start I&nternet play\tF12"},
    {Command::NewGame, "&New game\tF2"},
    {Command::StartTournament, "Start tournament\tF5"},
    {Command::StopTournament, "Stop tournament\tF6"},
    {Command::ViewHiScores, "View &Hi-Scores\tF7"},
    {Command::CenterMiniMap, "&Center minimap\tF8"},
    {Command::Options, "&Options \tF9"},
    {Command::Quit, "&Quit \tF10"},
    {Command::Hint, nullptr},
    {Command::Help, "Hel&p\tF1"},
    {Command::About, "&About"},
};

ui::MarkLook toLook(MarkLook look) {
    return look == MarkLook::MostRecent ? ui::MarkLook::MostRecent : ui::MarkLook::Resting;
}

}  // namespace

FieldWindow::FieldWindow(const skin::LoadedSkin& skin, board::Board& board, QWidget* mainWindow)
    : QWidget(mainWindow),
      m_skin(skin),
      m_board(board),
      m_session(board, *this, *this) {
    setObjectName(QStringLiteral("Tessarine[Field]"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    m_computer = std::make_unique<ComputerTurn>(
        [this](const ComputerAnswer& answer) {
            // Back to the window thread; dropped by Qt if the window is gone by then.
            QMetaObject::invokeMethod(
                this, [this, answer] { placeComputerMove(answer); }, Qt::QueuedConnection);
        },
        ai::processRandom());
    buildContextMenu();
    layOut();
    connect(&m_clockTimer, &QTimer::timeout, this, [this] {
        if (m_session.state() == GameState::Playing && onClocksChanged) {
            onClocksChanged();
        }
    });
}

void FieldWindow::start() {
    m_session.start();
    syncButtons();
    m_clockTimer.start(timer::FieldClocksPeriodMs);
}

void FieldWindow::syncButtons() {
    if (!onPressButton || !onGroupEnabled) {
        return;
    }
    const std::pair<Command, std::string_view> grayable[] = {
        {Command::Undo, skin::group::Undo},
        {Command::Redo, skin::group::Redo},
        {Command::Hint, skin::group::Hint},
    };
    for (const auto& [item, group] : grayable) {
        auto it = m_menuStates.find(item);
        if (it != m_menuStates.end() && it->second == ItemState::Grayed) {
            onGroupEnabled(group, false);
        }
    }
    const PlayerKind x = m_session.playerKind(board::Side::X);
    const PlayerKind o = m_session.playerKind(board::Side::O);
    onPressButton(x == PlayerKind::Computer ? Command::XComputer : Command::XHuman);
    onPressButton(o == PlayerKind::Computer ? Command::OComputer : Command::OHuman);
    if (x == PlayerKind::Human && o == PlayerKind::Computer) {
        onPressButton(Command::PlayAsX);
    }
    if (o == PlayerKind::Human && x == PlayerKind::Computer) {
        onPressButton(Command::PlayAsO);
    }
    onPressButton(m_session.tournamentRuns() ? Command::StartTournament
                                             : Command::StopTournament);
    onPressButton(static_cast<Command>(commandNumber(Command::SkillEasy) +
                                       static_cast<int>(m_session.skill())));
}

FieldWindow::~FieldWindow() {
    m_computer.reset();
}

void FieldWindow::layOut() {
    const ui::FieldPlacement placement = ui::FieldLayout(m_skin);
    m_view = placement.view;
    m_origin = placement.origin();
    const skin::Rect& r = placement.window;
    setGeometry(r.left, r.top, std::max(0, r.right - r.left), std::max(0, r.bottom - r.top));
    m_canvas = skin::Image(std::max(1, r.right - r.left), std::max(1, r.bottom - r.top));
    if (m_skin.fieldShape) {
        setMask(ui::toQRegion(*m_skin.fieldShape));
    }
    m_regions.clear();
    redrawField();
}

std::optional<board::Move> FieldWindow::cellAt(QPoint pixel) const {
    return ui::pixelCell(m_view, m_skin.field.checkSize, {pixel.x(), pixel.y()});
}

void FieldWindow::showCanvas(const skin::Rect&) {
    m_shown = ui::toQImage(m_canvas);
    repaint();
}

void FieldWindow::waitAnimationStep() {
    const auto speed = static_cast<ui::AnimationSpeed>(m_session.options().animationSpeed);
    const std::int32_t delay = ui::animationDelay(m_skin, speed);
    if (delay > 0) {
        QThread::msleep(static_cast<unsigned long>(delay));
    }
}

void FieldWindow::showMessage(skin::SkinMessage message, bool shown) {
    if (onShowMessage) {
        onShowMessage(message, shown);
    }
}

void FieldWindow::drawPlacing(board::Move cell, board::Side side) {
    scrollIntoView(cell);
    const ui::FieldCanvas canvas{m_skin, m_origin, m_regions};
    const std::int32_t frames = ui::placingFrames(m_skin.field, side);
    for (std::int32_t frame = 0; frame < frames; ++frame) {
        showCanvas(ui::drawPlacingFrame(m_canvas, canvas, m_view, cell, side, frame));
        if (frame + 1 < frames) {
            waitAnimationStep();
        }
    }
}

void FieldWindow::drawPastMove(board::Move cell, board::Side side, MarkLook look) {
    const ui::FieldCanvas canvas{m_skin, m_origin, m_regions};
    showCanvas(ui::drawMark(m_canvas, canvas, m_view, cell, side, toLook(look)));
}

void FieldWindow::drawCell(board::Move cell, board::CellValue value) {
    const ui::FieldCanvas canvas{m_skin, m_origin, m_regions};
    showCanvas(ui::drawCell(m_canvas, canvas, m_view, cell, value));
}

void FieldWindow::drawVictory() {
    const ui::FieldCanvas canvas{m_skin, m_origin, m_regions};
    const auto& victory = m_session.victory();
    const std::int32_t frames = ui::victoryFrameCount(m_skin, victory);
    for (std::int32_t frame = 0; frame < frames; ++frame) {
        showCanvas(ui::drawVictoryFrame(m_canvas, canvas, m_view, victory, frame));
        if (frame + 1 < frames) {
            waitAnimationStep();
        }
    }
}

void FieldWindow::redrawField() {
    const ui::FieldCanvas canvas{m_skin, m_origin, m_regions};
    ui::RedrawField(m_canvas, canvas, m_view,
                    {m_board, m_session.moves(), m_session.victory()});
    if (m_session.dangerMarksOnPaint()) {
        ui::drawDangerMarks(m_canvas, canvas, m_view, m_board, m_session.sideToMove(),
                            ui::DangerMarks::Show);
    }
    showCanvas({});
}

void FieldWindow::centerViewOn(board::Move cell) {
    ui::CenterViewOn(m_view, cell);
    redrawField();
}

void FieldWindow::scrollIntoView(board::Move cell) {
    const auto speed = static_cast<ui::AnimationSpeed>(m_session.options().animationSpeed);
    const ui::ScrollPlan plan = ui::ScrollIntoView(m_view, cell, speed);
    for (const ui::FieldView& step : plan.steps) {
        m_view = step;
        redrawField();
        if (plan.waitAfterEachStep) {
            waitAnimationStep();
        }
    }
}

void FieldWindow::pointerToCell(board::Move cell) {
    const skin::Point p = ui::PointerToCell(m_view, m_skin.field.checkSize, cell);
    QCursor::setPos(mapToGlobal(QPoint(p.x, p.y)));
}

void FieldWindow::forgetHoverCell() {
    m_hoverCell.reset();
}

// Takes the advisor's mark off its cell if the cell is still empty; the danger marks it may have
// covered come back.
void FieldWindow::eraseHover() {
    if (!m_hoverCell) {
        return;
    }
    if (m_board.cellAt(m_hoverCell->x, m_hoverCell->y) == board::CellValue::Empty) {
        drawCell(*m_hoverCell, board::CellValue::Empty);
        if (m_session.options().showDanger && !m_session.tournamentRuns() &&
            m_session.state() == GameState::Playing) {
            drawDangerMarks(m_session.sideToMove(), true);
        }
    }
    m_hoverCell.reset();
}

// The advisor's mark follows the pointer over empty cells while the local player is to move.
void FieldWindow::moveHover(std::optional<board::Move> cell) {
    if (cell == m_hoverCell || !m_session.tracksHoverMark()) {
        return;
    }
    eraseHover();
    m_hoverCell = cell;
    if (cell && m_session.showsHoverMarkOn(*cell)) {
        const ui::FieldCanvas canvas{m_skin, m_origin, m_regions};
        showCanvas(ui::drawHover(m_canvas, canvas, m_view, *cell,
                                 board::sideAtPly(m_session.moves().top())));
    }
}

void FieldWindow::drawDangerMarks(board::Side sideToMove, bool show) {
    const ui::FieldCanvas canvas{m_skin, m_origin, m_regions};
    ui::drawDangerMarks(m_canvas, canvas, m_view, m_board, sideToMove,
                        show ? ui::DangerMarks::Show : ui::DangerMarks::Erase);
    showCanvas({});
}

void FieldWindow::repaintMiniMap() {
    if (onMiniMapChanged) {
        onMiniMapChanged();
    }
}

void FieldWindow::repaintMiniMapCell(board::Move) {
    repaintMiniMap();
}

// The cell in the middle of the field's view.
void FieldWindow::centerMiniMapOnView() {
    if (onCentreMiniMap) {
        onCentreMiniMap({m_view.viewLeft + m_view.viewColumns / 2,
                         m_view.viewTop - m_view.viewRows / 2});
    }
}

void FieldWindow::drawClock(int, std::uint32_t) {
    if (onClocksChanged) {
        onClocksChanged();
    }
}

void FieldWindow::setMenuItem(Command item, ItemState state) {
    m_menuStates[item] = state;
    if (auto it = m_menuActions.find(item); it != m_menuActions.end()) {
        it->second->setEnabled(state == ItemState::Enabled);
    }
}

void FieldWindow::setGroupEnabled(std::string_view group, bool enabled) {
    if (onGroupEnabled) {
        onGroupEnabled(group, enabled);
    }
}

void FieldWindow::feedback(settings::FeedbackEvent event) {
    if (const auto pointer = fieldPointer(m_session, event)) {
        setCursor(ui::skinCursor(m_skin, *pointer));
    }
}

void FieldWindow::postCommand(Command command) {
    QMetaObject::invokeMethod(
        this, [this, command] { runCommand(command); }, Qt::QueuedConnection);
}

void FieldWindow::postNewGameReset() {
    QMetaObject::invokeMethod(
        this, [this] { m_session.resetForNewGame(); }, Qt::QueuedConnection);
}

void FieldWindow::wakeComputer() {
    m_computer->wake(makeComputerRequest(m_session));
}

void FieldWindow::placeComputerMove(const ComputerAnswer& answer) {
    m_session.placeComputerMove(answer.ticket, answer.cell);
}

bool FieldWindow::askYesNo(Question question) {
    const QuestionText text = questionText(question);
    return QMessageBox::question(window(), QString::fromUtf8(text.caption.data(),
                                                             static_cast<qsizetype>(text.caption.size())),
                                 QString::fromUtf8(text.text.data(),
                                                   static_cast<qsizetype>(text.text.size())),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void FieldWindow::runCommand(Command command) {
    // Every command first presses the skin buttons bound to it, so that they show the choice.
    if (onPressButton) {
        onPressButton(command);
    }
    switch (command) {
        case Command::NewGame:
            m_session.newGame();
            break;
        case Command::Quit:
            if (m_session.options().askQuit) {
                redrawField();
                if (!askYesNo(Question::Quit)) {
                    break;
                }
            }
            if (onQuit) {
                // A short pause, so that the button's pressed picture is seen before the windows
                // close.
                QTimer::singleShot(100, this, [this] { onQuit(); });
            }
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
                commandNumber(command) - commandNumber(Command::AnimationNone)));
            break;
        case Command::OpponentLastMove:
            m_session.showLastMove(LastMove::Opponents);
            break;
        case Command::OwnLastMove:
            m_session.showLastMove(LastMove::Own);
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
        case Command::Undo:
            m_session.undoMove();
            break;
        case Command::Redo:
            m_session.redoMove();
            break;
        case Command::Hint:
            m_session.showHint(ai::processRandom());
            break;
        case Command::PlayAsX:
            postCommand(Command::XHuman);
            postCommand(Command::OComputer);
            break;
        case Command::PlayAsO:
            postCommand(Command::OHuman);
            postCommand(Command::XComputer);
            break;
        case Command::ScrollUp:
            ++m_view.viewTop;
            redrawField();
            break;
        case Command::ScrollDown:
            --m_view.viewTop;
            redrawField();
            break;
        case Command::ScrollLeft:
            --m_view.viewLeft;
            redrawField();
            break;
        case Command::ScrollRight:
            ++m_view.viewLeft;
            redrawField();
            break;
        case Command::Minimize:
            if (onMinimise) {
                onMinimise();
            }
            break;
        case Command::CenterMiniMap:
            centerMiniMapOnView();
            break;
        case Command::ToggleMiniMap:
            if (onToggleMiniMap) {
                onToggleMiniMap();
            }
            break;
        case Command::DockMiniMap:
            if (onDockMiniMap) {
                onDockMiniMap();
            }
            break;
        case Command::StopComputers:
            m_session.stopComputers();
            break;
        case Command::Help:
            redrawField();
            showHelp();
            break;
        case Command::About:
            redrawField();
            QMessageBox::about(window(), QStringLiteral("About Tessarine"),
                               QStringLiteral("<h3>Tessarine v2.4</h3>"
                                              "<p>Five in a row on a board without an edge.</p>"
                                              "<p>Made by the Tessarine team.</p>"));
            break;
        default:
            // Tournaments, network play, options, hi-scores and the mini map's commands belong
            // to windows the program does not have yet.
            break;
    }
}

void FieldWindow::showHelp() {
    QMessageBox help(window());
    help.setWindowTitle(QStringLiteral("Tessarine help"));
    help.setIcon(QMessageBox::Information);
    help.setText(QStringLiteral(
        "<h3>How to play</h3>"
        "<p>X and O take turns; X moves first. Five or more marks in an unbroken line &mdash; "
        "across, down or diagonally &mdash; win. The board has no edge: it grows wherever you "
        "play.</p>"
        "<h3>Mouse</h3>"
        "<p>Click an empty cell to play there. Once the game has begun, drag the board with the "
        "left button to look around; the map beside the window shows the whole game. The right "
        "button opens the game menu. Drag the window by its title.</p>"
        "<h3>Keys</h3>"
        "<table>"
        "<tr><td>F2</td><td>New game</td></tr>"
        "<tr><td>Backspace / Insert</td><td>Undo / redo a move</td></tr>"
        "<tr><td>H</td><td>Hint: the pointer goes to a good move</td></tr>"
        "<tr><td>F3 / F4</td><td>The opponent's / your last move</td></tr>"
        "<tr><td>Arrow keys</td><td>Scroll the board</td></tr>"
        "<tr><td>F8</td><td>Centre the map on the board</td></tr>"
        "<tr><td>F5 / F6</td><td>Start / stop a tournament</td></tr>"
        "<tr><td>F7</td><td>Hi-scores</td></tr>"
        "<tr><td>F9</td><td>Options</td></tr>"
        "<tr><td>F12</td><td>Play over the Internet</td></tr>"
        "<tr><td>Esc</td><td>Stop a game between two computers</td></tr>"
        "<tr><td>F10</td><td>Quit</td></tr>"
        "</table>"));
    help.exec();
}

void FieldWindow::buildContextMenu() {
    for (const MenuEntry& entry : kContextMenu) {
        if (entry.text == nullptr) {
            m_contextMenu.addSeparator();
            continue;
        }
        QAction* action = m_contextMenu.addAction(QString::fromUtf8(entry.text));
        action->setData(commandNumber(entry.command));
        const Command command = entry.command;
        connect(action, &QAction::triggered, this, [this, command] { runCommand(command); });
        m_menuActions[entry.command] = action;
    }
}

void FieldWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_shown);
}

void FieldWindow::mousePressEvent(QMouseEvent* event) {
    window()->activateWindow();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    m_pressCell = cellAt(event->position().toPoint());
    m_dragArmed = m_session.moves().top() > 0;
    m_buttonDown = true;
}

void FieldWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragArmed || !(event->buttons() & Qt::LeftButton) || !m_pressCell) {
        moveHover(cellAt(event->position().toPoint()));
        return;
    }
    const auto cell = cellAt(event->position().toPoint());
    if (!cell || *cell == *m_pressCell) {
        return;
    }
    // The grabbed cell stays under the pointer.
    if (!m_dragMoved) {
        feedback(settings::FeedbackEvent::FB_DRAG);
    }
    m_dragMoved = true;
    m_hoverCell.reset();
    m_view.viewLeft -= cell->x - m_pressCell->x;
    m_view.viewTop -= cell->y - m_pressCell->y;
    redrawField();
}

void FieldWindow::mouseReleaseEvent(QMouseEvent* event) {
    window()->activateWindow();
    if (event->button() != Qt::LeftButton || !m_buttonDown) {
        return;
    }
    m_buttonDown = false;
    m_dragArmed = false;
    const auto cell = cellAt(event->position().toPoint());
    if (m_dragMoved) {
        // A drag never places a mark; the advisor's mark comes back under the pointer.
        m_dragMoved = false;
        moveHover(cell);
        feedback(settings::FeedbackEvent::FB_NORMAL);
        return;
    }
    if (cell) {
        if (cell == m_hoverCell) {
            m_hoverCell.reset();
        }
        m_session.clickCell(*cell);
    }
}

void FieldWindow::leaveEvent(QEvent*) {
    eraseHover();
}

void FieldWindow::contextMenuEvent(QContextMenuEvent* event) {
    window()->activateWindow();
    if (m_session.options().advisor) {
        eraseHover();
    }
    m_contextMenu.popup(event->globalPos());
}

}  // namespace tessarine::game
