#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "board/move.h"
#include "board/victory.h"
#include "game/controls_view.h"
#include "game/game_clock.h"
#include "game/game_session.h"
#include "game/game_view.h"
#include "settings/sound_switches.h"
#include "skin/image.h"
#include "skin/loaded_skin.h"
#include "ui/field_composer.h"
#include "ui/field_sound.h"
#include "ui/field_surface.h"
#include "ui/field_view.h"
#include "ui/frame_queue.h"
#include "ui/game_loop.h"
#include "ui/main_panel.h"
#include "ui/menu_states.h"
#include "ui/mini_map_panel.h"
#include "ui/skin_status.h"
#include "ui/sprite_region_cache.h"

namespace tessarine::ui {

// The field as the player sees it: the session's drawing requests turned into the field's
// picture, with every animation (placing and winning frames, scrolling a cell into view) shown
// frame by frame on the window thread's clock instead of by pausing the thread.
//
// The order of everything the player sees is kept: a request made while frames are still to
// come waits behind them, whether it draws on the field, shows a message or changes a button.
// The session's state has already changed by then, and it cannot change again until the frames
// end: the field refuses clicks and drags while frames run, commands first jump the frames to
// their end (finishFrames), and work from the computer's thread waits (runWhenIdle). So a step
// that reads the board when it runs sees the position it was asked to show.
class FieldPresenter : public game::GameView, public game::ControlsView {
public:
    // The windows the field's requests reach, by role.
    struct Roles {
        FieldSurface& surface;
        FieldSound& sound;
        MainPanel& panel;
        MiniMapPanel& miniMap;
        GameLoop& loop;
    };

    FieldPresenter(const skin::LoadedSkin& skin, Roles roles,
                   game::TickSource clock = game::steadyTickMs);

    // The session whose board, moves and options the field shows; set once, before any request.
    void attach(const game::GameSession& session) { m_session = &session; }
    // The player's sound switches, read at each event; without them the field is silent.
    void attachSounds(const settings::SoundSwitches* switches) { m_sounds = switches; }

    // Places the field by the skin's FieldRect with cell (0, 0) in the middle, and draws it.
    void layOut();
    const FieldPlacement& placement() const { return m_placement; }
    const skin::Image& picture() const { return m_picture; }
    // The view the field shows once the running frames have ended.
    const FieldView& view() const { return m_view; }
    std::optional<board::Move> cellAt(skin::Point pixel) const;
    const MenuStates& menu() const { return m_menu; }

    // The timer's call: shows the frames that are due and asks for the next call.
    void advance();
    // Shows every waiting frame at once; the field then shows its final state.
    void finishFrames();
    bool animating() const;
    // Runs `work` now if no frame is waiting and no question is open, or as soon as that is so,
    // from the timer. Work that changes the game (the computer's move) goes through here.
    void runWhenIdle(std::function<void()> work);
    // A modal question stands over the game: held work waits until it is answered.
    void setQuestionOpen(bool open);

    // Direct operations for input and commands, on an idle field.
    void scrollBy(std::int32_t columns, std::int32_t rows);
    std::optional<board::Move> hoverCell() const { return m_hover; }
    // The advisor's mark on a cell, and taking it off again (the danger marks it covered come
    // back).
    void showHover(board::Move cell, board::Side side);
    // The pointer is over a cell where the mark does not show (a mark or the wrong turn).
    void noteHover(std::optional<board::Move> cell) { m_hover = cell; }
    void eraseHover();

    // GameView. The status goes out in the frames' order, as the skin's messages.
    game::StatusView& status() override { return m_status; }
    void drawPlacing(board::Move cell, board::Side side) override;
    void drawPastMove(board::Move cell, board::Side side, game::MarkLook look) override;
    void drawCell(board::Move cell, board::CellValue value) override;
    void drawVictory() override;
    void redrawField() override;
    void centerViewOn(board::Move cell) override;
    void scrollIntoView(board::Move cell) override;
    void pointerToCell(board::Move cell) override;
    void forgetHoverCell() override;
    void drawDangerMarks(board::Side sideToMove, bool show) override;
    void repaintMiniMap() override;
    void repaintMiniMapCell(board::Move cell) override;
    void centerMiniMapOnView() override;
    void drawClock(int index, std::uint32_t milliseconds) override;
    void report(game::GameEvent event) override;
    void feedback(settings::FeedbackEvent event) override;
    void postCommand(game::Command command) override;
    void postNewGameReset() override;
    void wakeComputer() override;
    void withdrawComputer() override;

    // ControlsView: the tournament's and network play's items and groups, and those that follow
    // the session's events.
    void setMenuItem(game::Command item, game::ItemState state) override;
    void setGroupEnabled(std::string_view group, bool enabled) override;

private:
    void push(FrameQueue::Step step, std::int32_t pauseAfterMs = 0);
    void afterRunning(std::optional<std::int32_t> nextDelay);
    void releaseHeldWork();
    std::int32_t frameDelay() const;
    void planScroll(board::Move cell, std::int32_t delay);
    void redraw(const FieldView& view);
    void show(const skin::Rect& area);
    FieldCanvas canvas();

    const skin::LoadedSkin& m_skin;
    Roles m_host;
    SkinStatus m_status;
    game::TickSource m_clock;
    const game::GameSession* m_session = nullptr;

    FieldPlacement m_placement;
    FieldView m_view;
    skin::Image m_picture;
    SpriteRegionCache m_regions;
    std::optional<board::Move> m_hover;
    MenuStates m_menu;

    FrameQueue m_frames;
    std::vector<std::function<void()>> m_heldWork;
    bool m_questionOpen = false;
    const settings::SoundSwitches* m_sounds = nullptr;
    bool m_releasing = false;
};

}  // namespace tessarine::ui
