#pragma once

#include <filesystem>
#include <optional>

namespace tessarine::settings {

// Where the settings file lives: Corvantis/Tessarine.reg in the user's configuration folder,
// which is XDG_CONFIG_HOME, or .config in HOME when that is unset, empty or not an absolute path.
// None when HOME gives no absolute path either.
std::optional<std::filesystem::path> settingsFileLocation(const char* xdgConfigHome,
                                                          const char* home);

// The same from the environment.
std::optional<std::filesystem::path> settingsFileLocation();

}  // namespace tessarine::settings
