#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tessarine::skin_check {

// What the checker found in one skin: plain facts for the skin's author, and warnings about
// what the program would miss or show wrongly.
struct CheckReport {
    std::vector<std::string> facts;
    std::vector<std::string> warnings;
    // The program would take the skin: it loads and every picture that shapes a window, a
    // message or a button is there.
    bool loadable = false;
};

// Loads BASE/Skins/NAME.skn as the program would and reports on it.
CheckReport checkSkin(const std::filesystem::path& baseFolder, std::string_view skinName);

}  // namespace tessarine::skin_check
