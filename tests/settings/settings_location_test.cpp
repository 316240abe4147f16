/*
 * Checks how settingsFileLocation picks the settings file from the config-home and home values. An
 * absolute config home is used; otherwise the file goes under .config in an absolute home. An
 * unset, empty or relative value counts as absent, and no location results when neither qualifies.
 */
#include "settings/settings_location.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tessarine::settings {
namespace {

TEST(SettingsLocation, ConfigurationFolderFromTheEnvironment) {
    struct Case {
        const char* xdgConfigHome;
        const char* home;
        std::optional<std::string> file;
    };
    const Case cases[] = {
        {"/cfg", "/home/ann", "/cfg/Corvantis/Tessarine.reg"},
        {nullptr, "/home/ann", "/home/ann/.config/Corvantis/Tessarine.reg"},
        {"", "/home/ann", "/home/ann/.config/Corvantis/Tessarine.reg"},
        {"relative/cfg", "/home/ann", "/home/ann/.config/Corvantis/Tessarine.reg"},
        {"/cfg", nullptr, "/cfg/Corvantis/Tessarine.reg"},
        {nullptr, nullptr, std::nullopt},
        {"", "", std::nullopt},
        {"relative", "also/relative", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.xdgConfigHome ? c.xdgConfigHome : "(unset)") + " " +
                     (c.home ? c.home : "(unset)"));
        const auto file = settingsFileLocation(c.xdgConfigHome, c.home);
        // The path is compared as its string, and an absent result must meet nullopt.
        EXPECT_EQ(file ? std::optional<std::string>(file->string()) : std::nullopt, c.file);
    }
}

}  // namespace
}  // namespace tessarine::settings
