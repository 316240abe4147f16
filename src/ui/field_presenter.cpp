#include "ui/field_presenter.h"

#include "sound/feedback_sound.h"

#include <algorithm>
#include <string>
#include <utility>

#include "ui/field_composer.h"
#include "ui/field_pointer.h"
#include "ui/field_sprites.h"
#include "ui/game_event_controls.h"

namespace tessarine::ui {

namespace {

MarkLook toLook(game::MarkLook look) {
    switch (look) {
        case game::MarkLook::Latest:
            return MarkLook::Latest;
        case game::MarkLook::MostRecent:
            return MarkLook::MostRecent;
        case game::MarkLook::Resting:
            break;
    }
    return MarkLook::Resting;
}

}  // namespace

FieldPresenter::FieldPresenter(const skin::LoadedSkin& skin, Roles roles, game::TickSource clock)
    : m_skin(skin),
      m_host(roles),
      m_status([this](skin::SkinMessage message, bool shown) {
          push([this, message, shown] { m_host.panel.showMessage(message, shown); });
      }),
      m_clock(std::move(clock)) {}

FieldCanvas FieldPresenter::canvas() {
    return {m_skin, m_placement.origin(), m_regions};
}

void FieldPresenter::layOut() {
    finishFrames();
    m_placement = FieldLayout(m_skin);
    m_view = m_placement.view;
    const skin::Rect& r = m_placement.window;
    m_picture = skin::Image(std::max(1, r.right - r.left), std::max(1, r.bottom - r.top));
    m_regions.clear();
    m_hover.reset();
    if (m_session) {
        redraw(m_view);
    }
}

std::optional<board::Move> FieldPresenter::cellAt(skin::Point pixel) const {
    return pixelCell(m_view, m_skin.field.checkSize, pixel);
}

void FieldPresenter::show(const skin::Rect& area) {
    const skin::Rect shown = intersect(area, m_picture.bounds());
    if (!shown.isEmpty()) {
        m_host.surface.showFieldPixels(shown);
    }
}

// --- timing ---

void FieldPresenter::push(FrameQueue::Step step, std::int32_t pauseAfterMs) {
    if (const auto delay = m_frames.push(std::move(step), pauseAfterMs, m_clock())) {
        m_host.surface.scheduleFrames(*delay);
    }
}

void FieldPresenter::afterRunning(std::optional<std::int32_t> nextDelay) {
    if (nextDelay) {
        m_host.surface.scheduleFrames(*nextDelay);
    } else {
        releaseHeldWork();
    }
}

void FieldPresenter::advance() {
    afterRunning(m_frames.runDue(m_clock()));
}

void FieldPresenter::finishFrames() {
    m_frames.finish();
    // Work held behind the frames follows from the timer, after the command that cut them.
    if (!m_heldWork.empty()) {
        m_host.surface.scheduleFrames(0);
    }
}

bool FieldPresenter::animating() const {
    return m_frames.busy(m_clock());
}

void FieldPresenter::runWhenIdle(std::function<void()> work) {
    if (m_heldWork.empty() && !m_questionOpen && !m_releasing && !animating()) {
        work();
        return;
    }
    m_heldWork.push_back(std::move(work));
    if (!animating() && !m_questionOpen) {
        m_host.surface.scheduleFrames(0);
    }
}

void FieldPresenter::setQuestionOpen(bool open) {
    m_questionOpen = open;
    // Held work runs from the timer, never inside the command that asked the question.
    if (!open && !m_heldWork.empty()) {
        m_host.surface.scheduleFrames(0);
    }
}

void FieldPresenter::releaseHeldWork() {
    if (m_releasing) {
        return;
    }
    m_releasing = true;
    // Work that starts frames of its own (a move's placing animation) leaves the rest waiting
    // for them.
    while (!m_heldWork.empty() && !m_questionOpen && !animating()) {
        auto work = std::move(m_heldWork.front());
        m_heldWork.erase(m_heldWork.begin());
        work();
    }
    m_releasing = false;
}

std::int32_t FieldPresenter::frameDelay() const {
    return animationDelay(m_skin, static_cast<AnimationSpeed>(m_session->options().animationSpeed));
}

// --- direct operations ---

void FieldPresenter::redraw(const FieldView& view) {
    const game::GameSession& session = *m_session;
    RedrawField(m_picture, canvas(), view, {session.board(), session.moves(), session.victory()});
    if (session.dangerMarksOnPaint()) {
        ui::drawDangerMarks(m_picture, canvas(), view, session.board(), session.sideToMove(),
                            DangerMarks::Show);
    }
    show(m_picture.bounds());
    m_host.miniMap.showFieldCells({view.viewLeft, view.viewTop, view.viewColumns, view.viewRows});
}

void FieldPresenter::scrollBy(std::int32_t columns, std::int32_t rows) {
    m_view.viewLeft += columns;
    m_view.viewTop += rows;
    redrawField();
}

void FieldPresenter::showHover(board::Move cell, board::Side side) {
    m_hover = cell;
    const FieldView view = m_view;
    push([this, view, cell, side] { show(drawHover(m_picture, canvas(), view, cell, side)); });
}

void FieldPresenter::eraseHover() {
    if (!m_hover) {
        return;
    }
    const board::Move cell = *m_hover;
    m_hover.reset();
    if (m_session->board().cellAt(cell.x, cell.y) == board::CellValue::Empty) {
        drawCell(cell, board::CellValue::Empty);
        if (m_session->dangerMarksShown()) {
            drawDangerMarks(m_session->sideToMove(), true);
        }
    }
}

// --- GameView ---

void FieldPresenter::planScroll(board::Move cell, std::int32_t delay) {
    const auto speed = static_cast<AnimationSpeed>(m_session->options().animationSpeed);
    const ScrollPlan plan = ScrollIntoView(m_view, cell, speed);
    for (const FieldView& step : plan.steps) {
        m_view = step;
        push([this, step] { redraw(step); }, plan.waitAfterEachStep ? delay : 0);
    }
}

void FieldPresenter::drawPlacing(board::Move cell, board::Side side) {
    const std::int32_t delay = frameDelay();
    planScroll(cell, delay);
    const FieldView view = m_view;
    const std::int32_t frames = placingFrames(m_skin.field, side);
    for (std::int32_t frame = 0; frame < frames; ++frame) {
        push([this, view, cell, side,
              frame] { show(drawPlacingFrame(m_picture, canvas(), view, cell, side, frame)); },
             frame + 1 < frames ? delay : 0);
    }
}

void FieldPresenter::drawPastMove(board::Move cell, board::Side side, game::MarkLook look) {
    const FieldView view = m_view;
    push([this, view, cell, side, look] {
        show(drawMark(m_picture, canvas(), view, cell, side, toLook(look)));
    });
}

void FieldPresenter::drawCell(board::Move cell, board::CellValue value) {
    const FieldView view = m_view;
    push([this, view, cell, value] { show(ui::drawCell(m_picture, canvas(), view, cell, value)); });
}

void FieldPresenter::drawVictory() {
    const std::int32_t delay = frameDelay();
    const FieldView view = m_view;
    const board::VictoryRecord victory = m_session->victory();
    const std::int32_t frames = victoryFrameCount(m_skin, victory);
    for (std::int32_t frame = 0; frame < frames; ++frame) {
        push([this, view, victory,
              frame] { show(drawVictoryFrame(m_picture, canvas(), view, victory, frame)); },
             frame + 1 < frames ? delay : 0);
    }
}

void FieldPresenter::redrawField() {
    const FieldView view = m_view;
    push([this, view] { redraw(view); });
}

void FieldPresenter::centerViewOn(board::Move cell) {
    CenterViewOn(m_view, cell);
    redrawField();
}

void FieldPresenter::scrollIntoView(board::Move cell) {
    planScroll(cell, frameDelay());
}

void FieldPresenter::pointerToCell(board::Move cell) {
    const skin::Point pixel = PointerToCell(m_view, m_skin.field.checkSize, cell);
    push([this, pixel] { m_host.surface.movePointerTo(pixel); });
}

void FieldPresenter::forgetHoverCell() {
    m_hover.reset();
}

void FieldPresenter::drawDangerMarks(board::Side sideToMove, bool shown) {
    const FieldView view = m_view;
    push([this, view, sideToMove, shown] {
        const std::vector<board::Move> cells =
            ui::drawDangerMarks(m_picture, canvas(), view, m_session->board(), sideToMove,
                                shown ? DangerMarks::Show : DangerMarks::Erase);
        skin::Rect area;
        const std::int32_t size = m_skin.field.checkSize;
        for (const board::Move& cell : cells) {
            const skin::Point p = cellPixel(view, size, cell);
            area = skin::bounding(area, {p.x, p.y, p.x + size, p.y + size});
        }
        show(area);
    });
}

void FieldPresenter::repaintMiniMap() {
    push([this] { m_host.miniMap.repaintMiniMap(); });
}

void FieldPresenter::repaintMiniMapCell(board::Move) {
    repaintMiniMap();
}

void FieldPresenter::centerMiniMapOnView() {
    const board::Move middle{m_view.viewLeft + m_view.viewColumns / 2,
                             m_view.viewTop - m_view.viewRows / 2};
    push([this, middle] { m_host.miniMap.centreMiniMapOn(middle); });
}

void FieldPresenter::drawClock(int index, std::uint32_t milliseconds) {
    // The clocks show time, not a step of the game: they are never held back.
    m_host.panel.drawClock(index, milliseconds);
}

void FieldPresenter::report(game::GameEvent event) {
    showGameEvent(event, *this);
}

void FieldPresenter::setMenuItem(game::Command item, game::ItemState state) {
    m_menu.set(item, state);
}

void FieldPresenter::setGroupEnabled(std::string_view group, bool enabled) {
    push([this, name = std::string(group), enabled] {
        m_host.panel.setGroupEnabled(name, enabled);
    });
}

void FieldPresenter::feedback(settings::FeedbackEvent event) {
    // The pointer belongs to the state the event was raised in.
    const auto pointer = fieldPointer(*m_session, event);
    // So is the sound; both come when the frames have shown what caused them.
    const auto sound = m_sounds ? sound::fieldEventSound(*m_session, event, *m_sounds)
                                : std::optional<sound::SoundEntry>();
    push([this, event, pointer, sound] {
        m_host.sound.feedback(event);
        if (sound) {
            m_host.sound.playSound(*sound);
        }
        if (pointer) {
            m_host.surface.setFieldPointer(*pointer);
        }
    });
}

void FieldPresenter::postCommand(game::Command command) {
    m_host.loop.postCommand(command);
}

void FieldPresenter::postNewGameReset() {
    m_host.loop.postNewGameReset();
}

void FieldPresenter::wakeComputer() {
    // The computer thinks while the frames run; its move waits for them (runWhenIdle).
    m_host.loop.wakeComputer();
}

void FieldPresenter::withdrawComputer() {
    m_host.loop.withdrawComputer();
}

}  // namespace tessarine::ui
