#include "app/qt/field_window.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>

#include "ai/random_source.h"
#include "app/qt/help_windows.h"
#include "game/window_messages.h"
#include "records/qt/record_files.h"
#include "ui/context_menu.h"
#include "ui/qt/qt_conversions.h"
#include "ui/qt/skin_cursors.h"

namespace tessarine::game {

namespace {

skin::Point pixelOf(const QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

FieldWindow::FieldWindow(const skin::LoadedSkin& skin, board::Board& board, QWidget* mainWindow,
                         SessionSetup setup)
    : QWidget(mainWindow),
      m_skin(skin),
      m_presenter(skin, *this),
      m_session(board, m_presenter, *this, setup),
      m_commands(m_session, m_presenter, *this, *this, ai::processRandom()),
      m_input(m_session, m_presenter) {
    setObjectName(QStringLiteral("Tessarine[Field]"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    m_presenter.attach(m_session);
    m_computer = std::make_unique<ComputerTurn>(
        [this](const ComputerAnswer& answer) {
            // Back to the window thread, dropped by Qt if the window is gone by then; the move
            // waits there until the frames on the field have ended.
            QMetaObject::invokeMethod(
                this,
                [this, answer] {
                    m_presenter.runWhenIdle([this, answer] {
                        m_session.placeComputerMove(answer.ticket, answer.cell);
                    });
                },
                Qt::QueuedConnection);
        },
        ai::processRandom());
    m_frameTimer.setSingleShot(true);
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_frameTimer, &QTimer::timeout, this, [this] { m_presenter.advance(); });
    connect(&m_clockTimer, &QTimer::timeout, this, [this] {
        if (m_session.state() == GameState::Playing && onClocksChanged) {
            onClocksChanged();
        }
    });
    buildContextMenu();
    layOut();
}

FieldWindow::~FieldWindow() {
    m_computer.reset();
}

void FieldWindow::start() {
    m_session.start();
    syncButtons();
    m_clockTimer.start(timer::FieldClocksPeriodMs);
}

void FieldWindow::layOut() {
    m_presenter.layOut();
    const skin::Rect& r = m_presenter.placement().window;
    setGeometry(r.left, r.top, std::max(0, r.right - r.left), std::max(0, r.bottom - r.top));
    if (m_skin.fieldShape) {
        setMask(ui::toQRegion(*m_skin.fieldShape));
    }
    // A new picture: seen again, opaque, so that Qt copies its rows without blending.
    m_shown = ui::imageView(m_presenter.picture(), QImage::Format_RGB32);
    update();
}

void FieldWindow::centreFieldOn(board::Move cell) {
    m_presenter.finishFrames();
    m_presenter.centerViewOn(cell);
}

const QAction* FieldWindow::menuAction(Command command) {
    refreshContextMenu();
    const auto it = m_menuActions.find(command);
    return it == m_menuActions.end() ? nullptr : it->second;
}

// --- ui::FieldHost ---

void FieldWindow::showFieldPixels(const skin::Rect& area) {
    update(QRect(area.left, area.top, area.right - area.left, area.bottom - area.top));
}

void FieldWindow::scheduleFrames(std::int32_t delayMs) {
    m_frameTimer.start(std::max(0, delayMs));
}

void FieldWindow::movePointerTo(skin::Point fieldPixel) {
    QCursor::setPos(mapToGlobal(QPoint(fieldPixel.x, fieldPixel.y)));
}

void FieldWindow::setFieldPointer(skin::SkinCursor pointer) {
    setCursor(ui::skinCursor(m_skin, pointer));
}

void FieldWindow::feedback(settings::FeedbackEvent) {
    // The presenter chose the pointer and the sound; they arrive through their own calls.
}

void FieldWindow::playSound(sound::SoundEntry sound) {
    if (onPlaySound) {
        onPlaySound(sound);
    }
}

void FieldWindow::showMessage(skin::SkinMessage message, bool shown) {
    if (onShowMessage) {
        onShowMessage(message, shown);
    }
}

void FieldWindow::drawClock(int, std::uint32_t) {
    if (onClocksChanged) {
        onClocksChanged();
    }
}

void FieldWindow::setGroupEnabled(std::string_view group, bool enabled) {
    if (onGroupEnabled) {
        onGroupEnabled(group, enabled);
    }
}

void FieldWindow::setGroupShown(std::string_view group, bool shown) {
    if (onGroupShown) {
        onGroupShown(group, shown);
    }
}

void FieldWindow::pressButton(Command command) {
    if (onPressButton) {
        onPressButton(command);
    }
}

void FieldWindow::repaintMiniMap() {
    if (onMiniMapChanged) {
        onMiniMapChanged();
    }
}

void FieldWindow::centreMiniMapOn(board::Move cell) {
    if (onCentreMiniMap) {
        onCentreMiniMap(cell);
    }
}

void FieldWindow::toggleMiniMap() {
    if (onToggleMiniMap) {
        onToggleMiniMap();
    }
}

void FieldWindow::showMiniMap() {
    if (onShowMiniMap) {
        onShowMiniMap();
    }
}

void FieldWindow::dockMiniMap() {
    if (onDockMiniMap) {
        onDockMiniMap();
    }
}

bool FieldWindow::miniMapShown() const {
    return miniMapVisible && miniMapVisible();
}

void FieldWindow::hideMiniMap() {
    if (onHideMiniMap) {
        onHideMiniMap();
    }
}

void FieldWindow::postCommand(Command command) {
    QMetaObject::invokeMethod(
        this, [this, command] { runCommand(command); }, Qt::QueuedConnection);
}

void FieldWindow::postNewGameReset() {
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_presenter.finishFrames();
            m_session.resetForNewGame();
        },
        Qt::QueuedConnection);
}

void FieldWindow::wakeComputer() {
    if (wakeEngine && wakeEngine()) {
        return;
    }
    m_computer->wake(makeComputerRequest(m_session));
}

void FieldWindow::quitSoon() {
    if (onQuit) {
        QTimer::singleShot(timer::QuitPauseMs, this, [this] { onQuit(); });
    }
}

void FieldWindow::minimise() {
    if (onMinimise) {
        onMinimise();
    }
}

void FieldWindow::showHelp() {
    showHelpWindow(window());
}

void FieldWindow::showAbout() {
    showAboutBox(window());
}

void FieldWindow::setFieldShown(bool shown) {
    setVisible(shown);
}

void FieldWindow::focusMainWindow() {
    if (onFocusMainWindow) {
        onFocusMainWindow();
    }
}

void FieldWindow::openOptions(bool miniMapNote) {
    if (onOpenOptions) {
        onOpenOptions(miniMapNote);
    } else {
        finishOptions(miniMapNote);
    }
}

void FieldWindow::openInternetPlay() {
    if (onOpenInternetPlay) {
        onOpenInternetPlay();
    }
}

void FieldWindow::openEngines() {
    if (onOpenEngines) {
        onOpenEngines();
    }
}

void FieldWindow::openEngineLog() {
    if (onOpenEngineLog) {
        onOpenEngineLog();
    }
}

void FieldWindow::saveGameRecord(std::string text) {
    records::saveRecordAs(window(), std::move(text));
}

void FieldWindow::openGameRecord() {
    records::chooseRecord(window(), [this](std::string text) { m_commands.loadRecord(text); });
}

void FieldWindow::showRecordProblem(std::string_view text) {
    records::showRecordMessage(window(), fromUtf8(text));
}

bool FieldWindow::askYesNo(Question question) {
    const QuestionText text = questionText(question);
    m_presenter.setQuestionOpen(true);
    const bool yes = QMessageBox::question(window(), fromUtf8(text.caption), fromUtf8(text.text),
                                           QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    m_presenter.setQuestionOpen(false);
    return yes;
}

// --- the context menu ---

void FieldWindow::buildContextMenu() {
    for (const ui::ContextMenuEntry& entry : ui::contextMenuEntries()) {
        if (entry.isSeparator()) {
            m_contextMenu.addSeparator();
            continue;
        }
        QAction* action = m_contextMenu.addAction(QString::fromUtf8(entry.text));
        action->setData(commandNumber(entry.command));
        const Command command = entry.command;
        connect(action, &QAction::triggered, this, [this, command] { runCommand(command); });
        m_menuActions[entry.command] = action;
    }
    connect(&m_contextMenu, &QMenu::aboutToShow, this, [this] { refreshContextMenu(); });
}

void FieldWindow::setMenuText(Command command, const QString& text) {
    const auto it = m_menuActions.find(command);
    if (it != m_menuActions.end()) {
        it->second->setText(text);
    }
}

void FieldWindow::refreshContextMenu() {
    for (auto& [command, action] : m_menuActions) {
        action->setEnabled(!m_presenter.menu().grayed(command));
    }
}

// --- Qt events ---

void FieldWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    painter.drawImage(area.topLeft(), m_shown, area);
}

void FieldWindow::mousePressEvent(QMouseEvent* event) {
    window()->activateWindow();
    if (event->button() == Qt::LeftButton) {
        m_input.leftDown(pixelOf(event));
    }
}

void FieldWindow::mouseMoveEvent(QMouseEvent* event) {
    m_input.pointerMoved(pixelOf(event), (event->buttons() & Qt::LeftButton) != 0);
}

void FieldWindow::mouseReleaseEvent(QMouseEvent* event) {
    window()->activateWindow();
    if (event->button() == Qt::LeftButton) {
        m_input.leftUp(pixelOf(event));
    }
}

void FieldWindow::leaveEvent(QEvent*) {
    m_input.pointerLeft();
}

void FieldWindow::contextMenuEvent(QContextMenuEvent* event) {
    window()->activateWindow();
    m_input.contextMenuOpens();
    m_contextMenu.popup(event->globalPos());
}

}  // namespace tessarine::game
