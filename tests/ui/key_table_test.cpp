#include "ui/key_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "ui/context_menu.h"

namespace tessarine::ui {
namespace {

// The key a context menu text names after its tab, in the key table's names.
std::string menuKeyName(const std::string& text) {
    const auto tab = text.find('\t');
    if (tab == std::string::npos) {
        return {};
    }
    const std::string key = text.substr(tab + 1);
    return key == "bs" ? "Backspace" : key;
}

TEST(KeyTable, EveryKeyIsBoundOnceAndTheMenuNamesTheSameKeys) {
    std::set<std::string> keys;
    for (const KeyBinding& binding : keyBindings()) {
        EXPECT_TRUE(keys.insert(binding.keyName).second) << binding.keyName;
        EXPECT_NE(binding.help, nullptr);
    }
    for (const ContextMenuEntry& entry : contextMenuEntries()) {
        if (entry.isSeparator()) {
            continue;
        }
        const std::string key = menuKeyName(entry.text);
        if (key.empty()) {
            continue;  // About has no key
        }
        bool bound = false;
        for (const KeyBinding& binding : keyBindings()) {
            bound |= binding.keyName == key && binding.command == entry.command;
        }
        EXPECT_TRUE(bound) << entry.text;
    }
}

// A player finds every command of the game in its menu; only the keyboard's ways of playing
// and scrolling, which the mouse does directly, are keys alone.
TEST(KeyTable, EveryCommandOfAKeyIsInTheMenuTooButMovesAndScrolling) {
    using game::Command;
    const std::set<Command> keysAlone{
        Command::CursorUp,      Command::CursorDown,    Command::CursorLeft, Command::CursorRight,
        Command::ScrollUp,      Command::ScrollDown,    Command::ScrollLeft, Command::ScrollRight,
        Command::PlaceAtCursor, Command::StopComputers,
    };
    std::set<Command> inMenu;
    for (const ContextMenuEntry& entry : contextMenuEntries()) {
        if (!entry.isSeparator()) {
            inMenu.insert(entry.command);
        }
    }
    for (const KeyBinding& binding : keyBindings()) {
        if (!keysAlone.contains(binding.command)) {
            EXPECT_TRUE(inMenu.contains(binding.command)) << binding.keyText;
        }
    }
}

TEST(KeyTable, TheReadmeListsEveryKey) {
    std::ifstream file(std::string(TESSARINE_SOURCE_DIR) + "/README.md");
    ASSERT_TRUE(file) << "README.md not found";
    std::stringstream text;
    text << file.rdbuf();
    for (const KeyBinding& binding : keyBindings()) {
        const std::string row = std::string("| ") + binding.keyText + " |";
        EXPECT_NE(text.str().find(row), std::string::npos) << binding.keyText;
    }
}

}  // namespace
}  // namespace tessarine::ui
