#include "search/master_move.h"

#include "search/engine.h"

namespace tessarine::search {

SearchReport chooseMasterMove(const board::Board& board, board::Side side, board::WinRule rule,
                              const SearchLimits& limits) {
    // A table of 2^18 entries: a few megabytes, enough for one move's search.
    Engine engine(18);
    return engine.choose(board, side, rule, limits);
}

}  // namespace tessarine::search
