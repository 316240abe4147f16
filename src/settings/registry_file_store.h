#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "settings/registry_keys.h"
#include "settings/settings_store.h"

namespace tessarine::settings {

// The store kept in one REGEDIT4 text file (see registry_file.h), standing in for the registry
// of the current user: the keys opened here live below HKEY_CURRENT_USER in the file, beside any
// other keys it holds.
//
// The file is read when a key is opened while none is open, and written when a key is closed
// after anything changed. Each write reads the file again and applies this store's changes to
// it, so keys and values it did not write, even ones added meanwhile, are kept. The new file is
// written whole beside the old one and renamed over it, so a crash leaves the old file or the
// new one, never a mix. A file that cannot be read, or holds anything the store would not write
// back (junk lines, a file too large to read), is first copied to the same name with ".bad"
// appended, as a new file that replaces anything of that name without writing through a link;
// when that copy fails, the file is left alone and the write fails.
class RegistryFileStore final : public SettingsStore {
public:
    // The store kept in that file; its folders are made when it is first written. An empty path
    // gives a store that cannot be opened.
    explicit RegistryFileStore(std::filesystem::path file);

    // The store at settingsFileLocation(); one that cannot be opened when there is none.
    static RegistryFileStore atDefaultLocation();

    const std::filesystem::path& file() const { return m_file; }

    std::optional<KeyHandle> openKey(std::string_view path) override;
    std::optional<StoredValue> readValue(KeyHandle key, std::string_view name) const override;
    bool writeString(KeyHandle key, std::string_view name, std::string_view text) override;
    bool writeNumber(KeyHandle key, std::string_view name, std::uint32_t number) override;
    bool closeKey(KeyHandle key) override;
    bool writeHeld() override;

    // While held, closing a key writes nothing: what changed (a key the reading made, on a first
    // run) waits for the next close that writes, or for writeHeld. The program reads its settings
    // this way while it starts, so that the window thread never waits for the disk before the
    // first paint; the settings' own thread writes what waits (SettingsSaver).
    void holdWrites(bool hold) { m_holding = hold; }
    // Whether changes wait to be written.
    bool hasUnwritten() const { return !m_changes.empty(); }

private:
    // A key made, or a value set, since the file was last written.
    struct Change {
        std::string key;
        std::optional<NamedValue> value;  // none: the key was made
    };

    enum class FileState {
        Absent,      // nothing there yet
        Kept,        // read, and everything in it is kept
        Partly,      // read, but something in it would be lost by writing it back
        Unreadable,  // too large or failed to read: held as empty
        NotAFile,    // a folder or other thing that can never be written as the file
    };

    struct FileContent {
        FileState state = FileState::Absent;
        RegistryKeys keys;
    };

    FileContent readFile(const std::filesystem::path& target) const;
    // The file as it is now, with the changes applied; false when it can never be written.
    bool refresh(const std::filesystem::path& target, FileContent& content) const;
    bool write();
    bool setValue(KeyHandle key, std::string_view name, StoredValue value);
    // The file itself when the path is a symbolic link, so that writing keeps the link.
    std::filesystem::path target() const;

    std::filesystem::path m_file;
    RegistryKeys m_view;  // the file as last read, with the changes
    std::vector<Change> m_changes;
    std::unordered_map<std::uint32_t, std::string> m_open;  // handle id to the key's full path
    std::uint32_t m_nextId = 1;
    bool m_holding = false;
};

}  // namespace tessarine::settings
