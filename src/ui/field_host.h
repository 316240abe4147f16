#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "board/move.h"
#include "skin/geometry.h"
#include "sound/sound_entry.h"
#include "vocabulary/commands.h"
#include "vocabulary/feedback_event.h"
#include "vocabulary/skin_cursor.h"
#include "vocabulary/skin_message.h"

namespace tessarine::ui {

// What the field's core asks of the windows around it: show pixels it composed, run a timer,
// and reach the main window, the mini map and the computer's thread. The desktop program
// implements it with Qt; tests record the requests. Nothing here decides a rule.
class FieldHost {
public:
    virtual ~FieldHost() = default;

    // The field's picture changed inside `area` (field-window pixels).
    virtual void showFieldPixels(const skin::Rect& area) = 0;
    // Call FieldPresenter::advance once `delayMs` have passed (replacing an earlier request).
    virtual void scheduleFrames(std::int32_t delayMs) = 0;
    // Put the mouse pointer on a pixel of the field window.
    virtual void movePointerTo(skin::Point fieldPixel) = 0;
    virtual void setFieldPointer(skin::SkinCursor pointer) = 0;
    // A feedback event for the sounds; the pointer is chosen by the core.
    virtual void feedback(settings::FeedbackEvent event) = 0;
    // A sound, asynchronously; a new one cuts off the one playing.
    virtual void playSound(sound::SoundEntry sound) = 0;

    // The main window's messages, clocks and skin buttons.
    virtual void showMessage(skin::SkinMessage message, bool shown) = 0;
    virtual void drawClock(int index, std::uint32_t milliseconds) = 0;
    virtual void setGroupEnabled(std::string_view group, bool enabled) = 0;
    virtual void setGroupShown(std::string_view group, bool shown) = 0;
    virtual void pressButton(game::Command command) = 0;

    // The mini map.
    virtual void repaintMiniMap() = 0;
    virtual void centreMiniMapOn(board::Move cell) = 0;
    virtual void toggleMiniMap() = 0;
    virtual void showMiniMap() = 0;
    virtual void dockMiniMap() = 0;
    virtual bool miniMapShown() const = 0;
    virtual void hideMiniMap() = 0;

    // Queued work for the window thread, and the computer's thread.
    virtual void postCommand(game::Command command) = 0;
    virtual void postNewGameReset() = 0;
    virtual void wakeComputer() = 0;

    // The program's windows.
    virtual void quitSoon() = 0;
    virtual void minimise() = 0;
    virtual void showHelp() = 0;
    virtual void showAbout() = 0;
    // The field window itself, hidden while the Options dialog stands over a game between two
    // humans.
    virtual void setFieldShown(bool shown) = 0;
    virtual void focusMainWindow() = 0;
    // Opens the Options dialog without waiting for it; `miniMapNote` is whether the mini map
    // was shown before the dialog. When the dialog closes, the host calls
    // CommandDispatcher::finishOptions.
    virtual void openOptions(bool miniMapNote) = 0;
    // Opens the Internet-play dialog without waiting for it; a connection it makes starts
    // network play.
    virtual void openInternetPlay() = 0;
    // Opens the Engines dialog without waiting for it, and the engine log window.
    virtual void openEngines() = 0;
    virtual void openEngineLog() = 0;

    // Game records. Asks where to save without waiting for the answer, then writes `text` to
    // the file chosen.
    virtual void saveGameRecord(std::string text) = 0;
    // Asks which record to open without waiting for the answer; the text of the file chosen
    // goes to CommandDispatcher::loadRecord.
    virtual void openGameRecord() = 0;
    // Tells the player, without waiting, why a record was not saved or opened.
    virtual void showRecordProblem(std::string_view text) = 0;
};

}  // namespace tessarine::ui
