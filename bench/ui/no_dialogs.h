#pragma once

#include <string>
#include <string_view>

#include "ui/program_control.h"
#include "ui/program_windows.h"

namespace tessarine::bench {

// The dialogs and the program's control, which the benchmarks never reach.
struct NoDialogs : ui::ProgramWindows, ui::ProgramControl {
    void showHelp() override {}
    void showAbout() override {}
    void openOptions(bool) override {}
    void openInternetPlay() override {}
    void openEngines() override {}
    void openEngineLog() override {}
    void saveGameRecord(std::string) override {}
    void openGameRecord() override {}
    void showRecordProblem(std::string_view) override {}
    void quitSoon() override {}
    void minimise() override {}
    void focusMainWindow() override {}
};

}  // namespace tessarine::bench
