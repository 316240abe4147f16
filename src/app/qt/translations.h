#pragma once

#include <QCoreApplication>
#include <filesystem>
#include <vector>

namespace tessarine::game {

// The game's translations, tessarine_<language>.qm, lie in this folder of a data folder.
inline constexpr const char* kTranslationsFolder = "translations";

// Shows the program's texts in the player's language: the system's locale (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG) picks the translation from the first of `dataFolders` that has one, and
// Qt's own for its standard buttons where the system has it. English, the language the program
// is written in, is what remains where no translation matches. Returns whether the game's own
// translation was loaded.
bool loadTranslations(QCoreApplication& application,
                      const std::vector<std::filesystem::path>& dataFolders);

}  // namespace tessarine::game
