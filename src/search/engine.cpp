// The master's main search: iterative deepening of a principal-variation search over the moves
// the root left, with a transposition table and a quiescence of threats past the depth.

#include "search/engine.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "search/cell_threats.h"
#include "search/line_patterns.h"

namespace tessarine::search {
namespace {

constexpr int kMaxPly = 60;
// The moves searched below the root in a quiet position, best first: at most kInnerWidth, and
// fewer near the leaves, where a late move rarely changes the result.
constexpr int kInnerWidth = 16;
constexpr int kLeafWidth = 6;
constexpr int kWidthPerDepth = 3;
// Late moves of a quiet node are searched a ply shallower first (two from kDeepReduceAfter on
// at depth kDeepReduceDepth or more), and again at full depth only when they beat alpha.
constexpr int kFullDepthMoves = 3;
constexpr int kReduceFromDepth = 3;
constexpr int kDeepReduceAfter = 8;
constexpr int kDeepReduceDepth = 6;
// How many plies past the depth the search follows the defences to an open three.
constexpr int kThreatPlies = 4;
// The side to move's prospects count this much (in percent) above the opponent's: it plays
// first, so its threats come true while the opponent's get blocked. Without it the
// evaluation swings from ply to ply in favour of whoever moved last.
constexpr int kTempoPercent = 70;
// What a leaf adds for a winning combination the side to move can play, see leafScore.
constexpr int kFourThreeBonus = 4000;
constexpr int kDoubleThreeBonus = 2000;
constexpr std::uint64_t kSideKey = 0xD1B54A32D192ED03ull;
constexpr int kInfinity = std::numeric_limits<int>::max() / 2;

// Win and loss scores count plies from the root; the table keeps them counted from the node.
int toTable(int score, int ply) {
    if (score >= kWinThreshold) {
        return score + ply;
    }
    if (score <= -kWinThreshold) {
        return score - ply;
    }
    return score;
}

int fromTable(int score, int ply) {
    if (score >= kWinThreshold) {
        return score - ply;
    }
    if (score <= -kWinThreshold) {
        return score + ply;
    }
    return score;
}

}  // namespace

Engine::Engine(int tableBits) : m_table(tableBits) {
    // The shared tables are built on first use; here rather than on the clock of a move.
    LinePatterns::forRule(board::WinRule::FiveOrMore);
    LinePatterns::forRule(board::WinRule::ExactlyFive);
    CellThreats::instance();
}

std::uint64_t Engine::positionKey(int side) const {
    return side == 0 ? m_board->hash() : m_board->hash() ^ kSideKey;
}

int Engine::evaluate(int side) const {
    const std::int32_t balance =
        m_board->balance(side) + m_board->total(side) * kTempoPercent / 100;
    return std::clamp(balance, -kWinThreshold / 2, kWinThreshold / 2);
}

int Engine::leafScore(int side) const {
    const int eval = evaluate(side);
    // With no four of the opponent's to interpose, a four-three or a double three of the side
    // to move nearly always wins; the evaluation alone would see only its shapes.
    if (m_board->fourCells(1 - side) > 0) {
        return eval;
    }
    if (m_board->threatCells(side, Threat::FourThree) > 0) {
        return std::min(eval + kFourThreeBonus, kWinThreshold / 2);
    }
    if (m_board->threatCells(side, Threat::DoubleThree) > 0) {
        return std::min(eval + kDoubleThreeBonus, kWinThreshold / 2);
    }
    return eval;
}

int Engine::search(int depth, int alpha, int beta, int ply, int side) {
    if (m_time.countNode()) {
        return 0;
    }
    // The board's threat counts answer a leaf; only a node that picks moves needs the cells.
    const int otherFives = m_board->threatCells(1 - side, Threat::Five);
    if (m_board->threatCells(side, Threat::Five) > 0) {
        return kWinScore - (ply + 1);
    }
    if (otherFives >= 2) {
        return -(kWinScore - (ply + 2));
    }
    if (otherFives == 0 && m_board->threatCells(side, Threat::OpenFour) > 0) {
        return kWinScore - (ply + 3);
    }
    if (!m_board->hasEmptyCellNearStones() || ply >= kMaxPly) {
        return evaluate(side);
    }
    const bool forced = otherFives == 1;
    // A position in which the opponent has an open three is not quiet: the search goes on
    // through the defences for a few plies beyond its depth.
    const bool threatened =
        m_board->threatCells(1 - side, Threat::OpenFour) > 0 && depth > -kThreatPlies;
    if (!forced && !threatened && depth <= 0) {
        return leafScore(side);
    }
    const std::uint64_t key = positionKey(side);
    m_table.prefetch(key);
    ThreatScan& threats = m_stack.scan(ply);
    scanThreats(*m_board, side, threats);

    int ttMove = -1;
    if (const TableEntry* entry = m_table.find(key)) {
        if (entry->hasMove) {
            const int index = m_board->indexOf({entry->moveX, entry->moveY});
            if (index >= 0 && m_board->isEmpty(index)) {
                ttMove = index;
            }
        }
        if (entry->depth >= depth) {
            const int score = fromTable(entry->score, ply);
            if (entry->bound == Bound::Exact || (entry->bound == Bound::Lower && score >= beta) ||
                (entry->bound == Bound::Upper && score <= alpha)) {
                return score;
            }
        }
    }

    std::vector<int>& moves = m_stack.moves(ply);
    const int width =
        std::clamp(kLeafWidth + kWidthPerDepth * (depth - 1), kLeafWidth, kInnerWidth);
    const std::array<int, 2>& killers = m_stack.killers(ply);
    m_picker.pick(*m_board, side, ttMove, killers, threats, width, moves);
    if (moves.empty()) {
        return evaluate(side);
    }
    const int alphaIn = alpha;
    int best = -kInfinity;
    int bestMove = moves.front();
    const int nextDepth = forced ? depth : depth - 1;
    const bool quiet = !forced && !threatened && depth >= kReduceFromDepth;
    bool widened = false;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const int move = moves[i];
        const int reduction =
            quiet && i >= kFullDepthMoves ? lateMoveReduction(move, side, depth, i, killers) : 0;
        m_board->place(move, side);
        int score = -kInfinity;
        if (i == 0) {
            score = -search(nextDepth, -beta, -alpha, ply + 1, 1 - side);
        } else {
            bool fullDepth = true;
            if (reduction > 0) {
                score = -search(nextDepth - reduction, -alpha - 1, -alpha, ply + 1, 1 - side);
                fullDepth = score > alpha;
            }
            if (fullDepth && !m_time.stopped()) {
                score = -search(nextDepth, -alpha - 1, -alpha, ply + 1, 1 - side);
            }
            if (score > alpha && score < beta && !m_time.stopped()) {
                score = -search(nextDepth, -beta, -alpha, ply + 1, 1 - side);
            }
        }
        m_board->undo();
        if (m_time.stopped()) {
            return 0;
        }
        if (score > best) {
            best = score;
            bestMove = move;
        }
        alpha = std::max(alpha, score);
        if (alpha >= beta) {
            m_stack.addKiller(ply, move);
            m_picker.rewardCutoff(move, side, depth);
            break;
        }
        // Every move the width allowed loses: a defence may lie among those it left out, so
        // they are searched too before the node is given up.
        if (i + 1 == moves.size() && !widened && !forced && !threatened && best <= -kWinThreshold) {
            widened = true;
            addMovesLeftOut(side, ttMove, ply, threats, moves);
        }
    }
    store(key, best, bestMove, depth, ply, alphaIn, beta);
    return best;
}

void Engine::addMovesLeftOut(int side, int ttMove, int ply, const ThreatScan& threats,
                             std::vector<int>& moves) {
    if (moves.size() >= threats.near.size()) {
        return;
    }
    m_picker.pick(*m_board, side, ttMove, m_stack.killers(ply), threats,
                  static_cast<int>(threats.near.size()), m_leftOut);
    const std::size_t searched = moves.size();
    for (const int move : m_leftOut) {
        if (std::find(moves.begin(), moves.begin() + static_cast<std::ptrdiff_t>(searched), move) ==
            moves.begin() + static_cast<std::ptrdiff_t>(searched)) {
            moves.push_back(move);
        }
    }
}

int Engine::lateMoveReduction(int move, int side, int depth, std::size_t order,
                              const std::array<int, 2>& killers) const {
    // A move that makes or stops a four or an open three is never put off.
    if (m_board->threat(move, side) != Threat::None ||
        m_board->threat(move, 1 - side) != Threat::None || move == killers[0] ||
        move == killers[1]) {
        return 0;
    }
    return depth >= kDeepReduceDepth && order >= kDeepReduceAfter ? 2 : 1;
}

void Engine::store(std::uint64_t key, int best, int bestMove, int depth, int ply, int alphaIn,
                   int beta) {
    TableEntry entry;
    entry.key = key;
    entry.score = toTable(best, ply);
    entry.depth = static_cast<std::int8_t>(std::clamp(depth, -64, 127));
    entry.bound = best >= beta ? Bound::Lower : (best > alphaIn ? Bound::Exact : Bound::Upper);
    // The move is kept as a board cell, which the table's 16-bit fields may not hold.
    const board::Move cell = m_board->moveAt(bestMove);
    if (cell.x >= std::numeric_limits<std::int16_t>::min() &&
        cell.x <= std::numeric_limits<std::int16_t>::max() &&
        cell.y >= std::numeric_limits<std::int16_t>::min() &&
        cell.y <= std::numeric_limits<std::int16_t>::max()) {
        entry.hasMove = true;
        entry.moveX = static_cast<std::int16_t>(cell.x);
        entry.moveY = static_cast<std::int16_t>(cell.y);
    }
    m_table.store(entry);
}

int Engine::deepen(int me, std::vector<int>& moves, std::int32_t maxDepth, SearchReport& report) {
    const int other = 1 - me;
    int bestMove = moves.front();
    bool rootWidened = false;
    SearchSteadiness steadiness;
    for (std::int32_t depth = 1; depth <= maxDepth; ++depth) {
        int alpha = -kInfinity;
        int iterationBest = -1;
        int iterationScore = -kInfinity;
        for (std::size_t i = 0; i < moves.size(); ++i) {
            const int move = moves[i];
            m_board->place(move, me);
            int score;
            if (i == 0) {
                score = -search(depth - 1, -kInfinity, kInfinity, 1, other);
            } else {
                score = -search(depth - 1, -alpha - 1, -alpha, 1, other);
                if (score > alpha && !m_time.stopped()) {
                    score = -search(depth - 1, -kInfinity, -alpha, 1, other);
                }
            }
            m_board->undo();
            if (m_time.stopped()) {
                break;
            }
            if (score > iterationScore) {
                iterationScore = score;
                iterationBest = move;
            }
            alpha = std::max(alpha, score);
        }
        if (m_time.stopped()) {
            // A move of the unfinished iteration that beat the previous best on a full search
            // is better founded than the old answer.
            if (iterationBest >= 0 && iterationBest != bestMove && iterationScore > report.score) {
                bestMove = iterationBest;
                report.score = iterationScore;
            }
            break;
        }
        if (depth > 1) {
            steadiness.note(iterationBest != bestMove, report.score - iterationScore);
        }
        bestMove = iterationBest;
        report.score = iterationScore;
        report.depth = depth;
        std::stable_partition(moves.begin(), moves.end(),
                              [bestMove](int move) { return move == bestMove; });
        if (iterationScore <= -kWinThreshold && !rootWidened) {
            // Lost with every move the root's width allowed: the next iterations try them all.
            rootWidened = true;
            const std::size_t before = moves.size();
            addMovesLeftOut(me, -1, 0, m_stack.scan(0), moves);
            if (moves.size() > before && m_time.roomForAnotherIteration(steadiness.stretch())) {
                continue;
            }
        }
        if (iterationScore >= kWinThreshold || iterationScore <= -kWinThreshold ||
            !m_time.roomForAnotherIteration(steadiness.stretch())) {
            break;
        }
    }
    return bestMove;
}

SearchReport Engine::choose(const board::Board& board, board::Side side, board::WinRule rule,
                            const SearchLimits& limits) {
    m_time.start(limits.time, limits.abandon, limits.aim);
    scaleThreatBudgets(m_time.aim());
    m_stack.clearKillers();
    SearchBoard position(board, rule);
    m_board = &position;
    m_picker.reset(position.cellCount());
    const int me = board::sideIndex(side);

    SearchReport report;
    const auto finish = [&](int index) {
        report.move = position.moveAt(index);
        report.nodes = m_time.nodes();
        m_board = nullptr;
        return report;
    };
    if (const std::optional<int> answer = answerWithoutSearch(me, report)) {
        if (*answer < 0) {
            m_board = nullptr;
            return report;
        }
        return finish(*answer);
    }
    std::vector<int> moves = rootMoves(me);
    m_time.widen();
    report.move = position.moveAt(moves.front());
    if (moves.size() == 1) {
        return finish(moves.front());
    }
    const std::int32_t maxDepth = std::max<std::int32_t>(1, std::min(limits.maxDepth, 50));
    const int bestMove = deepen(me, moves, maxDepth, report);
    report.forcedWin = report.score >= kWinThreshold;
    return finish(bestMove);
}

}  // namespace tessarine::search
