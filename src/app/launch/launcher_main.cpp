// Tessarine's entry point: begins loading the skin, then loads the window side and runs it.

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/desktop_entry.h"
#include "app/early_skin_load.h"
#include "launch/x11_work_area.h"
#include "settings/settings_location.h"
#include "settings/stored_settings.h"
#include "skin/skin_packages.h"

// The installed data folder and the window module's folder, seen from the installed program's
// folder: the build computes both from the install layout it was configured with.
#ifndef TESSARINE_DATA_FROM_PROGRAM
#error "TESSARINE_DATA_FROM_PROGRAM must name the data folder relative to the program's folder"
#endif
#ifndef TESSARINE_MODULE_FROM_PROGRAM
#error "TESSARINE_MODULE_FROM_PROGRAM must name the module's folder relative to the program's"
#endif

namespace {

constexpr const char* kDesktopModule = "tessarine-desktop.so";

std::filesystem::path programFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path(error) : program.parent_path();
}

// The early load asks the X display for the screen, so it is tried only where the window side
// will use X too: not when another platform was asked for, by the environment or by an
// argument.
bool windowsGoToX11(int argc, char** argv) {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && *platform != '\0' && std::string_view(platform) != "xcb") {
        return false;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return false;
        }
    }
    return true;
}

// The module from the program's own folder (the build tree) or from where it is installed;
// never from a folder the environment names.
void* openDesktopModule(const std::filesystem::path& program) {
    for (const std::filesystem::path& folder :
         {program, (program / TESSARINE_MODULE_FROM_PROGRAM).lexically_normal()}) {
        std::error_code error;
        const std::filesystem::path module = folder / kDesktopModule;
        if (std::filesystem::is_regular_file(module, error)) {
            void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (handle == nullptr) {
                std::fprintf(stderr, "tessarine: %s\n", dlerror());
            }
            return handle;
        }
    }
    std::fprintf(stderr, "tessarine: %s is missing from %s\n", kDesktopModule,
                 (program / TESSARINE_MODULE_FROM_PROGRAM).lexically_normal().c_str());
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tessarine;
    const std::filesystem::path program = programFolder();
    std::optional<app::EarlySkinLoad> early;
    if (windowsGoToX11(argc, argv)) {
        early.emplace(skin::dataFoldersOf(program, TESSARINE_DATA_FROM_PROGRAM),
                      settings::settingsFileLocation(), settings::StoredSettings{}.skin,
                      launch::x11WorkArea);
    }
    void* desktop = openDesktopModule(program);
    const auto entry =
        desktop == nullptr
            ? nullptr
            : reinterpret_cast<app::DesktopEntry>(dlsym(desktop, app::kDesktopEntryName));
    if (entry == nullptr) {
        if (early) {
            early->abandon();
        }
        return EXIT_FAILURE;
    }
    return entry(argc, argv, early ? &*early : nullptr);
}
