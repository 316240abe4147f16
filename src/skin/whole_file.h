#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace tessarine::skin {

// The content of a file read whole, exactly its bytes, without a terminator. Empty when the
// file could not be read, so every key looked up in it takes its default.
struct WholeFile {
    std::string bytes;

    std::uint32_t size() const { return static_cast<std::uint32_t>(bytes.size()); }
};

// Files above this size are not read: a skin description is a few kilobytes, and one of a
// megabyte is no description.
inline constexpr std::uintmax_t kMaxWholeFileSize = std::uintmax_t{1} << 20;

// The file's content; empty when it cannot be opened, is not a regular file, is larger than
// kMaxWholeFileSize or cannot be read to its end.
WholeFile ReadWholeFile(const std::filesystem::path& path);

// Frees the content; the file then reads as empty.
void ReleaseWholeFile(WholeFile& file);

}  // namespace tessarine::skin
