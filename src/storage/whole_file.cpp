/*
 * Reads a whole file under a size cap, and replaces or copies a file through a temporary beside
 * it. Both writers resolve a symbolic link, clear stale temporaries, then create, write, chmod,
 * fsync and close the temporary before renaming it into place and syncing the folder. Any failed
 * step unlinks the temporary.
 */
#include "storage/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>
#include <utility>

#include "storage/temporary_file.h"

namespace tessarine::storage {

namespace {

// Loops because write may take fewer bytes than asked: the span advances by what was written, and
// an interrupted call is retried rather than failing the save.
bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// The rest of one file's bytes written to another, in pieces.
bool copyAll(int in, int out) {
    std::uint8_t chunk[65536];
    for (;;) {
        const ssize_t got = ::read(in, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return got == 0;
        }
        if (!writeAll(out, std::span(chunk, static_cast<std::size_t>(got)))) {
            return false;
        }
    }
}

// Makes the rename itself last: without this a crash may forget which file the name points to.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Only a symbolic link is resolved, so the rename lands on the file it names and the link
// survives. A link that cannot be resolved, such as a dangling one, falls back to the path itself,
// and the rename then replaces the link.
std::filesystem::path resolvedTarget(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::is_symlink(path, error)) {
        std::filesystem::path resolved = std::filesystem::canonical(path, error);
        if (!error) {
            return resolved;
        }
    }
    return path;
}

}  // namespace

WholeFile readWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    WholeFile file;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // Checked before the error: status reports a missing file with an error set and type
    // not_found, and that case must stay Missing, not Unusable.
    if (status.type() == std::filesystem::file_type::not_found) {
        return file;
    }
    file.state = WholeFileState::Unusable;
    if (error || status.type() != std::filesystem::file_type::regular) {
        return file;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return file;
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[65536];
    bool failed = false;
    // Runs while at most maxBytes are held, so one read past the cap tells a file over the limit.
    // With maxBytes 100 and a 150-byte file, the first read takes 150, the loop ends and the state
    // stays Unusable.
    while (bytes.size() <= maxBytes) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            failed = got < 0;
            break;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    ::close(fd);
    if (!failed && bytes.size() <= maxBytes) {
        file.state = WholeFileState::Read;
        file.bytes = std::move(bytes);
    }
    return file;
}

bool replaceWholeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                      unsigned newFileMode) {
    const std::filesystem::path target = resolvedTarget(path);
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    struct stat old {};
    // The old mode is read before the temporary exists. hadFile decides whether fchmod copies its
    // low twelve bits or the creation mode stays.
    const bool hadFile = ::stat(target.c_str(), &old) == 0;

    // A temporary left by a killed save may be what fills the disk, so it goes first.
    removeStaleTemporaries(target);
    std::string temporary;
    const int fd = createTemporary(target, newFileMode, temporary);
    if (fd < 0) {
        return false;
    }
    bool written = writeAll(fd, bytes) && (!hadFile || ::fchmod(fd, old.st_mode & 07777) == 0) &&
                   ::fsync(fd) == 0;
    // close runs first, even after a failed write, so the descriptor is never left open; its own
    // error also fails the save.
    written = ::close(fd) == 0 && written;
    if (written && std::rename(temporary.c_str(), target.c_str()) == 0) {
        syncFolder(folder);
        return true;
    }
    ::unlink(temporary.c_str());
    return false;
}

bool keepCopyAside(const std::filesystem::path& path, std::string_view suffix) {
    const std::filesystem::path source = resolvedTarget(path);
    const std::filesystem::path folder =
        source.has_parent_path() ? source.parent_path() : std::filesystem::path(".");
    std::filesystem::path copy = source;
    copy += suffix;

    // Not blocking on a pipe that took the file's place: only a regular file is copied.
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in < 0) {
        return false;
    }
    struct stat status {};
    // fstat looks at the descriptor, so the type checked is that of the file actually opened.
    if (::fstat(in, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(in);
        return false;
    }
    removeStaleTemporaries(source);
    std::string temporary;
    // 0600 keeps the copy private until fchmod gives it the source's permissions.
    const int out = createTemporary(source, 0600, temporary);
    if (out < 0) {
        ::close(in);
        return false;
    }
    bool written =
        copyAll(in, out) && ::fchmod(out, status.st_mode & 07777) == 0 && ::fsync(out) == 0;
    ::close(in);
    written = ::close(out) == 0 && written;
    // The rename replaces whatever has the copy's name, a link included, and writes nothing
    // through it.
    if (written && std::rename(temporary.c_str(), copy.c_str()) == 0) {
        syncFolder(folder);
        return true;
    }
    ::unlink(temporary.c_str());
    return false;
}

}  // namespace tessarine::storage
