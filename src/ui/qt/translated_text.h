#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "vocabulary/shown_text.h"

namespace tessarine::ui {

// A text marked with SHOWN_TEXT, in the player's language: the English itself where the
// language has no translation of it.
QString translated(std::string_view english, const char* sense = nullptr);

// The same look-up for the core's shownText() (setTextTranslator), in UTF-8.
std::string translatedForCore(const char* english);

}  // namespace tessarine::ui
