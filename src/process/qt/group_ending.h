#pragma once

#include <QProcess>
#include <memory>

#include "process/qt/process_group.h"

namespace tessarine::engine {

// Ends a process group the game no longer talks to, beside the event loop: its leader (null
// when it has ended already) is left `graceMs` to end by itself, as it was told to; then, or as
// soon as the leader has ended, whatever is left of the group is sent SIGTERM and, a moment
// later, SIGKILL. The application keeps the group meanwhile. Should the program end first, the
// group is killed at once and the leader reaped, the one short wait, as the program ends.
void endProcessGroup(std::unique_ptr<QProcess> leader, ProcessGroup group, int graceMs);

}  // namespace tessarine::engine
