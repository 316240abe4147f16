#include "zip_archive.h"

#include <zip.h>

#include <cstdio>

namespace tessarine::assets {

namespace {

// 2026-01-01 00:00:00 in MS-DOS form; a local-time conversion would make the bytes depend on
// the time zone of the build machine.
constexpr zip_uint16_t kDosDate = ((2026 - 1980) << 9) | (1 << 5) | 1;
constexpr zip_uint16_t kDosTime = 0;

}  // namespace

bool writeZipArchive(const std::string& path, const std::vector<ArchiveEntry>& entries) {
    std::remove(path.c_str());
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
        return false;
    }
    for (const ArchiveEntry& entry : entries) {
        // The buffers stay alive in `entries` until zip_close has written them.
        zip_source_t* source =
            zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        if (source == nullptr) {
            zip_discard(archive);
            return false;
        }
        const zip_int64_t index =
            zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
        const auto at = static_cast<zip_uint64_t>(index);
        if (zip_file_set_dostime(archive, at, kDosTime, kDosDate, 0) != 0 ||
            zip_set_file_compression(archive, at, ZIP_CM_DEFLATE, 9) != 0) {
            zip_discard(archive);
            return false;
        }
    }
    return zip_close(archive) == 0;
}

}  // namespace tessarine::assets
