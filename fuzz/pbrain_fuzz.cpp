// What a tournament manager (or anything else on its standard input) sends pbrain-tessarine.
// The input splitter gives, for any bytes in any pieces, the lines a plain split at LF gives,
// with a line past the bound reported once as too long; the protocol session then answers each
// line. Every answer is a line a manager can read (no control bytes), and every move it answers
// is a stone of its own on the board. The computer player is a stand-in that takes the first
// empty cell, so that the run spends its time on the protocol rather than on searching.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/board.h"
#include "board/cell_value.h"
#include "board/move.h"
#include "fuzz_check.h"
#include "pbrain/brain_command.h"
#include "pbrain/brain_session.h"
#include "pbrain/input_lines.h"
#include "pbrain/manager_board.h"
#include "pieces.h"
#include "search/master_move.h"

using namespace tessarine;

namespace {

board::Move firstEmpty(const board::Board& board) {
    for (std::int32_t x = board.minX(); x <= board.maxX(); ++x) {
        for (std::int32_t y = board.minY(); y <= board.maxY(); ++y) {
            if (board.cellAt(x, y) == board::CellValue::Empty) {
                return {x, y};
            }
        }
    }
    return {};
}

std::vector<pbrain::InputLine> plainSplit(std::string_view bytes) {
    std::vector<pbrain::InputLine> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::string_view line = bytes.substr(0, end);
        if (line.size() > pbrain::kMaxInputLine) {
            lines.push_back({pbrain::InputLine::Kind::TooLong, {}});
        } else if (end != std::string_view::npos || !line.empty()) {
            lines.push_back({pbrain::InputLine::Kind::Line, std::string(line)});
        }
        if (end == std::string_view::npos) {
            break;
        }
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

bool printable(std::string_view line) {
    for (const char c : line) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            return false;
        }
    }
    return true;
}

// The cell of a move answer "x,y", if the line is one.
std::optional<pbrain::Coordinate> moveAnswer(std::string_view line) {
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos || comma == 0 || comma + 1 == line.size()) {
        return std::nullopt;
    }
    pbrain::Coordinate cell;
    std::int32_t* target = &cell.x;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (i == comma) {
            target = &cell.y;
            continue;
        }
        if (line[i] < '0' || line[i] > '9' || *target > 100000) {
            return std::nullopt;
        }
        *target = *target * 10 + (line[i] - '0');
    }
    return cell;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    pbrain::InputLines splitter(pbrain::kMaxInputLine);
    std::vector<pbrain::InputLine> lines;
    fuzz::forEachPiece(bytes, data[0], [&](std::span<const std::uint8_t> piece) {
        splitter.feed(std::string_view(reinterpret_cast<const char*>(piece.data()), piece.size()),
                      lines);
    });
    if (std::optional<pbrain::InputLine> last = splitter.finish()) {
        lines.push_back(std::move(*last));
    }
    FUZZ_CHECK(lines == plainSplit(std::string_view(reinterpret_cast<const char*>(bytes.data()),
                                                    bytes.size())));

    const pbrain::Program program =
        (data[0] & 0x80) != 0 ? pbrain::Program::Master : pbrain::Program::Standard;
    pbrain::BrainSession session(
        data[0],
        [](const board::Board& board, board::Side, ai::SkillLevel, const ai::GameProgress&,
           ai::RandomSource&, board::WinRule) { return firstEmpty(board); },
        program,
        [](const board::Board& board, board::Side, board::WinRule, pbrain::MoveTime) {
            search::SearchReport report;
            report.move = firstEmpty(board);
            return report;
        });
    for (const pbrain::InputLine& line : lines) {
        const std::string excerpt = pbrain::printableExcerpt(line.text);
        FUZZ_CHECK(excerpt.size() <= 83 && printable(excerpt));

        const pbrain::SessionReply reply = line.kind == pbrain::InputLine::Kind::TooLong
                                               ? session.refuseOverlongLine()
                                               : session.handleLine(line.text);
        for (const std::string& out : reply.lines) {
            FUZZ_CHECK(printable(out));
            if (const std::optional<pbrain::Coordinate> cell = moveAnswer(out)) {
                FUZZ_CHECK(session.board().has_value());
                FUZZ_CHECK(session.board()->stoneAt(*cell) == pbrain::Stone::Own);
            }
        }
        if (reply.endSession) {
            break;
        }
    }
    return 0;
}
