// pbrain-tessarine: the computer player behind the engine protocol that tournament managers
// speak. Commands arrive line by line on standard input; every reply is flushed at once, since
// the manager waits for it.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "pbrain/brain_session.h"
#include "pbrain/input_lines.h"

namespace {

// Reads up to `capacity` bytes, stopping after a LF: the manager waits for our answer to a line
// before it sends the next, so we must not wait for more than that line. 0 at the end of input.
std::size_t readChunk(std::FILE* in, char* buffer, std::size_t capacity) {
    std::size_t count = 0;
    while (count < capacity) {
        const int c = std::getc(in);
        if (c == EOF) {
            break;
        }
        buffer[count++] = static_cast<char>(c);
        if (c == '\n') {
            break;
        }
    }
    return count;
}

// Answers one unit of input; false once the session has ended.
bool answer(tessarine::pbrain::BrainSession& session, const tessarine::pbrain::InputLine& input) {
    const tessarine::pbrain::SessionReply reply =
        input.kind == tessarine::pbrain::InputLine::Kind::TooLong ? session.refuseOverlongLine()
                                                                  : session.handleLine(input.text);
    for (const std::string& out : reply.lines) {
        std::cout << out << '\n';
    }
    std::cout.flush();
    return !reply.endSession;
}

}  // namespace

// The same source builds pbrain-tessarine and, with TESSARINE_PBRAIN_MASTER defined,
// pbrain-tessarine-master.
#ifdef TESSARINE_PBRAIN_MASTER
constexpr tessarine::pbrain::Program kProgram = tessarine::pbrain::Program::Master;
#else
constexpr tessarine::pbrain::Program kProgram = tessarine::pbrain::Program::Standard;
#endif

int main() {
    // Nanoseconds rather than seconds, so engines started together still play different games.
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    tessarine::pbrain::BrainSession session(static_cast<std::uint32_t>(ticks),
                                            tessarine::ai::chooseComputerMove, kProgram);
    tessarine::pbrain::InputLines lines(tessarine::pbrain::kMaxInputLine);

    char buffer[1024];
    std::vector<tessarine::pbrain::InputLine> ready;
    while (const std::size_t count = readChunk(stdin, buffer, sizeof buffer)) {
        ready.clear();
        lines.feed(std::string_view(buffer, count), ready);
        for (const tessarine::pbrain::InputLine& input : ready) {
            if (!answer(session, input)) {
                return 0;
            }
        }
    }
    if (const std::optional<tessarine::pbrain::InputLine> last = lines.finish()) {
        answer(session, *last);
    }
    return 0;
}
