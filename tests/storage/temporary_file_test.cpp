/*
 * Checks that replaceWholeFile, while saving HiScore.dat, removes leftover temporaries of that
 * file named "HiScore.dat.new-<pid>-<number>" when their writer process has ended, and keeps
 * everything else. RunningChild supplies the number of a live process and endedProcess the number
 * of one that has ended. The folder is filled with names that each differ in one way from a
 * removable one; after the save, the listing must be exactly the kept names, the file and the
 * victim.
 */
#include "storage/temporary_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "settings/settings_test_folder.h"
#include "storage/whole_file.h"

namespace tessarine::storage {
namespace {

using settings::test::folderEntries;
using settings::test::readBytes;
using settings::test::SettingsTestFolder;
using settings::test::writeBytes;
namespace fs = std::filesystem;

// A child process that waits until the test ends it: a writer still at work.
class RunningChild {
public:
    // The child blocks on reading the pipe until the test closes the write end. If pipe fails,
    // m_pid stays -1 and the test's ASSERT_GT stops it.
    RunningChild() {
        int fds[2];
        if (::pipe(fds) != 0) {
            return;
        }
        m_pid = ::fork();
        // The child drops its copy of the write end, since while any write end stays open its read
        // would never see end of file and it would never exit.
        if (m_pid == 0) {
            ::close(fds[1]);
            char byte = 0;
            // Ends when the test closes its end, or ends itself.
            while (::read(fds[0], &byte, 1) < 0 && errno == EINTR) {
            }
            ::_exit(0);
        }
        ::close(fds[0]);
        m_end = fds[1];
    }
    // Closing the write end comes before waitpid: the child exits only on that end of file, so the
    // reverse order would wait forever.
    ~RunningChild() {
        if (m_end >= 0) {
            ::close(m_end);
        }
        if (m_pid > 0) {
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    RunningChild(const RunningChild&) = delete;
    RunningChild& operator=(const RunningChild&) = delete;

    pid_t pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    int m_end = -1;
};

// The number of a process that has ended: a writer killed before its rename.
pid_t endedProcess() {
    // The child exits at once and the parent reaps it, so the returned number names a process that
    // has ended; a failed fork returns -1, which the test rejects.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::_exit(0);
    }
    if (pid > 0) {
        ::waitpid(pid, nullptr, 0);
    }
    return pid;
}

TEST(StaleTemporaries, ASaveRemovesOnlyOurTemporariesWhoseWriterIsGone) {
    SettingsTestFolder folder;
    const fs::path file = folder.path() / "HiScore.dat";
    RunningChild running;
    const pid_t gone = endedProcess();
    ASSERT_GT(running.pid(), 0);
    ASSERT_GT(gone, 0);
    const std::string goneName = "HiScore.dat.new-" + std::to_string(gone);
    const std::string selfName = "HiScore.dat.new-" + std::to_string(::getpid()) + "-99";
    const std::string runningName = "HiScore.dat.new-" + std::to_string(running.pid()) + "-0";
    const fs::path victim = folder.path() / "victim";
    writeBytes(victim, "precious");

    writeBytes(file, "old");
    // Both counters, 0 and 4294967295, count as removable names when their writer is gone.
    const std::vector<std::string> removed = {goneName + "-0", goneName + "-4294967295"};
    for (const std::string& name : removed) {
        writeBytes(folder.path() / name, std::string(4096, 'x'));
    }
    // Kept: this process's own and a live writer's temporaries, a link and a folder with removable
    // names, and names whose pid or counter is malformed, zero or out of range, or belongs to
    // another file.
    const std::vector<std::string> kept = {
        selfName,             // this process may be writing it right now
        runningName,          // another writer at work
        goneName + "-1",      // a link: not ours
        goneName + "-2",      // a folder
        goneName + "-3.old",  // other names
        goneName,
        goneName + "-",
        goneName + "-x",
        "HiScore.dat.new--0",
        "HiScore.dat.new-0-0",
        "HiScore.dat.new-99999999999-0",
        "HiScore.dat.bad.new-" + std::to_string(gone) + "-0x",
        "Other.dat.new-" + std::to_string(gone) + "-0",  // another file's
    };
    for (const std::string& name : kept) {
        if (name == goneName + "-1") {
            // The link points at victim, so a removal or a write that followed the link would show
            // in victim's bytes.
            fs::create_symlink(victim, folder.path() / name);
        } else if (name == goneName + "-2") {
            fs::create_directory(folder.path() / name);
        } else {
            writeBytes(folder.path() / name, "x");
        }
    }

    const std::string bytes = "new";
    ASSERT_TRUE(replaceWholeFile(
        file, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));
    EXPECT_EQ(readBytes(file), "new");
    EXPECT_EQ(readBytes(victim), "precious");
    // expected holds nothing more than these, so the save's own temporary must be gone too.
    std::vector<std::string> expected = kept;
    expected.push_back("HiScore.dat");
    expected.push_back("victim");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folderEntries(folder.path()), expected);
}

}  // namespace
}  // namespace tessarine::storage
