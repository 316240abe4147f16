#include "settings/registry_file.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace tessarine::settings {

namespace {

constexpr std::string_view kHeader = "REGEDIT4";
// The later header of the same notation; files with it are usually UTF-16, which reads as junk,
// but one saved as plain text reads like ours.
constexpr std::string_view kLaterHeader = "Windows Registry Editor Version 5.00";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kNumberPrefix = "dword:";
constexpr std::size_t kNumberDigits = 8;

class LineReader {
public:
    explicit LineReader(std::string_view text) : m_text(text) {}

    std::optional<std::string_view> next() {
        if (m_pos >= m_text.size()) {
            return std::nullopt;
        }
        const std::size_t end = m_text.find_first_of("\r\n", m_pos);
        if (end == std::string_view::npos) {
            const std::string_view line = m_text.substr(m_pos);
            m_pos = m_text.size();
            return line;
        }
        const std::string_view line = m_text.substr(m_pos, end - m_pos);
        m_pos = end + 1;
        if (m_text[end] == '\r' && m_pos < m_text.size() && m_text[m_pos] == '\n') {
            ++m_pos;
        }
        return line;
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

std::string_view trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The quoted text starting at text[pos], which must be a quote; pos ends past the closing quote.
// None when the quote is not closed or the text is longer than maxLength.
std::optional<std::string> readQuoted(std::string_view text, std::size_t& pos,
                                      std::size_t maxLength) {
    std::string result;
    for (std::size_t i = pos + 1; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"') {
            pos = i + 1;
            return result;
        }
        if (c == '\\' && i + 1 < text.size() && (text[i + 1] == '\\' || text[i + 1] == '"')) {
            c = text[++i];
        }
        if (result.size() == maxLength) {
            return std::nullopt;
        }
        result.push_back(c);
    }
    return std::nullopt;
}

void writeQuoted(std::string& out, std::string_view text) {
    out.push_back('"');
    for (const char c : text) {
        if (c == '\\' || c == '"') {
            out.push_back('\\');
        }
        out.push_back(c);
    }
    out.push_back('"');
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && foldCase(text.substr(0, prefix.size())) == prefix;
}

std::optional<std::uint32_t> readNumber(std::string_view digits) {
    if (digits.empty() || digits.size() > kNumberDigits) {
        return std::nullopt;
    }
    std::uint32_t number = 0;
    for (const char c : digits) {
        std::uint32_t digit = 0;
        if (c >= '0' && c <= '9') {
            digit = static_cast<std::uint32_t>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<std::uint32_t>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<std::uint32_t>(c - 'A' + 10);
        } else {
            return std::nullopt;
        }
        number = number * 16 + digit;
    }
    return number;
}

// The data of a value line, its continuation lines joined; none when it cannot be read.
std::optional<StoredValue> readData(std::string_view first, LineReader& lines) {
    if (first.starts_with('"')) {
        std::size_t pos = 0;
        std::optional<std::string> text = readQuoted(first, pos, kMaxRegistryDataLength);
        if (!text || pos != first.size()) {
            return std::nullopt;
        }
        return StoredValue{ValueType::String, std::move(*text), 0};
    }
    // Other data may run on over lines ending in a backslash. Every such line is taken, so a
    // value too long to keep does not leave its tail behind as junk.
    std::string data;
    bool fits = true;
    std::string_view piece = first;
    for (;;) {
        const bool continues = piece.ends_with('\\');
        if (continues) {
            piece.remove_suffix(1);
        }
        if (fits && data.size() + piece.size() <= kMaxRegistryDataLength &&
            piece.find('\0') == std::string_view::npos) {
            data.append(piece);
        } else {
            fits = false;
            data.clear();
        }
        if (!continues) {
            break;
        }
        const std::optional<std::string_view> next = lines.next();
        if (!next) {
            break;
        }
        piece = trim(*next);
    }
    if (!fits || data.empty() || data == "-") {
        return std::nullopt;
    }
    if (startsWithNoCase(data, kNumberPrefix)) {
        if (const auto number = readNumber(std::string_view(data).substr(kNumberPrefix.size()))) {
            return StoredValue{ValueType::Number, {}, *number};
        }
    }
    return StoredValue{ValueType::Other, std::move(data), 0};
}

// A value line: its name and data. None when it cannot be read.
std::optional<NamedValue> readValueLine(std::string_view line, LineReader& lines) {
    std::size_t pos = 0;
    std::string name;
    if (line.starts_with('@')) {
        pos = 1;
    } else {
        std::optional<std::string> quoted = readQuoted(line, pos, kMaxRegistryNameLength);
        if (!quoted) {
            return std::nullopt;
        }
        name = std::move(*quoted);
    }
    const std::string_view rest = trim(line.substr(pos));
    if (!rest.starts_with('=')) {
        return std::nullopt;
    }
    std::optional<StoredValue> value = readData(trim(rest.substr(1)), lines);
    if (!value) {
        return std::nullopt;
    }
    return NamedValue{std::move(name), std::move(*value)};
}

// A path the reader takes as a key: "[-path]" deletes a key instead.
bool isReadableKeyPath(std::string_view path) {
    return isWritableKeyPath(path) && !path.starts_with('-');
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Whether readData() turns the notation back into exactly this data of another type. It never
// gives data that is empty, a deletion, too long, begins with a blank (every line is trimmed) or
// reads as a number.
bool isWritableOther(std::string_view data) {
    if (data.empty() || data == "-" || isBlank(data.front()) ||
        !isWritableText(data, kMaxRegistryDataLength)) {
        return false;
    }
    return !(startsWithNoCase(data, kNumberPrefix) &&
             readNumber(data.substr(kNumberPrefix.size())));
}

bool isWritableValue(const NamedValue& named) {
    if (!isWritableText(named.name, kMaxRegistryNameLength)) {
        return false;
    }
    switch (named.value.type) {
        case ValueType::String:
            return isWritableText(named.value.text, kMaxRegistryDataLength);
        case ValueType::Number:
            return true;
        case ValueType::Other:
            return isWritableOther(named.value.text);
    }
    return false;
}

// Data of another type on its line, continued where reading it as it stands would not give it
// back: data that begins with a quote would read as a string, so it starts on the next line;
// data that ends in a backslash would take the next line in, and a blank at its end would be
// trimmed, so it is followed by an empty last line. The caller ends the line.
void writeOther(std::string& out, std::string_view data) {
    if (data.starts_with('"')) {
        out += "\\\n  ";
    }
    out += data;
    if (data.ends_with('\\') || isBlank(data.back())) {
        out += "\\\n";
    }
}

// The paths, folded and sorted, of the keys the predicate takes: whether a key has one below it
// is then a search, in memory no larger than the paths themselves.
template <typename Taken>
std::vector<std::string> sortedFoldedPaths(const RegistryKeys& keys, Taken taken) {
    std::vector<std::string> paths;
    for (const RegistryKey& key : keys.keys()) {
        if (taken(key)) {
            paths.push_back(foldCase(key.path));
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

bool hasKeyBelow(const std::vector<std::string>& sortedPaths, std::string_view path) {
    const std::string prefix = foldCase(path) + '\\';
    const auto found = std::lower_bound(sortedPaths.begin(), sortedPaths.end(), prefix);
    return found != sortedPaths.end() && found->starts_with(prefix);
}

// The keys without those that hold no value and have a key below them: the lower key implies
// them, and the writer leaves them out.
RegistryKeys withoutImpliedKeys(RegistryKeys keys) {
    const std::vector<std::string> paths =
        sortedFoldedPaths(keys, [](const RegistryKey&) { return true; });
    const auto implied = [&](const RegistryKey& key) {
        return key.values.empty() && hasKeyBelow(paths, key.path);
    };
    if (std::none_of(keys.keys().begin(), keys.keys().end(), implied)) {
        return keys;
    }
    RegistryKeys kept;
    for (const RegistryKey& key : keys.keys()) {
        if (implied(key)) {
            continue;
        }
        kept.add(key.path);
        for (const NamedValue& named : key.values) {
            kept.set(key.path, named.name, named.value);
        }
    }
    return kept;
}

}  // namespace

bool isWritableText(std::string_view text, std::size_t maxLength) {
    return text.size() <= maxLength &&
           text.find_first_of(std::string_view("\0\r\n", 3)) == std::string_view::npos;
}

bool isWritableKeyPath(std::string_view path) {
    return !path.empty() && isWritableText(path, kMaxRegistryNameLength) &&
           !path.starts_with('\\') && !path.ends_with('\\') &&
           path.find("\\\\") == std::string_view::npos;
}

ParsedRegistryFile parseRegistryFile(std::string_view text) {
    ParsedRegistryFile parsed;
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    LineReader lines(text);
    std::optional<std::string> key;  // the section the value lines belong to
    while (const std::optional<std::string_view> raw = lines.next()) {
        const std::string_view line = trim(*raw);
        if (line.empty() || line == kHeader || line == kLaterHeader) {
            continue;
        }
        if (line.find('\0') != std::string_view::npos) {
            parsed.keptWhole = false;
            continue;
        }
        if (line.starts_with('[')) {
            // A key's values never spill into the section after an unreadable one.
            key.reset();
            const std::string_view path =
                line.ends_with(']') ? line.substr(1, line.size() - 2) : std::string_view();
            if (isReadableKeyPath(path)) {
                key = std::string(path);
                parsed.keys.add(path);
            } else {
                parsed.keptWhole = false;
            }
            continue;
        }
        if (!line.starts_with('"') && !line.starts_with('@')) {
            parsed.keptWhole = false;
            continue;
        }
        std::optional<NamedValue> value = readValueLine(line, lines);
        if (!value || !key) {
            parsed.keptWhole = false;
            continue;
        }
        if (parsed.keys.set(*key, value->name, std::move(value->value))) {
            parsed.keptWhole = false;
        }
    }
    // Nothing is lost: such a key still exists through the key below it.
    parsed.keys = withoutImpliedKeys(std::move(parsed.keys));
    return parsed;
}

std::string formatRegistryFile(const RegistryKeys& keys) {
    // Every key with a key below it: written empty it would only repeat what the lower key's
    // section already says, as the keys above ours are made empty one by one.
    const std::vector<std::string> paths =
        sortedFoldedPaths(keys, [](const RegistryKey& key) { return isReadableKeyPath(key.path); });
    std::string out(kHeader);
    out += "\n\n";
    for (const RegistryKey& key : keys.keys()) {
        if (!isReadableKeyPath(key.path)) {
            continue;
        }
        const bool holdsValues =
            std::any_of(key.values.begin(), key.values.end(),
                        [](const NamedValue& v) { return isWritableValue(v); });
        if (!holdsValues && hasKeyBelow(paths, key.path)) {
            continue;
        }
        out += '[';
        out += key.path;
        out += "]\n";
        for (const NamedValue& named : key.values) {
            if (!isWritableValue(named)) {
                continue;
            }
            if (named.name.empty()) {
                out += '@';
            } else {
                writeQuoted(out, named.name);
            }
            out += '=';
            const StoredValue& value = named.value;
            switch (value.type) {
                case ValueType::String:
                    writeQuoted(out, value.text);
                    break;
                case ValueType::Number: {
                    static constexpr std::string_view kDigits = "0123456789abcdef";
                    out += kNumberPrefix;
                    for (int shift = 28; shift >= 0; shift -= 4) {
                        out += kDigits[(value.number >> shift) & 0xfu];
                    }
                    break;
                }
                case ValueType::Other:
                    writeOther(out, value.text);
                    break;
            }
            out += '\n';
        }
        out += '\n';
    }
    return out;
}

}  // namespace tessarine::settings
