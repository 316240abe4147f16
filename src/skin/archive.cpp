/*
 * Reads entries out of ZIP archives through libzip, either into memory or into files under a
 * scratch folder. OpenArchive holds one opened archive and discards it without writing anything
 * back when it goes out of scope. extract() is extractChecked() without a check, and each free
 * function opens the archive afresh for its single entry. extractChecked finds the entry, refuses
 * it on its stated size before reading anything, and can let a caller's check see the first bytes.
 * It then reads the rest, plus one more read, so that libzip verifies the checksum.
 * ExtractToScratch and LoadArchiveCursor go through files in the scratch folder, while
 * LoadArchiveBitmap decodes straight from memory.
 */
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

// Closes an opened entry on every path out of extractChecked, so each early return frees it.
struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

using EntryHandle = std::unique_ptr<zip_file_t, EntryCloser>;

// Truncates any file already at the path. The stream is checked after close(), so an error while
// flushing the buffered bytes also counts as failure, not only one at opening.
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

// zip_discard frees the archive without writing changes back, which matches an archive opened
// read-only.
void OpenArchive::Closer::operator()(zip* archive) const {
    zip_discard(archive);
}

OpenArchive::OpenArchive(std::filesystem::path path, zip* archive)
    : m_path(std::move(path)), m_archive(archive) {}

std::optional<OpenArchive> OpenArchive::open(const std::filesystem::path& path) {
    std::error_code error;
    // With an error code, a missing or unreadable path yields false instead of throwing, so it
    // also gives none.
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    int openError = 0;
    // ZIP_RDONLY: nothing here ever modifies the archive.
    zip_t* archive = zip_open(path.string().c_str(), ZIP_RDONLY, &openError);
    if (archive == nullptr) {
        return std::nullopt;
    }
    return OpenArchive(path, archive);
}

std::optional<std::uint64_t> OpenArchive::entrySize(std::string_view entryName) const {
    // c_str() would end the name at its zero byte, so such a name could match a different, shorter
    // entry.
    if (entryName.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    // With flags 0 the entry is looked up by name. An entry whose size libzip cannot report counts
    // as missing.
    if (zip_stat(m_archive.get(), std::string(entryName).c_str(), 0, &stat) != 0 ||
        (stat.valid & ZIP_STAT_SIZE) == 0) {
        return std::nullopt;
    }
    return stat.size;
}

std::optional<MemoryImage> OpenArchive::extract(std::string_view entryName,
                                                std::uint64_t maxSize) const {
    // With an empty std::function no head is read, so headBytes 0 is never used and Refused cannot
    // come back. Only the content is kept.
    return extractChecked(entryName, 0, {}, maxSize).content;
}

CheckedEntry OpenArchive::extractChecked(std::string_view entryName, std::size_t headBytes,
                                         const EntryHeadCheck& check, std::uint64_t maxSize) const {
    // A default CheckedEntry is Failed with no content; it is the answer to every error below.
    const CheckedEntry failed;
    // libzip looks names up as C strings: a name with a zero byte in it cannot be an entry's.
    if (entryName.find('\0') != std::string_view::npos) {
        return failed;
    }
    zip_t* const archive = m_archive.get();
    const std::string name(entryName);
    // The index found once serves both stat and open, so both refer to the same entry.
    const zip_int64_t index = zip_name_locate(archive, name.c_str(), 0);
    if (index < 0) {
        return failed;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
        (stat.valid & ZIP_STAT_SIZE) == 0 || stat.size > std::min(maxSize, kMaxEntrySize)) {
        return failed;
    }
    // No password is supplied, so an encrypted entry fails to open here.
    EntryHandle entry(zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0));
    if (!entry) {
        return failed;
    }
    std::vector<std::uint8_t> bytes;
    // Grows `bytes` to `end` and fills it from where the last call stopped. A read of 0 means the
    // entry ended early; a negative read is an error; both fail. Called a second time, it goes on
    // after the head instead of reading it again.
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
    // stat.size is at most kMaxEntrySize by now, so it fits in size_t.
    const auto size = static_cast<std::size_t>(stat.size);
    // The head is read on its own, so an entry the check refuses never takes its full size.
    if (check) {
        // With headBytes 54 and an entry of 30 bytes, all 30 are read and the check sees those 30.
        if (!readUpTo(std::min(headBytes, size))) {
            return failed;
        }
        if (!check(bytes)) {
            // Unlike `failed`, this tells the caller the entry was readable but turned down.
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
    // A result of 0 means the end. A result of 1 means the entry holds more than it claims. A
    // negative result is an error, such as a checksum mismatch.
    if (zip_fread(entry.get(), &extra, 1) != 0) {
        return failed;
    }
    return {CheckedExtract::Extracted, MemoryImage(std::move(bytes))};
}

std::optional<MemoryImage> ExtractToMemory(const std::filesystem::path& archive,
                                           std::string_view entryName) {
    const std::optional<OpenArchive> open = OpenArchive::open(archive);
    return open ? open->extract(entryName) : std::nullopt;
}

CheckedEntry ExtractCheckedToMemory(const std::filesystem::path& archive,
                                    std::string_view entryName, std::size_t headBytes,
                                    const EntryHeadCheck& check) {
    const std::optional<OpenArchive> open = OpenArchive::open(archive);
    // A default CheckedEntry is Failed, so an archive that cannot be opened never reads as
    // Refused.
    return open ? open->extractChecked(entryName, headBytes, check) : CheckedEntry{};
}

ExtractStatus ExtractToScratch(const std::filesystem::path& archive, std::string_view entryName,
                               const ScratchFolder& scratch) {
    // A name the scratch folder rejects fails here, before the archive is opened.
    const std::optional<std::filesystem::path> target = scratch.entryPath(entryName);
    if (!target) {
        return ExtractStatus::Failed;
    }
    const std::optional<MemoryImage> content = ExtractToMemory(archive, entryName);
    if (!content) {
        return ExtractStatus::Failed;
    }
    std::error_code error;
    // Makes the entry's own folders; ones that already exist are no error.
    std::filesystem::create_directories(target->parent_path(), error);
    if (error) {
        return ExtractStatus::Failed;
    }
    // A folder already standing where the file goes (an earlier entry "a/b" before "a") stays;
    // the extraction fails rather than removing anything.
    if (std::filesystem::is_directory(std::filesystem::symlink_status(*target, error))) {
        return ExtractStatus::Failed;
    }
    // Only Extracted or Failed comes from here; NoLibrary is never returned.
    return writeFile(*target, content->bytes()) ? ExtractStatus::Extracted : ExtractStatus::Failed;
}

std::optional<Image> LoadArchiveBitmap(const std::filesystem::path& archive,
                                       std::string_view entryName) {
    const std::optional<MemoryImage> content = ExtractToMemory(archive, entryName);
    if (!content) {
        return std::nullopt;
    }
    // Decoded from memory; no file is written for a picture.
    return BitmapFromBmpImage(content->bytes());
}

std::optional<CursorImage> LoadArchiveCursor(const std::filesystem::path& archive,
                                             std::string_view entryName,
                                             const ScratchFolder& scratch) {
    // The status is not looked at. Whatever file then stands at the entry's path is the one read
    // and removed below.
    ExtractToScratch(archive, entryName, scratch);
    const std::optional<std::filesystem::path> file = scratch.entryPath(entryName);
    if (!file) {
        return std::nullopt;
    }
    WholeFile bytes = ReadWholeFile(*file);
    std::error_code ignored;
    // Removed right after reading, before decoding, so the file is gone even when decoding fails.
    // An error while removing is ignored.
    std::filesystem::remove(*file, ignored);
    // An empty read covers both a missing file and an empty entry.
    if (bytes.bytes.empty()) {
        return std::nullopt;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.bytes.data());
    return decodeCursorFile({data, bytes.bytes.size()});
}

}  // namespace tessarine::skin
