#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace tessarine::skin {

// The reader of a skin description (skin.ini). Every look-up scans the text afresh from its
// first byte:
//
// - lines end at a line feed; carriage returns are dropped wherever they stand;
// - a line starting with "[" names the current section: the characters up to "]" (or to the end
//   of the line), the rest ignored; lines before the first section line are in the section "";
// - any other line holding "=" is a key line: key before the first "=", value after it to the
//   end of the line; other lines are skipped;
// - nothing is trimmed, and section names and keys compare exactly, letter case included;
// - the first key line of the wanted section and key wins.
//
// The text is indexed once when the reader is made, keeping the first value of every section and
// key, so a look-up costs the same however long the description is.
class SkinIni {
public:
    SkinIni() = default;
    explicit SkinIni(std::string_view text);

    // The value of the first matching key line, or the default when none matches (or no text is
    // held), cut to capacity - 1 characters as a buffer of that capacity would hold it. A key
    // line with nothing after "=" gives "", not the default. A capacity of 0 gives "".
    std::string lookup(std::string_view section, std::string_view key,
                       std::string_view defaultValue, std::size_t capacity) const;

    // Whether a section line names the section, keys or none under it.
    bool hasSection(std::string_view section) const;

private:
    // The section's length, a separator, the section and the key: no two pairs share a key.
    static std::string indexKey(std::string_view section, std::string_view key);

    std::unordered_map<std::string, std::string> m_values;
    std::unordered_set<std::string> m_sections;
};

// The buffer sizes the game reads its values into: names and short values of 40 characters,
// cursor values and tooltip settings of 80.
inline constexpr std::size_t kNameCapacity = 40;
inline constexpr std::size_t kLongCapacity = 80;

}  // namespace tessarine::skin
