/*
 * Starts a program as a child with its standard input and output joined to two pipes, then lets a
 * test write lines to it, read lines back under a deadline, and collect its exit status. If either
 * pipe or the spawn fails, the constructor leaves the pid and both descriptors at -1, and every
 * other method checks them first. readLine keeps bytes past the last newline in m_pending from one
 * call to the next. The destructor first closes the child's input, then gives the child five
 * seconds to exit, and only after that kills and reaps it.
 */
#include "tools/engine_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>
#include <vector>

extern char** environ;

namespace tessarine::pbrain {
namespace {

void closeIfOpen(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

// Clamps to zero so poll never gets a negative timeout, which would mean waiting forever;
// duration_cast truncates, so a deadline 3.7 ms away gives 3, and one already passed gives 0.
int remainingMilliseconds(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

EngineProcess::EngineProcess(const std::string& program) {
    // A child that dies while we write must fail the write, not kill the test run.
    ::signal(SIGPIPE, SIG_IGN);

    int input[2] = {-1, -1};
    int output[2] = {-1, -1};
    // If the second pipe2 fails, only the input pair is open; the output entries are still -1, so
    // nothing else needs closing.
    if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0) {
        closeIfOpen(input[0]);
        closeIfOpen(input[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // dup2 clears close-on-exec on the copies, so the child keeps exactly these two.
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);

    std::vector<char*> argv{const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = -1;
    const int spawned =
        ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    if (spawned != 0) {
        ::close(input[1]);
        ::close(output[0]);
        return;
    }
    m_pid = pid;
    m_toChild = input[1];
    m_fromChild = output[0];
}

EngineProcess::~EngineProcess() {
    closeInput();
    if (started() && !waitForExit(std::chrono::seconds(5))) {
        kill();
    }
    closeIfOpen(m_fromChild);
}

bool EngineProcess::send(std::string_view line, std::string_view ending) {
    if (m_toChild < 0) {
        return false;
    }
    std::string data(line);
    data += ending;
    std::string_view rest = data;
    while (!rest.empty()) {
        const ssize_t written = ::write(m_toChild, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // Zero bytes or an error such as EPIPE from a dead child ends the send; a partial write
        // loops on with the unwritten rest.
        if (written <= 0) {
            return false;
        }
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void EngineProcess::closeInput() {
    closeIfOpen(m_toChild);
}

std::optional<std::string> EngineProcess::readLine(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        const std::size_t end = m_pending.find('\n');
        if (end != std::string::npos) {
            std::string line = m_pending.substr(0, end);
            m_pending.erase(0, end + 1);
            // Drops one trailing carriage return, so "1,2\r\n" comes back as "1,2".
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            return line;
        }
        if (m_fromChild < 0) {
            return std::nullopt;
        }
        pollfd ready{m_fromChild, POLLIN, 0};
        // Waits only for the time still left, so several reads within one call share a single
        // timeout.
        const int polled = ::poll(&ready, 1, remainingMilliseconds(deadline));
        if (polled < 0 && errno == EINTR) {
            continue;
        }
        if (polled <= 0) {
            return std::nullopt;  // timed out
        }
        char buffer[4096];
        const ssize_t got = ::read(m_fromChild, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // On end of file the descriptor is closed, so later calls fail at once; bytes after the
        // last newline stay in m_pending.
        if (got <= 0) {
            closeIfOpen(m_fromChild);
            return std::nullopt;
        }
        m_pending.append(buffer, static_cast<std::size_t>(got));
    }
}

std::optional<int> EngineProcess::waitForExit(std::chrono::milliseconds timeout) {
    // The status is cached because a child can be reaped only once.
    if (m_exitStatus || !started()) {
        return m_exitStatus;
    }
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        int status = 0;
        const pid_t done = ::waitpid(m_pid, &status, WNOHANG);
        if (done == m_pid) {
            m_exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return m_exitStatus;
        }
        if (done < 0 && errno != EINTR) {
            return std::nullopt;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return std::nullopt;
        }
        // waitpid has no timeout, so this polls it without blocking every 5 ms until the deadline.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void EngineProcess::kill() {
    if (started() && !m_exitStatus) {
        ::kill(m_pid, SIGKILL);
        int status = 0;
        // A blocking wait reaps the killed child so it leaves no zombie, and it is retried if a
        // signal interrupts it.
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
        m_exitStatus = -1;
    }
}

}  // namespace tessarine::pbrain
