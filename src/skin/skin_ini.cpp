/*
 * Parses skin.ini text once into a map from section and key to the first value found, plus a set
 * of the section names seen. lookup then answers from the map and cuts the result as a fixed-size
 * buffer would.
 */
#include "skin/skin_ini.h"

namespace tessarine::skin {

namespace {

// Keeps capacity - 1 characters: a capacity of 40 keeps 39.
std::string cut(std::string_view text, std::size_t capacity) {
    if (capacity == 0) {
        return {};
    }
    return std::string(text.substr(0, capacity - 1));
}

}  // namespace

SkinIni::SkinIni(std::string_view text) {
    std::string currentSection;
    std::string line;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        line.clear();
        for (char c : text.substr(start, end - start)) {
            if (c != '\r') {
                line.push_back(c);
            }
        }
        // The last line needs no line feed; a trailing line feed ends the loop without adding an
        // empty line.
        start = end + 1;

        if (!line.empty() && line.front() == '[') {
            // "[ab]" gives close = 3 and section "ab". A missing "]" takes the rest of the line,
            // so "[ab" also gives "ab".
            const std::size_t close = line.find(']', 1);
            currentSection =
                line.substr(1, close == std::string::npos ? std::string::npos : close - 1);
            // A section is recorded even when no keys follow it.
            m_sections.insert(currentSection);
            continue;
        }
        // The key may be empty, as in "=x", and a value may itself hold "=".
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            continue;
        }
        // emplace keeps the value already there: the first key line wins.
        m_values.emplace(indexKey(currentSection, std::string_view(line).substr(0, equals)),
                         line.substr(equals + 1));
    }
}

// The length prefix keeps pairs apart that would otherwise join alike: ("ab", "c") gives "2:abc"
// while ("a", "bc") gives "1:abc".
std::string SkinIni::indexKey(std::string_view section, std::string_view key) {
    std::string index = std::to_string(section.size());
    index.push_back(':');
    index.append(section);
    index.append(key);
    return index;
}

std::string SkinIni::lookup(std::string_view section, std::string_view key,
                            std::string_view defaultValue, std::size_t capacity) const {
    const auto found = m_values.find(indexKey(section, key));
    return cut(found == m_values.end() ? defaultValue : std::string_view(found->second), capacity);
}

bool SkinIni::hasSection(std::string_view section) const {
    return m_sections.contains(std::string(section));
}

}  // namespace tessarine::skin
