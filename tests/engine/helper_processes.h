#pragma once

// The helper processes the fork modes of the fake engine start, found by the file they write
// their ids to (the fake engine's FAKE_ENGINE_HELPERS).

#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <QByteArray>
#include <QtGlobal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tessarine::engine {

// Whether a process has ended. A zombie counts as ended: a helper whose engine is gone is
// reparented, and whoever adopted it may reap it late, or on some systems never.
inline bool processGone(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text)) {
        return true;
    }
    const auto name = text.rfind(')');
    return name == std::string::npos || name + 2 >= text.size() || text[name + 2] == 'Z';
}

// Names a fresh file for the helpers of the engines started from now on, and kills whatever
// helper is still running when it goes, so that a failing test leaves nothing behind.
class HelperProcesses {
public:
    HelperProcesses() {
        std::filesystem::remove(m_file);
        qputenv("FAKE_ENGINE_HELPERS", QByteArray::fromStdString(m_file.string()));
    }
    ~HelperProcesses() {
        for (const pid_t pid : started()) {
            if (!processGone(pid)) {
                ::kill(pid, SIGKILL);
            }
        }
        std::filesystem::remove(m_file);
    }
    HelperProcesses(const HelperProcesses&) = delete;
    HelperProcesses& operator=(const HelperProcesses&) = delete;

    // The helpers whose ids have been written whole so far.
    std::vector<pid_t> started() const {
        std::vector<pid_t> pids;
        std::ifstream in(m_file);
        std::string line;
        while (std::getline(in, line) && !in.eof()) {
            pids.push_back(static_cast<pid_t>(std::stol(line)));
        }
        return pids;
    }

private:
    std::filesystem::path m_file =
        std::filesystem::temp_directory_path() /
        ("tessarine-engine-helpers-" + std::to_string(::getpid()) + ".txt");
};

}  // namespace tessarine::engine
