#pragma once

#include <sys/types.h>

#include <QProcess>

namespace tessarine::engine {

// A child process and everything it starts, as one process group that the child leads. An
// engine may fork helpers and exit, or be killed while they think; ending its group ends them
// too, whatever became of the engine, and nothing of it is left in the game's own group.
class ProcessGroup {
public:
    ProcessGroup() = default;

    // Starts `process` (program and arguments already set) as the leader of a group of its own.
    // The group is empty when the program did not start.
    static ProcessGroup start(QProcess& process, QIODevice::OpenMode mode);

    pid_t id() const { return m_id; }
    // Whether any process of the group is left, a zombie not yet reaped included.
    bool running() const;
    // Sends `signal` to every process of the group; nothing when the group is empty.
    void signal(int signal) const;

private:
    explicit ProcessGroup(pid_t id) : m_id(id) {}

    pid_t m_id = 0;
};

}  // namespace tessarine::engine
