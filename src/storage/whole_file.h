#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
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

}  // namespace tessarine::storage
