#pragma once

#include <cstdint>
#include <span>

#include "vocabulary/dialog_control.h"
#include "vocabulary/shown_text.h"

namespace tessarine::ui {

// A page of the Options dialog: the controls shown together under one tab, and the tab's icon.
// The last page has no tab and is never shown.
struct OptionsPage {
    const char* tab;  // null: no tab
    int iconResource;
    std::span<const int> controls;
};

namespace options_id {
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Help = 3010;
inline constexpr int Tabs = 2006;
inline constexpr int Advisor = 2007;
inline constexpr int Warnings = 2008;
inline constexpr int MiniMapEnabled = 1036;
inline constexpr int MiniMapDocked = 1037;
inline constexpr int SpeedNone = 2020;
inline constexpr int SpeedSlow = 2021;
inline constexpr int SpeedNormal = 2022;
inline constexpr int SpeedFast = 2023;
inline constexpr int ComputerFirst = 2004;   // the computer plays X
inline constexpr int ComputerSecond = 2002;  // the computer plays O
inline constexpr int SkillEasy = 2009;
inline constexpr int SkillNormal = 2010;
inline constexpr int SkillGood = 2011;
inline constexpr int SkillMaster = 2014;
inline constexpr int MasterTimeLabel = 2015;
inline constexpr int MasterTime = 2016;
inline constexpr int AskNewGame = 2024;
inline constexpr int AskQuit = 2025;
inline constexpr int SkinList = 2000;
inline constexpr int SkinDescription = 1028;
inline constexpr int Sound = 2026;
inline constexpr int SoundVictory = 2027;
inline constexpr int SoundLoss = 2028;
inline constexpr int SoundEnd = 2029;
inline constexpr int SoundMove = 2030;
inline constexpr int SoundButton = 2031;
inline constexpr int SoundChampion = 2034;
inline constexpr int Rules = 1070;
inline constexpr int LanguageLabel = 2036;
inline constexpr int LanguageList = 2035;
}  // namespace options_id

// The dialog's caption, size in dialog units and font.
inline constexpr const char* kOptionsCaption = SHOWN_TEXT("Tessarine", "Options");
inline constexpr int kOptionsWidth = 252;
inline constexpr int kOptionsHeight = 151;
inline constexpr const char* kOptionsFont = "MS Sans Serif";
inline constexpr int kOptionsFontPoints = 8;

// Index of the Skins page, the one shown while a skin is chosen at start-up.
inline constexpr int kSkinsPage = 3;
inline constexpr int kTabbedPages = 5;

// Every control of the Options dialog, in the order it is built.
std::span<const DialogControl> optionsControls();
// The six pages in their order: Visualization, Game, General, Skins, Sound, Music.
std::span<const OptionsPage> optionsPages();
// The controls that belong to no page; they are hidden when the dialog opens.
std::span<const int> optionsControlsOfNoPage();

// The sense a control's text is translated in (SHOWN_TEXT_IN_SENSE), or nullptr: "Normal" is a
// speed on the Visualization page and a skill level on the Game page.
const char* optionsTextSense(int id);

}  // namespace tessarine::ui
