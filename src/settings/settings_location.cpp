/*
 * Picks the settings file from two environment values, preferring XDG_CONFIG_HOME over HOME.
 */
#include "settings/settings_location.h"

#include <cstdlib>

namespace tessarine::settings {

namespace {

// A relative folder would move with the working folder, so it names no place at all.
std::optional<std::filesystem::path> absoluteFolder(const char* value) {
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    std::filesystem::path folder(value);
    if (!folder.is_absolute()) {
        return std::nullopt;
    }
    return folder;
}

}  // namespace

std::optional<std::filesystem::path> settingsFileLocation(const char* xdgConfigHome,
                                                          const char* home) {
    // With XDG_CONFIG_HOME unset and HOME at "/home/p", the result is
    // "/home/p/.config/Corvantis/Tessarine.reg". A relative XDG_CONFIG_HOME such as "cfg" is
    // passed over in the same way.
    std::optional<std::filesystem::path> folder = absoluteFolder(xdgConfigHome);
    if (!folder) {
        folder = absoluteFolder(home);
        if (!folder) {
            return std::nullopt;
        }
        *folder /= ".config";
    }
    return *folder / "Corvantis" / "Tessarine.reg";
}

std::optional<std::filesystem::path> settingsFileLocation() {
    // getenv gives null for an unset variable, which absoluteFolder treats like an empty one.
    return settingsFileLocation(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

}  // namespace tessarine::settings
