#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace tessarine::storage {

enum class WholeFileState : std::uint8_t {
    Missing,   // nothing at the path
    Read,      // the bytes are the whole file
    Unusable,  // not a regular file, unreadable, or larger than the limit
};

struct WholeFile {
    WholeFileState state = WholeFileState::Missing;
    std::vector<std::uint8_t> bytes;  // empty unless Read
};

// The whole file, refused beyond maxBytes even when it grows while it is read.
WholeFile readWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

// Writes the bytes to a new file in the target's folder and renames it over the target (through
// a symbolic link, to the file it names), so a crash leaves the old content or all of the new.
// The new file keeps the old one's permissions; without an old one it gets `newFileMode`, less
// the umask. False, with the target untouched and no temporary left behind, when any step
// fails; the folder is not created. Temporaries that killed writers left beside the target are
// removed first (see temporary_file.h).
bool replaceWholeFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                      unsigned newFileMode = 0666);

// Keeps a copy of the file's bytes under its name with the suffix appended (through a symbolic
// link, beside the file it names), as a new file with the same permissions renamed over that
// name: whatever had the name, a link or an older copy, is replaced and never written through.
// False, with no temporary left behind, when the file cannot be read or the copy not made.
bool keepCopyAside(const std::filesystem::path& path, std::string_view suffix);

}  // namespace tessarine::storage
