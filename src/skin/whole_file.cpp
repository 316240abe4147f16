/*
 * Reads a file into memory in one read. Anything that is not a regular file, exceeds
 * kMaxWholeFileSize or reads short yields an empty WholeFile.
 */
#include "skin/whole_file.h"

#include <fstream>
#include <system_error>

namespace tessarine::skin {

WholeFile ReadWholeFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return {};
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kMaxWholeFileSize) {
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {};
    }
    WholeFile file;
    file.bytes.resize(static_cast<std::size_t>(size));
    in.read(file.bytes.data(), static_cast<std::streamsize>(size));
    if (in.gcount() != static_cast<std::streamsize>(size)) {
        return {};
    }
    return file;
}

void ReleaseWholeFile(WholeFile& file) {
    file.bytes.clear();
    // clear() alone keeps the capacity; shrinking hands the memory back.
    file.bytes.shrink_to_fit();
}

}  // namespace tessarine::skin
