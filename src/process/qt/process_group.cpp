#include "process/qt/process_group.h"

#include <signal.h>
#include <unistd.h>

namespace tessarine::engine {

ProcessGroup ProcessGroup::start(QProcess& process, QIODevice::OpenMode mode) {
    // Runs in the child between fork and exec, where only async-signal-safe calls are allowed.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start(mode);
    const auto pid = static_cast<pid_t>(process.processId());
    if (pid <= 0) {
        return {};
    }
    // The parent moves the child too, so that the group exists when start() returns, whichever
    // of the two runs first. Once the child has run its program this fails harmlessly: it had
    // moved itself before.
    ::setpgid(pid, pid);
    return ProcessGroup(pid);
}

bool ProcessGroup::running() const {
    return m_id > 0 && ::kill(-m_id, 0) == 0;
}

void ProcessGroup::signal(int signal) const {
    if (m_id > 0) {
        ::kill(-m_id, signal);
    }
}

}  // namespace tessarine::engine
