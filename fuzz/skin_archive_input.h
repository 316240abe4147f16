#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessarine::fuzz {

// The skin_load target's input: a skin archive's entries written one after the other, so that
// the fuzzer changes their bytes rather than the ZIP container's checksums. The first entry is
// skin.ini; each further one starts with a marker line naming it:
//
//   [XOSkin]\nWidth=32\n ... \n@@entry main.bmp\nBM....\n@@entry frame.bmp\nBM...
inline constexpr std::string_view kEntryMarker = "\n@@entry ";

using EntryBytes = std::vector<std::uint8_t>;
using SkinEntries = std::vector<std::pair<std::string, EntryBytes>>;

inline SkinEntries splitSkinEntries(std::span<const std::uint8_t> input) {
    const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
    SkinEntries entries;
    std::string name = "skin.ini";
    std::size_t start = 0;
    while (true) {
        const std::size_t marker = text.find(kEntryMarker, start);
        const std::string_view body = text.substr(start, marker - start);
        entries.emplace_back(name, EntryBytes(body.begin(), body.end()));
        if (marker == std::string_view::npos) {
            return entries;
        }
        const std::size_t nameStart = marker + kEntryMarker.size();
        const std::size_t nameEnd = text.find('\n', nameStart);
        name = std::string(text.substr(nameStart, nameEnd - nameStart));
        if (nameEnd == std::string_view::npos) {
            entries.emplace_back(name, EntryBytes());
            return entries;
        }
        start = nameEnd + 1;
    }
}

inline std::vector<std::uint8_t> joinSkinEntries(const SkinEntries& entries) {
    std::vector<std::uint8_t> input;
    for (const auto& [name, bytes] : entries) {
        if (name != "skin.ini" || !input.empty()) {
            input.insert(input.end(), kEntryMarker.begin(), kEntryMarker.end());
            input.insert(input.end(), name.begin(), name.end());
            input.push_back('\n');
        }
        input.insert(input.end(), bytes.begin(), bytes.end());
    }
    return input;
}

}  // namespace tessarine::fuzz
