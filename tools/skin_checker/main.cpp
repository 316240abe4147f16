// tessarine-skin-check [--dir BASE] NAME
//
// Loads BASE/Skins/NAME.skn (BASE defaults to the current folder) the way the game does, prints
// what it found and warns about what the game would miss. Exit code 0 when the game would take
// the skin, 1 when it would not, 2 for a wrong command line.

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "skin_checker/skin_check.h"

namespace {

int usage() {
    std::fputs("usage: tessarine-skin-check [--dir BASE] NAME\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path base = ".";
    std::string name;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--dir" && i + 1 < argc) {
            base = argv[++i];
        } else if (arg == "--help" || arg == "-h") {
            usage();
            return 0;
        } else if (!arg.empty() && arg.front() != '-' && name.empty()) {
            name = arg;
        } else {
            return usage();
        }
    }
    if (name.empty()) {
        return usage();
    }

    const tessarine::skin_check::CheckReport report = tessarine::skin_check::checkSkin(base, name);
    for (const std::string& line : report.facts) {
        std::printf("%s\n", line.c_str());
    }
    for (const std::string& line : report.warnings) {
        std::printf("warning: %s\n", line.c_str());
    }
    std::printf("%s\n", report.loadable ? "loadable" : "NOT loadable");
    return report.loadable ? 0 : 1;
}
