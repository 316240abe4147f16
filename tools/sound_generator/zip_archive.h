#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessarine::assets {

// One file of an archive: its entry name and its bytes.
struct ArchiveEntry {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// Writes the entries, in the given order, as a ZIP archive at `path`, replacing any old file.
// Every entry carries the same fixed date and time, so the same entries always give the same
// archive and the build is reproducible. False when the archive cannot be written.
bool writeZipArchive(const std::string& path, const std::vector<ArchiveEntry>& entries);

}  // namespace tessarine::assets
