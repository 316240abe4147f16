// pbrain-tessarine: the computer player behind the engine protocol that tournament managers
// speak. Commands arrive line by line on standard input; every reply is flushed at once, since
// the manager waits for it.

#include <chrono>
#include <cstdint>
#include <iostream>
#include <string>

#include "pbrain/brain_session.h"

int main() {
    // Nanoseconds rather than seconds, so engines started together still play different games.
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    tessarine::pbrain::BrainSession session(static_cast<std::uint32_t>(ticks));

    std::string line;
    while (std::getline(std::cin, line)) {
        const tessarine::pbrain::SessionReply reply = session.handleLine(line);
        for (const std::string& out : reply.lines) {
            std::cout << out << '\n';
        }
        std::cout.flush();
        if (reply.endSession) {
            return 0;
        }
    }
    return 0;
}
