// What an engine process writes back. The line reader splits any bytes, in any pieces, into the
// lines a plain split at LF gives (a CR before the LF dropped, a line past the bound cut and
// marked), and every line is then read as a reply and as an ABOUT answer within their bounds.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine_reply.h"
#include "engine/line_reader.h"
#include "fuzz_check.h"
#include "pieces.h"

using namespace tessarine;

namespace {

std::vector<engine::EngineLine> plainSplit(std::string_view bytes) {
    std::vector<engine::EngineLine> lines;
    std::size_t end = bytes.find('\n');
    while (end != std::string_view::npos) {
        const std::string_view whole = bytes.substr(0, end);
        engine::EngineLine line{std::string(whole.substr(0, engine::LineReader::kMaxLine)),
                                whole.size() > engine::LineReader::kMaxLine};
        if (!line.text.empty() && line.text.back() == '\r') {
            line.text.pop_back();
        }
        lines.push_back(std::move(line));
        bytes.remove_prefix(end + 1);
        end = bytes.find('\n');
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    engine::LineReader reader;
    std::vector<engine::EngineLine> lines;
    fuzz::forEachPiece(bytes, data[0], [&](std::span<const std::uint8_t> piece) {
        const auto some = reader.feed(
            std::string_view(reinterpret_cast<const char*>(piece.data()), piece.size()));
        lines.insert(lines.end(), some.begin(), some.end());
    });
    FUZZ_CHECK(lines == plainSplit(std::string_view(reinterpret_cast<const char*>(bytes.data()),
                                                    bytes.size())));

    for (const engine::EngineLine& line : lines) {
        const engine::EngineReply reply = engine::parseReply(line.text);
        FUZZ_CHECK(reply.text.size() <= line.text.size());
        if (const std::optional<std::string> name = engine::aboutName(line.text)) {
            FUZZ_CHECK(name->size() <= engine::kMaxNameLength);
        }
    }
    return 0;
}
