// Game records (.psq) from other programs. Whatever readPsq accepts, writePsq writes again (when
// the game fits the largest board we write), and reading that gives the same game: the very
// same cells when the game sits around the middle, else the same game moved as a whole, and the
// same winner. Writing the game read back gives the same text again.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/move.h"
#include "fuzz_check.h"
#include "records/psq_reader.h"
#include "records/psq_writer.h"

using namespace tessarine;

namespace {

bool sameShape(const std::vector<board::Move>& a, const std::vector<board::Move>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].x - a[0].x != b[i].x - b[0].x || a[i].y - a[0].y != b[i].y - b[0].y) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const records::PsqReadResult read = records::readPsq(text);
    if (!read.game) {
        FUZZ_CHECK(!read.problem.what.empty());
        return 0;
    }
    const std::vector<board::Move>& moves = read.game->moves;
    FUZZ_CHECK(moves.size() <= static_cast<std::size_t>(records::kMaxRecordMoves));

    const records::PsqWriteResult written = records::writePsq(moves);
    if (!written.text) {
        FUZZ_CHECK(!records::placeOnPsqBoard(moves).has_value());
        return 0;
    }
    const records::PsqReadResult again = records::readPsq(*written.text);
    FUZZ_CHECK(again.game.has_value());
    FUZZ_CHECK(again.game->winner == read.game->winner);
    FUZZ_CHECK(sameShape(again.game->moves, moves));
    const std::optional<records::PsqPlacement> placement = records::placeOnPsqBoard(moves);
    FUZZ_CHECK(placement.has_value());
    if (placement->columnOfX0 == placement->board.middleColumn() &&
        placement->rowOfY0 == placement->board.middleRow()) {
        FUZZ_CHECK(again.game->moves == moves);
    }

    const records::PsqWriteResult rewritten = records::writePsq(again.game->moves);
    FUZZ_CHECK(rewritten.text == written.text);
    return 0;
}
