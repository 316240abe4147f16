#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace tessarine::storage::test {

// A condition under which writing a file in a folder fails, and its undoing.
struct WriteFailure {
    const char* what;
    std::function<bool()> fail;  // false when this system cannot make it fail
    std::function<void()> repair;
};

// The folder made read-only (the superuser writes anyway, so there it reports it cannot fail)
// and a full disk: files may not grow past 16 bytes.
inline std::vector<WriteFailure> writeFailures(const std::filesystem::path& folder) {
    auto sizeLimit = std::make_shared<rlimit>();
    return {
        {"the folder is read-only",
         [folder] {
             std::filesystem::permissions(
                 folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
             return ::access(folder.c_str(), W_OK) != 0;
         },
         [folder] { std::filesystem::permissions(folder, std::filesystem::perms::owner_all); }},
        {"out of room",
         [sizeLimit] {
             // The signal the limit sends would end the test program.
             std::signal(SIGXFSZ, SIG_IGN);
             ::getrlimit(RLIMIT_FSIZE, sizeLimit.get());
             rlimit small = *sizeLimit;
             small.rlim_cur = 16;
             return ::setrlimit(RLIMIT_FSIZE, &small) == 0;
         },
         [sizeLimit] {
             ::setrlimit(RLIMIT_FSIZE, sizeLimit.get());
             std::signal(SIGXFSZ, SIG_DFL);
         }},
    };
}

}  // namespace tessarine::storage::test
