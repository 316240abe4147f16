#pragma once

#include <QMessageBox>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/early_skin_load.h"
#include "skin/loaded_skin.h"
#include "skin/skin_load.h"
#include "ui/qt/options_dialog.h"
#include "ui/qt/status_window.h"
#include "ui/start_skin.h"

namespace tessarine::game {

// The folders in which the program looks for its data (skin::dataFoldersOf), from the folder
// the program runs from.
std::vector<std::filesystem::path> dataFolders();

// The sound archive in the first of `folders` that holds one, or in the first folder.
std::filesystem::path soundArchivePath(const std::vector<std::filesystem::path>& folders);

// Where the start-up load takes the skin from: the early load, when it loads the skin this start
// wants, or else the archive that weighing the sizes for the screen opened, or else the skin's
// folder.
struct SkinAtStart {
    app::EarlySkinLoad* early = nullptr;
    std::optional<skin::OpenArchive> weighed;
};

// The skin this start loads: `skinName` when the settings name it (`skinStored`), or else the
// size of the default skin `skinName` that suits the primary screen's work area
// (ui::firstStartSkin), which replaces `skinName`. The early load, when given, is adopted when it
// chose the same from the same folders and, on a first start, for the same work area; otherwise
// it is abandoned.
SkinAtStart chooseStartSkin(app::EarlySkinLoad* early, bool skinStored, std::string& skinName,
                            const std::vector<std::filesystem::path>& folders);

enum class StartupSkin { Loaded, EndProgram };

// Loads the skin the settings name at start-up. The load runs on a thread of its own while the
// window thread keeps its event loop: the stages reach the status box through queued calls, and
// the box shows only when the load takes long enough to need it. A skin that cannot be read, or
// is incomplete, is unloaded and the player is asked whether to choose another: Yes opens the
// Options dialog on its Skins page, and the skin chosen there is tried in turn; No, or
// cancelling the dialog, ends the program.
class StartupSkinLoad {
public:
    // The skin is looked for in `folders`, in order (see dataFolders). `skinName` is the
    // setting: a skin chosen in the dialog replaces it. `optionsPage` is the program's memory
    // of the dialog's page. `from` says where the first load takes the skin from; an adopted
    // early load loads into its own skin, which must be `skin`.
    StartupSkinLoad(skin::LoadedSkin& skin, std::string& skinName,
                    std::vector<std::filesystem::path> folders, int& optionsPage,
                    SkinAtStart from = {});
    // Waits for the load's thread, which has always finished its work by the time the program
    // ends, since the event loop only ends after `done`.
    ~StartupSkinLoad();

    StartupSkinLoad(const StartupSkinLoad&) = delete;
    StartupSkinLoad& operator=(const StartupSkinLoad&) = delete;

    // Starts the load. `done` is called on the window thread: Loaded once the skin is complete,
    // or EndProgram once the player has answered the error box. Until then the window thread
    // must not touch the skin.
    void start(std::function<void(StartupSkin)> done);

    const ui::StatusBox& statusBox() const { return m_status; }
    // The error box while it waits for the player's answer, or null.
    QMessageBox* errorBox() const { return m_error.get(); }
    // The Options dialog while a skin is being chosen, or null.
    ui::OptionsDialog* optionsDialog() const { return m_options.get(); }

private:
    void load();
    void finish(skin::SkinLoadResult result);
    void askAndEnd(const QString& text);
    void chooseSkin();
    void skinChosen(bool accepted);

    skin::LoadedSkin& m_skin;
    std::string& m_skinName;
    int& m_optionsPage;
    std::vector<std::filesystem::path> m_folders;
    SkinAtStart m_from;
    std::function<void(StartupSkin)> m_done;
    ui::StatusBox m_status;
    std::unique_ptr<QMessageBox> m_error;
    std::unique_ptr<ui::OptionsDialog> m_options;
    std::thread m_load;
};

}  // namespace tessarine::game
