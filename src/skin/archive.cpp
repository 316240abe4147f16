#include "skin/archive.h"

#include <zip.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "skin/bmp_decoder.h"
#include "skin/whole_file.h"

namespace tessarine::skin {

namespace {

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

using ArchiveHandle = std::unique_ptr<zip_t, ArchiveCloser>;
using EntryHandle = std::unique_ptr<zip_file_t, EntryCloser>;

bool writeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        return false;
    }
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

bool LoadArchiveLibrary() {
    return true;
}

void ReleaseArchiveLibrary() {}

std::optional<MemoryImage> ExtractToMemory(const std::filesystem::path& archive,
                                           std::string_view entryName) {
    return ExtractCheckedToMemory(archive, entryName, 0, {}).content;
}

CheckedEntry ExtractCheckedToMemory(const std::filesystem::path& archive,
                                    std::string_view entryName, std::size_t headBytes,
                                    const EntryHeadCheck& check) {
    const CheckedEntry failed;
    // libzip looks names up as C strings: a name with a zero byte in it cannot be an entry's.
    if (entryName.find('\0') != std::string_view::npos) {
        return failed;
    }
    // Only a regular file is opened: a pipe or device in its place would block or never end.
    std::error_code error;
    if (!std::filesystem::is_regular_file(archive, error)) {
        return failed;
    }
    int openError = 0;
    ArchiveHandle zip(zip_open(archive.string().c_str(), ZIP_RDONLY, &openError));
    if (!zip) {
        return failed;
    }
    const std::string name(entryName);
    const zip_int64_t index = zip_name_locate(zip.get(), name.c_str(), 0);
    if (index < 0) {
        return failed;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(zip.get(), static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
        (stat.valid & ZIP_STAT_SIZE) == 0 || stat.size > kMaxEntrySize) {
        return failed;
    }
    // No password is supplied, so an encrypted entry fails to open here.
    EntryHandle entry(zip_fopen_index(zip.get(), static_cast<zip_uint64_t>(index), 0));
    if (!entry) {
        return failed;
    }
    std::vector<std::uint8_t> bytes;
    const auto readUpTo = [&](std::size_t end) {
        std::size_t filled = bytes.size();
        bytes.resize(end);
        while (filled < end) {
            const zip_int64_t got = zip_fread(entry.get(), bytes.data() + filled, end - filled);
            if (got <= 0) {
                return false;
            }
            filled += static_cast<std::size_t>(got);
        }
        return true;
    };
    const auto size = static_cast<std::size_t>(stat.size);
    // The head is read on its own, so an entry the check refuses never takes its full size.
    if (check) {
        if (!readUpTo(std::min(headBytes, size))) {
            return failed;
        }
        if (!check(bytes)) {
            return {CheckedExtract::Refused, std::nullopt};
        }
    }
    // One byte more for the zero MemoryImage puts after the content, so that it moves nothing.
    bytes.reserve(size + 1);
    if (!readUpTo(size)) {
        return failed;
    }
    // One more read reaches the end of the entry, where libzip checks the data against the
    // stored checksum; an entry that holds more or other bytes than it claims fails here.
    std::uint8_t extra = 0;
    if (zip_fread(entry.get(), &extra, 1) != 0) {
        return failed;
    }
    return {CheckedExtract::Extracted, MemoryImage(std::move(bytes))};
}

ExtractStatus ExtractToScratch(const std::filesystem::path& archive, std::string_view entryName,
                               const ScratchFolder& scratch) {
    const std::optional<std::filesystem::path> target = scratch.entryPath(entryName);
    if (!target) {
        return ExtractStatus::Failed;
    }
    const std::optional<MemoryImage> content = ExtractToMemory(archive, entryName);
    if (!content) {
        return ExtractStatus::Failed;
    }
    std::error_code error;
    std::filesystem::create_directories(target->parent_path(), error);
    if (error) {
        return ExtractStatus::Failed;
    }
    // A folder already standing where the file goes (an earlier entry "a/b" before "a") stays;
    // the extraction fails rather than removing anything.
    if (std::filesystem::is_directory(std::filesystem::symlink_status(*target, error))) {
        return ExtractStatus::Failed;
    }
    return writeFile(*target, content->bytes()) ? ExtractStatus::Extracted : ExtractStatus::Failed;
}

std::optional<Image> LoadArchiveBitmap(const std::filesystem::path& archive,
                                       std::string_view entryName) {
    const std::optional<MemoryImage> content = ExtractToMemory(archive, entryName);
    if (!content) {
        return std::nullopt;
    }
    return BitmapFromBmpImage(content->bytes());
}

std::optional<CursorImage> LoadArchiveCursor(const std::filesystem::path& archive,
                                             std::string_view entryName,
                                             const ScratchFolder& scratch) {
    ExtractToScratch(archive, entryName, scratch);
    const std::optional<std::filesystem::path> file = scratch.entryPath(entryName);
    if (!file) {
        return std::nullopt;
    }
    WholeFile bytes = ReadWholeFile(*file);
    std::error_code ignored;
    std::filesystem::remove(*file, ignored);
    if (bytes.bytes.empty()) {
        return std::nullopt;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.bytes.data());
    return decodeCursorFile({data, bytes.bytes.size()});
}

}  // namespace tessarine::skin
