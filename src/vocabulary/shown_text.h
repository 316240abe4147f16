#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks an English text the player sees. The mark is the literal itself, so the core keeps
// working in English and stays free of Qt; lupdate collects every mark (it reads SHOWN_TEXT as
// QT_TRANSLATE_NOOP, translations/CMakeLists.txt) and the front end shows the text in the
// player's language. The context is always kTextContext, so that the front end can look up any
// marked text without knowing where it came from.
#define SHOWN_TEXT(context, english) english
// The same for an English word that means something else elsewhere (a speed here, a skill level
// there): lupdate reads it as QT_TRANSLATE_NOOP3, so that it gets a translation of its own, and
// the front end looks it up with the same `sense`.
#define SHOWN_TEXT_IN_SENSE(context, english, sense) english

namespace tessarine {

inline constexpr const char* kTextContext = "Tessarine";

// Turns a marked English text into the player's language; the front end installs one at start.
using TextTranslator = std::string (*)(const char* english);

inline TextTranslator& installedTextTranslator() {
    static TextTranslator translator = nullptr;
    return translator;
}

// Installed once, before any thread but the window thread starts.
inline void setTextTranslator(TextTranslator translator) {
    installedTextTranslator() = translator;
}

// A marked text in the player's language: the English itself when no translator is installed
// (the tests, the command-line tools) or the language has no translation of it.
inline std::string shownText(const char* english) {
    const TextTranslator translator = installedTextTranslator();
    return translator != nullptr ? translator(english) : std::string(english);
}

// A text with numbered places (%1 to %9, as Qt writes them) filled in: translations may put the
// places in another order than the English does.
inline std::string fillText(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < values.size()) {
                text += *(values.begin() + index);
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

}  // namespace tessarine
