#pragma once

#include <string>
#include <string_view>

namespace tessarine::ui {

// The program's other windows and dialogs that commands open. Each opens without waiting for
// the player.
class ProgramWindows {
public:
    virtual ~ProgramWindows() = default;

    virtual void showHelp() = 0;
    virtual void showAbout() = 0;
    // Opens the Options dialog; `miniMapNote` is whether the mini map was shown before the
    // dialog. When the dialog closes, the program calls CommandDispatcher::finishOptions.
    virtual void openOptions(bool miniMapNote) = 0;
    // Opens the Internet-play dialog; a connection it makes starts network play.
    virtual void openInternetPlay() = 0;
    // Opens the Engines dialog, and the engine log window.
    virtual void openEngines() = 0;
    virtual void openEngineLog() = 0;

    // Game records. Asks where to save, then writes `text` to the file chosen.
    virtual void saveGameRecord(std::string text) = 0;
    // Asks which record to open; the text of the file chosen goes to
    // CommandDispatcher::loadRecord.
    virtual void openGameRecord() = 0;
    // Tells the player why a record was not saved or opened.
    virtual void showRecordProblem(std::string_view text) = 0;
};

}  // namespace tessarine::ui
