#pragma once

#include <QProcess>
#include <QString>
#include <functional>
#include <memory>

#include "engine/engine_channel.h"
#include "engine/line_reader.h"
#include "process/qt/process_group.h"

namespace tessarine::engine {

// An engine as a child process: its standard input and output are the protocol's lines. The
// program is started by its path with no shell and no arguments, as the leader of a process
// group of its own, which ends with the channel: nothing the engine started outlives it. Output is
// read as it arrives, on the window thread, through a LineReader, so no more than one line's bound
// is ever held; standard error is discarded. Nothing here waits for the process.
class ProcessChannel : public EngineChannel {
public:
    ProcessChannel(const QString& program, std::function<void(const EngineLine&)> lineArrived,
                   std::function<void()> ended);
    // A process still running is told nothing more; it is left a moment to end after END, then
    // its group is ended beside the event loop.
    ~ProcessChannel() override;

    ProcessChannel(const ProcessChannel&) = delete;
    ProcessChannel& operator=(const ProcessChannel&) = delete;

    void writeLine(std::string_view line) override;
    void stop() override;

private:
    void readOutput();
    // Ends what is left of the group once its leader has gone.
    void sweepGroup();

    std::unique_ptr<QProcess> m_process;
    LineReader m_reader;
    std::function<void(const EngineLine&)> m_lineArrived;
    std::function<void()> m_ended;
    ProcessGroup m_group;
    bool m_endTold = false;
    bool m_swept = false;
};

}  // namespace tessarine::engine
