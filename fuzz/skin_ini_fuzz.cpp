// The skin's description and its values. SkinIni indexes the text once; the reference below reads
// it as the game's rules say, scanning the text afresh for every look-up, and both must give the
// same value for every section and key the text names (and for near misses of them). Every
// value then goes through the number parsers, which must keep the slots they do not fill.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz_check.h"
#include "skin/geometry.h"
#include "skin/skin_ini.h"
#include "skin/skin_values.h"

using namespace tessarine::skin;

namespace {

struct KeyLine {
    std::string section;
    std::string key;
    std::string value;
};

// Every key line in order, by the rules SkinIni documents, with nothing indexed.
std::vector<KeyLine> scanKeyLines(std::string_view text) {
    std::string withoutCr;
    for (const char c : text) {
        if (c != '\r') {
            withoutCr.push_back(c);
        }
    }
    std::vector<KeyLine> lines;
    std::string section;
    std::string_view rest = withoutCr;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!line.empty() && line.front() == '[') {
            section = std::string(line.substr(1, line.find(']') - 1));
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals != std::string_view::npos) {
            lines.push_back({section, std::string(line.substr(0, equals)),
                             std::string(line.substr(equals + 1))});
        }
    }
    return lines;
}

std::string referenceLookup(const std::vector<KeyLine>& lines, std::string_view section,
                            std::string_view key, std::string_view defaultValue,
                            std::size_t capacity) {
    std::string_view value = defaultValue;
    for (const KeyLine& line : lines) {
        if (line.section == section && line.key == key) {
            value = line.value;
            break;
        }
    }
    return capacity == 0 ? std::string() : std::string(value.substr(0, capacity - 1));
}

void checkNumbers(std::string_view text) {
    constexpr std::int32_t kUntouched = 0x5EED;
    std::array<std::int32_t, 8> numbers;
    numbers.fill(kUntouched);
    const int count = parseNumbers(text, numbers);
    FUZZ_CHECK(count >= 0 && count <= static_cast<int>(numbers.size()));
    for (std::size_t i = static_cast<std::size_t>(count); i < numbers.size(); ++i) {
        FUZZ_CHECK(numbers[i] == kUntouched);
    }

    std::int32_t single = kUntouched;
    parseNumber(text, single);
    FUZZ_CHECK(single == numbers[0]);

    Point point{kUntouched, kUntouched};
    parsePoint(text, point);
    FUZZ_CHECK(point.x == numbers[0] && point.y == numbers[1]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte is the capacity of the buffer a value is read into, as the game's are.
    const std::size_t capacity = data[0] % 4 == 0   ? kNameCapacity
                                 : data[0] % 4 == 1 ? kLongCapacity
                                                    : data[0] % 90;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const SkinIni ini(text);
    const std::vector<KeyLine> lines = scanKeyLines(text);

    std::vector<std::pair<std::string, std::string>> queries;
    for (const KeyLine& line : lines) {
        if (queries.size() >= 64) {
            break;
        }
        queries.emplace_back(line.section, line.key);
        // Near misses: a letter moved from the key to the section, a key cut short, no section.
        if (!line.key.empty()) {
            queries.emplace_back(line.section + line.key.front(), line.key.substr(1));
            queries.emplace_back(line.section, line.key.substr(0, line.key.size() - 1));
        }
        queries.emplace_back("", line.key);
    }
    queries.emplace_back("XOSkin", "Width");
    for (const auto& [section, key] : queries) {
        FUZZ_CHECK(ini.lookup(section, key, "default", capacity) ==
                   referenceLookup(lines, section, key, "default", capacity));
    }

    for (std::size_t i = 0; i < lines.size() && i < 64; ++i) {
        checkNumbers(lines[i].value);
    }
    return 0;
}
