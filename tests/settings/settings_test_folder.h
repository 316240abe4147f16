/*
 * Gives settings tests a private folder under the system temporary folder, plus helpers that read,
 * write and list files in it byte for byte. The folder is made when the object is built and
 * removed with all its content when the object goes out of scope, so each test that holds one
 * starts empty and leaves nothing behind.
 */
#pragma once

#include <stdlib.h>  // mkdtemp

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tessarine::settings::test {

// A fresh folder in the system's temporary folder, removed with its content at the end.
class SettingsTestFolder {
public:
    SettingsTestFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "settings-test-XXXXXX").string();
        // mkdtemp replaces the six X characters in place; if it fails, m_path stays empty.
        if (mkdtemp(pattern.data()) != nullptr) {
            m_path = pattern;
        }
    }
    ~SettingsTestFolder() {
        std::error_code ignored;
        // Owner rights are added before removal so content whose permissions a test narrowed can
        // still be deleted; both steps ignore errors.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    // No copies, so only one object ever removes the folder.
    SettingsTestFolder(const SettingsTestFolder&) = delete;
    SettingsTestFolder& operator=(const SettingsTestFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

inline std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Binary mode keeps CR and NUL bytes; a file that cannot be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& file, std::string_view bytes) {
    // Missing parent folders are made first, so a test can write a file anywhere under its folder.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The names of the entries in a folder, sorted.
inline std::vector<std::string> folderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace tessarine::settings::test
