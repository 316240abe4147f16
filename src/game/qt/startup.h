#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "skin/loaded_skin.h"
#include "ui/qt/status_window.h"

namespace tessarine::game {

// The folders in which the program looks for its data (skins and sounds), in order: the current
// folder, then the program's own folder, then the data folder of an installed program.
std::vector<std::filesystem::path> dataFolders();

// The first of `folders` that holds the skin, or the first folder when none does (the load then
// fails there and says so).
std::filesystem::path folderHoldingSkin(const std::vector<std::filesystem::path>& folders,
                                        const std::string& skinName);

enum class StartupSkin { Loaded, EndProgram };

// Loads the skin the settings name, with the status window showing the stages. A skin that
// cannot be read, or is incomplete, is unloaded and the player is asked whether to choose
// another; without the Options dialog to choose one in, both answers end the program.
StartupSkin loadStartupSkin(skin::LoadedSkin& skin, const std::string& skinName,
                            ui::StatusBox& status);

}  // namespace tessarine::game
