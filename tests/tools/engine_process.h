#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace tessarine::pbrain {

// A child process the tests talk to through two pipes, its standard input and output, the way a
// tournament manager talks to an engine. Every wait is bounded; a child still running when the
// object goes is killed.
class EngineProcess {
public:
    explicit EngineProcess(const std::string& program);
    ~EngineProcess();
    EngineProcess(const EngineProcess&) = delete;
    EngineProcess& operator=(const EngineProcess&) = delete;

    bool started() const { return m_pid > 0; }

    // Writes the line and `ending`; false when the child no longer reads.
    bool send(std::string_view line, std::string_view ending = "\n");
    // Closes the child's standard input, as a manager that goes away would.
    void closeInput();

    // The next line the child wrote, without its line ending; nothing when no line came within
    // `timeout` or the child closed its output.
    std::optional<std::string> readLine(std::chrono::milliseconds timeout);

    // The child's exit status once it has exited, or nothing if it is still running after
    // `timeout`; -1 for a child ended by a signal.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);

private:
    void kill();

    pid_t m_pid = -1;
    int m_toChild = -1;
    int m_fromChild = -1;
    std::string m_pending;  // bytes read past the last whole line
    std::optional<int> m_exitStatus;
};

}  // namespace tessarine::pbrain
