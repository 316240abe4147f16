/*
 * Holds the Options dialog as constant data: one table of every control with its identifier, kind,
 * text and placement, and lists of identifiers saying which controls make up each page and which
 * belong to none. Controls of different pages share one region below the tabs and overlap, so only
 * the current page's list may be shown at a time. The accessors hand out spans over these arrays.
 */
#include "ui/options_controls.h"

#include <array>

#include "vocabulary/shown_text.h"

namespace tessarine::ui {

namespace {

using K = ControlKind;

// Identifiers match the options_id constants where those exist. Texts go through SHOWN_TEXT for
// translation; the speed button's "Normal" uses SHOWN_TEXT_IN_SENSE because the skill button's
// "Normal" is the same string in another sense.
constexpr std::array kControls = {
    DialogControl{1, K::DefaultButton, SHOWN_TEXT("Tessarine", "OK"), 110, 130, 40, 14},
    DialogControl{2, K::Button, SHOWN_TEXT("Tessarine", "Cancel"), 155, 130, 40, 14},
    DialogControl{3010, K::Button, SHOWN_TEXT("Tessarine", "Help"), 200, 130, 40, 14},
    DialogControl{2006, K::TabControl, "Tab", 7, 7, 236, 115},
    DialogControl{2007, K::CheckBox, SHOWN_TEXT("Tessarine", "Advisor"), 19, 41, 70, 13},
    DialogControl{2008, K::CheckBox, SHOWN_TEXT("Tessarine", "Warnings"), 103, 41, 70, 13},
    DialogControl{1035, K::GroupBox, SHOWN_TEXT("Tessarine", "MiniMap"), 155, 61, 82, 54},
    DialogControl{1036, K::CheckBox, SHOWN_TEXT("Tessarine", "Enabled"), 162, 73, 65, 10},
    DialogControl{1037, K::CheckBox, SHOWN_TEXT("Tessarine", "Docked"), 161, 95, 65, 12},
    DialogControl{2019, K::GroupBox, SHOWN_TEXT("Tessarine", "Animation speed"), 15, 61, 125, 54},
    DialogControl{2020, K::RadioButton, SHOWN_TEXT("Tessarine", "None"), 19, 73, 55, 9},
    DialogControl{2021, K::RadioButton, SHOWN_TEXT("Tessarine", "Slow"), 19, 95, 55, 11},
    DialogControl{2022, K::RadioButton,
                  SHOWN_TEXT_IN_SENSE("Tessarine", "Normal", "animation speed"), 78, 73, 55, 10},
    DialogControl{2023, K::RadioButton, SHOWN_TEXT("Tessarine", "Fast"), 78, 95, 55, 9},
    DialogControl{1013, K::GroupBox, SHOWN_TEXT("Tessarine", "Computer moves"), 13, 36, 139, 56},
    DialogControl{2004, K::RadioButton, SHOWN_TEXT("Tessarine", "first      (Computer vs Human)"),
                  20, 55, 130, 8},
    DialogControl{2002, K::RadioButton, SHOWN_TEXT("Tessarine", "second (Human vs Computer)"), 20,
                  73, 130, 8},
    DialogControl{2013, K::GroupBox, SHOWN_TEXT("Tessarine", "Computer Skill"), 159, 36, 74, 70},
    DialogControl{2009, K::RadioButton, SHOWN_TEXT("Tessarine", "Easy"), 163, 50, 60, 11},
    DialogControl{2010, K::RadioButton, SHOWN_TEXT("Tessarine", "Normal"), 163, 64, 60, 11},
    DialogControl{2011, K::RadioButton, SHOWN_TEXT("Tessarine", "Good"), 163, 78, 60, 11},
    DialogControl{2014, K::RadioButton, SHOWN_TEXT("Tessarine", "Master"), 163, 92, 60, 11},
    DialogControl{2015, K::StaticText, SHOWN_TEXT("Tessarine", "Master's time per move"), 15, 101,
                  90, 10},
    DialogControl{2016, K::DropDownList, "", 107, 99, 45, 70},
    DialogControl{2032, K::GroupBox, SHOWN_TEXT("Tessarine", "Prompt"), 15, 60, 219, 43},
    DialogControl{2024, K::CheckBox, SHOWN_TEXT("Tessarine", "Ask before starting new game"), 20,
                  70, 180, 13},
    DialogControl{2025, K::CheckBox, SHOWN_TEXT("Tessarine", "Ask before quit"), 20, 86, 180, 13},
    DialogControl{2001, K::StaticText, SHOWN_TEXT("Tessarine", "Skin"), 22, 36, 20, 10},
    DialogControl{2000, K::DropDownList, "", 63, 34, 162, 56},
    DialogControl{1028, K::ReadOnlyText, "", 13, 58, 223, 60},
    DialogControl{2026, K::CheckBox, SHOWN_TEXT("Tessarine", "Sound"), 22, 39, 57, 13},
    DialogControl{2033, K::GroupBox, SHOWN_TEXT("Tessarine", "Sound events"), 75, 30, 163, 88},
    DialogControl{2027, K::CheckBox, SHOWN_TEXT("Tessarine", "Victory (Human vs Computer)"), 85, 39,
                  150, 13},
    DialogControl{2028, K::CheckBox, SHOWN_TEXT("Tessarine", "Loss (Human vs Computer)"), 85, 52,
                  150, 13},
    DialogControl{2029, K::CheckBox, SHOWN_TEXT("Tessarine", "End of game (Human vs Human)"), 85,
                  65, 150, 13},
    DialogControl{2030, K::CheckBox, SHOWN_TEXT("Tessarine", "Moves"), 85, 78, 150, 13},
    DialogControl{2031, K::CheckBox, SHOWN_TEXT("Tessarine", "Pressing button"), 85, 91, 150, 13},
    DialogControl{2034, K::CheckBox, SHOWN_TEXT("Tessarine", "New champion"), 85, 104, 150, 13},
    DialogControl{1071, K::CheckBox, SHOWN_TEXT("Tessarine", "Enable music"), 13, 36, 85, 9},
    DialogControl{1072, K::StaticText, SHOWN_TEXT("Tessarine", "Music directory:"), 9, 54, 51, 10},
    DialogControl{1073, K::StaticText, "Static", 65, 54, 170, 10},
    DialogControl{1074, K::DropDownList, "", 110, 80, 125, 52},
    DialogControl{1075, K::StaticText, SHOWN_TEXT("Tessarine", "Selected music"), 9, 81, 52, 11},
    DialogControl{1070, K::Button, SHOWN_TEXT("Tessarine", "Rules"), 178, 102, 55, 12},
    DialogControl{2036, K::StaticText, SHOWN_TEXT("Tessarine", "Language"), 22, 36, 40, 10},
    DialogControl{2035, K::DropDownList, "", 68, 34, 162, 56},
};

// Page lists include the page's group boxes and labels, not only the controls with state, so
// showing a page shows its frames and captions too.
constexpr std::array kVisualization = {2007, 2008, 1035, 1036, 1037, 2019, 2020, 2021, 2022, 2023};
constexpr std::array kGame = {2002, 2004, 2009, 2010, 2011, 2014, 2015, 2016, 1013, 2013};
constexpr std::array kGeneral = {2024, 2025, 2032};
constexpr std::array kSkins = {2000, 2001, 1028};
constexpr std::array kSound = {2026, 2033, 2027, 2028, 2029, 2030, 2031, 2034};
constexpr std::array kMusic = {1071, 1073, 1072, 1074, 1075};

// The order must agree with kSkinsPage (3, Skins) and kTabbedPages (5): the Music entry sits past
// the tabbed pages, with no tab text and icon 0, so no tab ever selects it.
const std::array kPages = {
    OptionsPage{SHOWN_TEXT("Tessarine", "Visualization"), 135, kVisualization},
    OptionsPage{SHOWN_TEXT("Tessarine", "Game"), 131, kGame},
    OptionsPage{SHOWN_TEXT("Tessarine", "General"), 133, kGeneral},
    OptionsPage{SHOWN_TEXT("Tessarine", "Skins"), 129, kSkins},
    OptionsPage{SHOWN_TEXT("Tessarine", "Sound"), 134, kSound},
    OptionsPage{nullptr, 0, kMusic},
};

// Being in no page list, these controls are never reported visible by the dialog state.
constexpr std::array kNoPage = {2036, 2035, 1070};

}  // namespace

// Spans over static arrays, valid for the whole run of the program.
std::span<const DialogControl> optionsControls() {
    return kControls;
}
std::span<const OptionsPage> optionsPages() {
    return kPages;
}
std::span<const int> optionsControlsOfNoPage() {
    return kNoPage;
}

// Must return the same sense string as the SpeedNormal entry in kControls; every other control,
// SkillNormal included, gets nullptr.
const char* optionsTextSense(int id) {
    return id == options_id::SpeedNormal ? "animation speed" : nullptr;
}

}  // namespace tessarine::ui
