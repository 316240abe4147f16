/*
 * Keeps settings keys in one text file. openKey loads the file into m_view when no key is open.
 * setValue edits m_view and logs each edit in m_changes. closeKey and writeHeld hand off to write,
 * which reads the file afresh, replays m_changes over it in order and replaces it, so values
 * others wrote since the last read survive. A handle is an id in m_open that maps to the key's
 * full path, and every read and write goes through that map.
 */
#include "settings/registry_file_store.h"

#include <cstdint>
#include <fstream>
#include <span>
#include <system_error>
#include <utility>

#include "settings/registry_file.h"
#include "settings/settings_location.h"
#include "storage/whole_file.h"

namespace tessarine::settings {

namespace {

// Prefixed to every path given to openKey, so "Software\\Corvantis" is held as
// "HKEY_CURRENT_USER\\Software\\Corvantis"; its 18 characters count towards
// kMaxRegistryNameLength.
constexpr std::string_view kRoot = "HKEY_CURRENT_USER\\";

// The settings are a few hundred bytes; a file of a megabyte is not ours to read.
constexpr std::uintmax_t kMaxFileSize = std::uintmax_t{1} << 20;

// The folder is made when missing; a new file is for the player's eyes only.
bool replaceFile(const std::filesystem::path& target, std::string_view text) {
    // A bare file name has no parent path, so the working folder is used and create_directories
    // has nothing to make.
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        return false;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    return storage::replaceWholeFile(target, std::span(bytes, text.size()), 0600);
}

// A made key is added only when neither it nor a key below it is held already, so replaying it
// never adds a key the file already implies. A value change always sets, so replaying in order
// leaves the last value set for each name.
void apply(RegistryKeys& keys, const std::string& key, const std::optional<NamedValue>& value) {
    if (!value) {
        if (!keys.exists(key)) {
            keys.add(key);
        }
        return;
    }
    keys.set(key, value->name, value->value);
}

}  // namespace

RegistryFileStore::RegistryFileStore(std::filesystem::path file) : m_file(std::move(file)) {}

RegistryFileStore RegistryFileStore::atDefaultLocation() {
    return RegistryFileStore(settingsFileLocation().value_or(std::filesystem::path()));
}

std::filesystem::path RegistryFileStore::target() const {
    std::error_code error;
    // When the link cannot be resolved, for instance because it points nowhere, the path itself is
    // returned.
    if (std::filesystem::is_symlink(m_file, error)) {
        std::filesystem::path resolved = std::filesystem::canonical(m_file, error);
        if (!error) {
            return resolved;
        }
    }
    return m_file;
}

RegistryFileStore::FileContent RegistryFileStore::readFile(
    const std::filesystem::path& path) const {
    FileContent content;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // The missing case is checked before the error, so a file that is not there is Absent
    // whichever way status reports it.
    if (status.type() == std::filesystem::file_type::not_found) {
        return content;
    }
    // Every return from here until the parse reports Unreadable with no keys. A file of 2 MiB,
    // over kMaxFileSize, ends here, so write copies it aside and then writes only this store's
    // changes.
    content.state = FileState::Unreadable;
    if (error) {
        return content;
    }
    if (status.type() != std::filesystem::file_type::regular) {
        content.state = FileState::NotAFile;
        return content;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kMaxFileSize) {
        return content;
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    std::ifstream in(path, std::ios::binary);
    in.read(text.data(), static_cast<std::streamsize>(size));
    // A short read, such as from a file that shrank after its size was taken, counts as
    // unreadable.
    if (!in || in.gcount() != static_cast<std::streamsize>(size)) {
        return content;
    }
    ParsedRegistryFile parsed = parseRegistryFile(text);
    content.state = parsed.keptWhole ? FileState::Kept : FileState::Partly;
    content.keys = std::move(parsed.keys);
    return content;
}

bool RegistryFileStore::refresh(const std::filesystem::path& path, FileContent& content) const {
    content = readFile(path);
    if (content.state == FileState::NotAFile) {
        return false;
    }
    for (const Change& change : m_changes) {
        apply(content.keys, change.key, change.value);
    }
    return true;
}

std::optional<KeyHandle> RegistryFileStore::openKey(std::string_view path) {
    if (m_file.empty() || !isWritableKeyPath(path)) {
        return std::nullopt;
    }
    std::string full = std::string(kRoot) + std::string(path);
    if (full.size() > kMaxRegistryNameLength) {
        return std::nullopt;
    }
    // Only the first of several nested opens reads the file; later ones share m_view, so keys open
    // together see each other's edits.
    if (m_open.empty()) {
        FileContent content;
        if (!refresh(target(), content)) {
            return std::nullopt;
        }
        m_view = std::move(content.keys);
    }
    // The made key is logged too, so that write makes it again even when the file lost it
    // meanwhile.
    if (!m_view.exists(full)) {
        m_view.add(full);
        m_changes.push_back(Change{full, std::nullopt});
    }
    const KeyHandle handle{m_nextId++};
    m_open.emplace(handle.id, std::move(full));
    return handle;
}

std::optional<StoredValue> RegistryFileStore::readValue(KeyHandle key,
                                                        std::string_view name) const {
    const auto open = m_open.find(key.id);
    if (open == m_open.end()) {
        return std::nullopt;
    }
    const StoredValue* value = m_view.value(open->second, name);
    return value ? std::optional<StoredValue>(*value) : std::nullopt;
}

bool RegistryFileStore::setValue(KeyHandle key, std::string_view name, StoredValue value) {
    const auto open = m_open.find(key.id);
    if (open == m_open.end() || !isWritableText(name, kMaxRegistryNameLength)) {
        return false;
    }
    // m_view is updated at once, so readValue sees the value before anything is written.
    m_view.set(open->second, name, value);
    m_changes.push_back(Change{open->second, NamedValue{std::string(name), std::move(value)}});
    return true;
}

bool RegistryFileStore::writeString(KeyHandle key, std::string_view name, std::string_view text) {
    if (!isWritableText(text, kMaxRegistryDataLength)) {
        return false;
    }
    return setValue(key, name, StoredValue{ValueType::String, std::string(text), 0});
}

bool RegistryFileStore::writeNumber(KeyHandle key, std::string_view name, std::uint32_t number) {
    return setValue(key, name, StoredValue{ValueType::Number, {}, number});
}

bool RegistryFileStore::closeKey(KeyHandle key) {
    if (m_open.erase(key.id) == 0) {
        return false;
    }
    // Closing writes whenever changes wait and writes are not held, even while other keys are
    // still open.
    return m_changes.empty() || m_holding || write();
}

bool RegistryFileStore::writeHeld() {
    return m_changes.empty() || write();
}

bool RegistryFileStore::write() {
    const std::filesystem::path path = target();
    FileContent content;
    if (!refresh(path, content)) {
        return false;
    }
    const std::string text = formatRegistryFile(content.keys);
    // A file the next read would refuse would lose everything in it.
    if (text.size() > kMaxFileSize) {
        return false;
    }
    if ((content.state == FileState::Partly || content.state == FileState::Unreadable) &&
        !storage::keepCopyAside(path, ".bad")) {
        return false;
    }
    if (!replaceFile(path, text)) {
        return false;
    }
    // On success the file as just read becomes m_view and the log is emptied. On any failure both
    // stay as they were, so the next close or writeHeld tries the same changes again.
    m_view = std::move(content.keys);
    m_changes.clear();
    return true;
}

}  // namespace tessarine::settings
