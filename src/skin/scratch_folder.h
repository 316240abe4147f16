#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace tessarine::skin {

// The folder that archive entries pass through while a skin loads. Each one is created fresh
// inside the system's temporary folder under a name nobody can guess, readable and writable by
// its owner only, so no other user can read, replace or plant the files the loader reads back.
// It is removed with everything in it when the object ends.
class ScratchFolder {
public:
    // A new, empty folder; none if the system refuses to make one.
    static std::optional<ScratchFolder> create();

    ScratchFolder(ScratchFolder&& other) noexcept;
    ScratchFolder& operator=(ScratchFolder&& other) noexcept;
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& path() const { return m_path; }

    // Where the entry of that name is extracted: the folder, then the entry's own folders and
    // name. None for a name that could reach outside the folder or that the file system cannot
    // hold (see isSafeEntryName).
    std::optional<std::filesystem::path> entryPath(std::string_view entryName) const;

    // Removes the folder and its content now; later calls do nothing.
    void remove();

private:
    explicit ScratchFolder(std::filesystem::path path) : m_path(std::move(path)) {}

    std::filesystem::path m_path;  // empty once removed or moved from
};

// Whether an archive entry name stays inside the folder it is extracted to: a relative name of
// one or more parts separated by "/", none of them empty, "." or "..", and no backslash, colon
// or control character anywhere (a backslash is a separator to the archive's other readers and a
// colon names a drive there). Names longer than 255 bytes are refused as well.
bool isSafeEntryName(std::string_view entryName);

}  // namespace tessarine::skin
