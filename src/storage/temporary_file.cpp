#include "storage/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tessarine::storage {

namespace {

constexpr std::string_view kTemporaryMark = ".new-";

// Enough for any folder a settings or champions file lives in; a folder of millions of entries
// does not hold up a save.
constexpr std::size_t kMaxEntriesLooked = std::size_t{1} << 16;

// A decimal number of at most ten digits that fits an int; none otherwise.
std::optional<std::int64_t> readDecimal(std::string_view digits) {
    if (digits.empty() || digits.size() > 10) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

// The process that made a temporary of that name after that prefix; none when the name is not
// one of ours.
std::optional<pid_t> writerOf(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) {
        return std::nullopt;
    }
    name.remove_prefix(prefix.size());
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> pid = readDecimal(name.substr(0, dash));
    const std::optional<std::int64_t> counter = readDecimal(name.substr(dash + 1));
    if (!pid || !counter || *pid <= 0 || *pid > 0x7fffffff || *counter > 0xffffffff) {
        return std::nullopt;
    }
    return static_cast<pid_t>(*pid);
}

// A process we may not signal still runs; only "no such process" says it is gone.
bool processRuns(pid_t pid) {
    return pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH;
}

}  // namespace

int createTemporary(const std::filesystem::path& target, unsigned mode, std::string& name) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target.string() + std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" +
               std::to_string(counter.fetch_add(1));
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                              static_cast<mode_t>(mode));
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

void removeStaleTemporaries(const std::filesystem::path& target) {
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return;
    }
    const int dirFd = ::dirfd(dir);
    const std::string prefix = target.filename().string() + std::string(kTemporaryMark);
    for (std::size_t looked = 0; looked < kMaxEntriesLooked; ++looked) {
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr) {
            break;
        }
        const std::optional<pid_t> writer = writerOf(entry->d_name, prefix);
        if (!writer || processRuns(*writer)) {
            continue;
        }
        struct stat status {};
        if (::fstatat(dirFd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) {
            continue;
        }
        // Removing a name never follows it, even if a link took the file's place meanwhile.
        ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

}  // namespace tessarine::storage
