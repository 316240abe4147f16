#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "skin/cursor_file.h"
#include "skin/image.h"
#include "skin/memory_image.h"
#include "skin/scratch_folder.h"

struct zip;  // libzip's archive, zip_t

namespace tessarine::skin {

// Entries larger than this are refused before anything is read: an archive may claim any size
// for an entry, and the largest real skin picture is a few megabytes.
inline constexpr std::uint64_t kMaxEntrySize = std::uint64_t{64} << 20;

// A batch of archive work (a skin load, the sounds, a skin's description) is framed by loading
// and releasing the archive library. The ZIP reader is linked into the program, so loading
// always succeeds; the calls are kept so the batches read as they are meant.
bool LoadArchiveLibrary();
void ReleaseArchiveLibrary();

// The result of ExtractToScratch: 0 when the entry's file is in the folder.
enum class ExtractStatus : int { Extracted = 0, NoLibrary = 1, Failed = 2 };

// Looks at the first bytes of an entry before the rest is read: true lets the extraction go on.
using EntryHeadCheck = std::function<bool(std::span<const std::uint8_t> head)>;

// The outcome of ExtractCheckedToMemory.
enum class CheckedExtract : std::uint8_t {
    Extracted,  // `content` holds the entry
    Failed,     // everything ExtractToMemory refuses
    Refused,    // the check turned the entry down; the rest of it was never read
};

struct CheckedEntry {
    CheckedExtract outcome = CheckedExtract::Failed;
    std::optional<MemoryImage> content;
};

// An archive opened once for a batch of work (a skin load, the sounds): its file and its
// directory of entries are read once, however many entries are taken out of it. Used by one
// thread at a time.
class OpenArchive {
public:
    // The archive at that path; none when it is not a regular file (a pipe or device in its
    // place would block or never end) or is no ZIP archive.
    static std::optional<OpenArchive> open(const std::filesystem::path& path);

    const std::filesystem::path& path() const { return m_path; }

    // The size the named entry says it has; none when there is no such entry.
    std::optional<std::uint64_t> entrySize(std::string_view entryName) const;

    // The named entry's bytes. None when the entry is missing, is encrypted, claims more than
    // `maxSize` bytes (at most kMaxEntrySize), or its bytes do not read back whole and intact
    // (size and checksum).
    std::optional<MemoryImage> extract(std::string_view entryName,
                                       std::uint64_t maxSize = kMaxEntrySize) const;

    // extract() with a look at the entry's first `headBytes` bytes (all of a shorter entry)
    // before the rest is inflated, so that an entry whose header claims too much costs nothing.
    CheckedEntry extractChecked(std::string_view entryName, std::size_t headBytes,
                                const EntryHeadCheck& check,
                                std::uint64_t maxSize = kMaxEntrySize) const;

private:
    struct Closer {
        void operator()(zip* archive) const;
    };
    OpenArchive(std::filesystem::path path, zip* archive);

    std::filesystem::path m_path;
    std::unique_ptr<zip, Closer> m_archive;
};

// The named entry's bytes, out of an archive opened for this one entry (OpenArchive::extract).
// None when the archive cannot be opened and for everything extract() refuses.
std::optional<MemoryImage> ExtractToMemory(const std::filesystem::path& archive,
                                           std::string_view entryName);

// OpenArchive::extractChecked, out of an archive opened for this one entry.
CheckedEntry ExtractCheckedToMemory(const std::filesystem::path& archive,
                                    std::string_view entryName, std::size_t headBytes,
                                    const EntryHeadCheck& check);

// Writes the named entry to its place in the scratch folder (the folder, then the entry's name
// with its own folders), replacing a file already there. Failed for everything ExtractToMemory
// refuses and for a name that could reach outside the folder (isSafeEntryName).
ExtractStatus ExtractToScratch(const std::filesystem::path& archive, std::string_view entryName,
                               const ScratchFolder& scratch);

// A picture straight out of the archive: the entry decoded as a BMP file; none if either fails.
std::optional<Image> LoadArchiveBitmap(const std::filesystem::path& archive,
                                       std::string_view entryName);

// A cursor straight out of the archive. The entry passes through the scratch folder, as the
// platform's cursor loading reads files, and its file is deleted at once; none if the entry
// cannot be extracted or decoded. A skin load decodes its cursors from memory instead
// (decodeCursorFile): nothing of it is written to disk.
std::optional<CursorImage> LoadArchiveCursor(const std::filesystem::path& archive,
                                             std::string_view entryName,
                                             const ScratchFolder& scratch);

}  // namespace tessarine::skin
