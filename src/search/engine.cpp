#include "search/engine.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace tessarine::search {
namespace {

constexpr int kMaxPly = 60;
constexpr int kVcfFrames = 64;  // VCF levels use the frames above the search's plies
// Wins by fours at the root: how many own moves and nodes. The search's leaves do without:
// looking for them there cost more depth than it found wins.
constexpr int kRootVcfMoves = 14;
constexpr std::uint64_t kRootVcfNodes = 20000;
// Wins by threes and fours, at the root only: own moves, replies tried, nodes; and the own
// moves of the search for fours made at each of its steps.
constexpr int kRootVctMoves = 7;
constexpr int kVctFourMoves = 10;
constexpr int kVctWidth = 10;
constexpr std::uint64_t kRootVctNodes = 3000;
// The moves searched at the root and below it in a quiet position, best first.
constexpr int kRootWidth = 24;
constexpr int kInnerWidth = 16;
// Move ordering counts the side's own gain at this many tenths of the opponent's loss.
constexpr int kAttackWeight = 20;
// How many plies past the depth the search follows the defences to an open three.
constexpr int kThreatPlies = 4;
// The side to move's prospects count this much (in percent) above the opponent's: it plays
// first, so its threats come true while the opponent's get blocked. Without it the
// evaluation swings from ply to ply in favour of whoever moved last.
constexpr int kTempoPercent = 70;
// A new iteration starts only within this share (in percent) of the time; later it would
// rarely finish.
constexpr int kIterationCut = 70;
constexpr std::uint64_t kSideKey = 0xD1B54A32D192ED03ull;
constexpr int kInfinity = std::numeric_limits<int>::max() / 2;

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

Engine::Engine(int tableBits) : m_table(tableBits), m_scans(128) {
    // The shared tables are built on first use; here rather than on the clock of a move.
    LinePatterns::forRule(board::WinRule::FiveOrMore);
    LinePatterns::forRule(board::WinRule::ExactlyFive);
    CellThreats::instance();
}

bool Engine::outOfTime() {
    return std::chrono::steady_clock::now() >= m_deadline;
}

Engine::Scan& Engine::frame(int level) {
    return m_scans[static_cast<std::size_t>(std::clamp(level, 0, 127))];
}

std::uint64_t Engine::positionKey(int side) const {
    return side == 0 ? m_board->hash() : m_board->hash() ^ kSideKey;
}

int Engine::evaluate(int side) const {
    const std::int32_t balance =
        m_board->balance(side) + m_board->total(side) * kTempoPercent / 100;
    return std::clamp(balance, -kWinThreshold / 2, kWinThreshold / 2);
}

void Engine::scan(int side, Scan& out) const {
    const int other = 1 - side;
    out.ownFive = -1;
    out.otherFive = -1;
    out.otherFives = 0;
    out.ownOpenFour = -1;
    out.otherOpenFour = false;
    out.ownFours.clear();
    out.otherFours.clear();
    out.near.clear();
    const CellThreats& threats = CellThreats::instance();
    for (const int index : m_board->windowCells()) {
        if (!m_board->isEmpty(index) || !m_board->isNearStones(index)) {
            continue;
        }
        out.near.push_back(index);
        const PatternSet own = m_board->patternSet(index, side);
        const PatternSet theirs = m_board->patternSet(index, other);
        if (threats.makesFour(own)) {
            const Threat threat = threats.threat(own);
            if (threat == Threat::Five) {
                out.ownFive = index;
            } else if (threat == Threat::OpenFour && out.ownOpenFour < 0) {
                out.ownOpenFour = index;
            }
            out.ownFours.push_back(index);
        }
        if (threats.makesFour(theirs)) {
            const Threat threat = threats.threat(theirs);
            if (threat == Threat::Five) {
                out.otherFive = index;
                ++out.otherFives;
            } else if (threat == Threat::OpenFour) {
                out.otherOpenFour = true;
            }
            out.otherFours.push_back(index);
        }
    }
}

int Engine::fiveCellThrough(int index, int side) const {
    for (int line = 0; line < 4; ++line) {
        const int step = m_board->offset(line);
        for (int distance = -4; distance <= 4; ++distance) {
            const int cell = index + distance * step;
            if (distance != 0 && m_board->isEmpty(cell) &&
                m_board->pattern(cell, line, side) == Pattern::Five) {
                return cell;
            }
        }
    }
    return -1;
}

int Engine::vcf(int side, int movesLeft, int* first) {
    if (m_vcfBudget == 0 || m_stop) {
        return 0;
    }
    --m_vcfBudget;
    if ((++m_nodes & 255) == 0 && outOfTime()) {
        m_stop = true;
        return 0;
    }
    Scan& threats = frame(kVcfFrames + m_vcfLevel);
    scan(side, threats);
    if (threats.ownFive >= 0) {
        *first = threats.ownFive;
        return 1;
    }
    if (threats.otherFives >= 2) {
        return 0;
    }
    if (threats.otherFives == 0 && threats.ownOpenFour >= 0) {
        *first = threats.ownOpenFour;
        return 2;
    }
    if (movesLeft <= 1) {
        return 0;
    }
    std::vector<int>& fours = m_moveLists[static_cast<std::size_t>(64 + std::min(m_vcfLevel, 63))];
    fours.clear();
    if (threats.otherFives == 1) {
        // Only the block can be played, and it must itself be a four.
        if (std::find(threats.ownFours.begin(), threats.ownFours.end(), threats.otherFive) ==
            threats.ownFours.end()) {
            return 0;
        }
        fours.push_back(threats.otherFive);
    } else {
        fours = threats.ownFours;
        std::stable_sort(fours.begin(), fours.end(), [this, side](int a, int b) {
            return m_board->worth(a, side) > m_board->worth(b, side);
        });
    }
    const int other = 1 - side;
    for (const int move : fours) {
        m_board->place(move, side);
        const int reply = fiveCellThrough(move, side);
        int length = 0;
        if (reply >= 0) {
            m_board->place(reply, other);
            ++m_vcfLevel;
            int next = -1;
            length = vcf(side, movesLeft - 1, &next);
            --m_vcfLevel;
            m_board->undo();
        }
        m_board->undo();
        if (length > 0) {
            *first = move;
            return length + 1;
        }
        if (m_vcfBudget == 0 || m_stop) {
            break;
        }
    }
    return 0;
}

bool Engine::vct(int side, int movesLeft, int* first) {
    if (m_vctBudget == 0 || m_stop) {
        return false;
    }
    --m_vctBudget;
    if ((++m_nodes & 255) == 0 && outOfTime()) {
        m_stop = true;
        return false;
    }
    {
        // Fours alone first: cheaper, and a win by fours needs no defence to be checked.
        m_vcfBudget = std::min<std::uint64_t>(200, m_vctBudget);
        const std::uint64_t granted = m_vcfBudget;
        int vcfFirst = -1;
        const bool won = vcf(side, kVctFourMoves, &vcfFirst) > 0;
        m_vctBudget -= granted - m_vcfBudget;
        if (won) {
            *first = vcfFirst;
            return true;
        }
    }
    if (movesLeft <= 1) {
        return false;
    }
    const int other = 1 - side;
    Scan& threats = frame(kVcfFrames + m_vcfLevel);
    scan(side, threats);
    if (threats.otherFives > 0) {
        return false;  // a block that is no four: the defender gains the move
    }
    const CellThreats& table = CellThreats::instance();
    std::vector<int>& attacks =
        m_moveLists[static_cast<std::size_t>(64 + std::min(m_vcfLevel, 63))];
    attacks.clear();
    for (const int index : threats.near) {
        const PatternSet set = m_board->patternSet(index, side);
        if (table.makesOpenThree(set) || table.makesFour(set)) {
            attacks.push_back(index);
        }
    }
    std::stable_sort(attacks.begin(), attacks.end(), [this, side](int a, int b) {
        return m_board->worth(a, side) > m_board->worth(b, side);
    });
    if (attacks.size() > static_cast<std::size_t>(kVctWidth)) {
        attacks.resize(static_cast<std::size_t>(kVctWidth));
    }
    const std::vector<int> tries = attacks;  // the list is reused deeper down
    std::vector<int> defences;
    for (const int move : tries) {
        m_board->place(move, side);
        defences.clear();
        const int five = fiveCellThrough(move, side);
        if (five >= 0) {
            defences.push_back(five);
        } else {
            for (const int index : m_board->windowCells()) {
                if (!m_board->isEmpty(index) || !m_board->isNearStones(index)) {
                    continue;
                }
                if (table.makesFour(m_board->patternSet(index, side)) ||
                    table.makesFour(m_board->patternSet(index, other))) {
                    defences.push_back(index);
                }
            }
        }
        bool refuted = defences.empty();
        for (const int reply : defences) {
            m_board->place(reply, other);
            ++m_vcfLevel;
            int next = -1;
            const bool wins = vct(side, movesLeft - 1, &next);
            --m_vcfLevel;
            m_board->undo();
            if (!wins) {
                refuted = true;
                break;
            }
        }
        m_board->undo();
        if (!refuted) {
            *first = move;
            return true;
        }
        if (m_vctBudget == 0 || m_stop) {
            break;
        }
    }
    return false;
}

void Engine::selectMoves(int side, int ply, int ttMove, const Scan& threats, int limit,
                         std::vector<int>& out) {
    const int other = 1 - side;
    out.clear();
    m_scored.clear();
    const auto consider = [&](int index) {
        // Attack first: see kAttackWeight.
        std::int32_t score =
            m_board->worth(index, side) * kAttackWeight / 10 + m_board->worth(index, other);
        score += m_history[static_cast<std::size_t>(index)][static_cast<std::size_t>(side)] / 16;
        if (index == ttMove) {
            score = kInfinity;
        } else if (ply < 128 && (index == m_killers[static_cast<std::size_t>(ply)][0] ||
                                 index == m_killers[static_cast<std::size_t>(ply)][1])) {
            score += 300;
        }
        m_scored.emplace_back(score, index);
    };
    if (threats.otherFives == 1) {
        out.push_back(threats.otherFive);
        return;
    }
    if (threats.otherOpenFour) {
        // The opponent threatens an open four: block it, or answer with fours of our own.
        for (const int index : threats.otherFours) {
            consider(index);
        }
        for (const int index : threats.ownFours) {
            if (std::find(threats.otherFours.begin(), threats.otherFours.end(), index) ==
                threats.otherFours.end()) {
                consider(index);
            }
        }
        limit = static_cast<int>(m_scored.size());
    } else {
        for (const int index : threats.near) {
            consider(index);
        }
    }
    std::stable_sort(m_scored.begin(), m_scored.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    const std::size_t count = std::min(m_scored.size(), static_cast<std::size_t>(limit));
    for (std::size_t i = 0; i < count; ++i) {
        out.push_back(m_scored[i].second);
    }
}

int Engine::search(int depth, int alpha, int beta, int ply, int side) {
    if ((++m_nodes & 255) == 0 && outOfTime()) {
        m_stop = true;
    }
    if (m_stop) {
        return 0;
    }
    Scan& threats = frame(ply);
    scan(side, threats);
    if (threats.ownFive >= 0) {
        return kWinScore - (ply + 1);
    }
    if (threats.otherFives >= 2) {
        return -(kWinScore - (ply + 2));
    }
    if (threats.otherFives == 0 && threats.ownOpenFour >= 0) {
        return kWinScore - (ply + 3);
    }
    if (threats.near.empty() || ply >= kMaxPly) {
        return evaluate(side);
    }
    const bool forced = threats.otherFives == 1;
    // A position in which the opponent has an open three is not quiet: the search goes on
    // through the defences for a few plies beyond its depth.
    const bool threatened = threats.otherOpenFour && depth > -kThreatPlies;
    if (!forced && !threatened && depth <= 0) {
        return evaluate(side);
    }

    const std::uint64_t key = positionKey(side);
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

    std::vector<int>& moves = m_moveLists[static_cast<std::size_t>(ply)];
    selectMoves(side, ply, ttMove, threats, kInnerWidth, moves);
    if (moves.empty()) {
        return evaluate(side);
    }
    const int alphaIn = alpha;
    int best = -kInfinity;
    int bestMove = moves.front();
    const int nextDepth = forced ? depth : depth - 1;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const int move = moves[i];
        m_board->place(move, side);
        int score;
        if (i == 0) {
            score = -search(nextDepth, -beta, -alpha, ply + 1, 1 - side);
        } else {
            score = -search(nextDepth, -alpha - 1, -alpha, ply + 1, 1 - side);
            if (score > alpha && score < beta && !m_stop) {
                score = -search(nextDepth, -beta, -alpha, ply + 1, 1 - side);
            }
        }
        m_board->undo();
        if (m_stop) {
            return 0;
        }
        if (score > best) {
            best = score;
            bestMove = move;
        }
        if (score > alpha) {
            alpha = score;
        }
        if (alpha >= beta) {
            auto& killers = m_killers[static_cast<std::size_t>(ply)];
            if (killers[0] != move) {
                killers[1] = killers[0];
                killers[0] = move;
            }
            m_history[static_cast<std::size_t>(move)][static_cast<std::size_t>(side)] +=
                depth * depth;
            break;
        }
    }
    TableEntry entry;
    entry.key = key;
    entry.score = toTable(best, ply);
    entry.depth = static_cast<std::int8_t>(std::clamp(depth, -64, 127));
    entry.bound = best >= beta ? Bound::Lower : (best > alphaIn ? Bound::Exact : Bound::Upper);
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
    return best;
}

SearchReport Engine::choose(const board::Board& board, board::Side side, board::WinRule rule,
                            const SearchLimits& limits) {
    const auto start = std::chrono::steady_clock::now();
    // Bounded so that the deadline cannot overflow the clock; a day is no limit in practice.
    const std::chrono::milliseconds time =
        std::clamp(limits.time, std::chrono::milliseconds(0), std::chrono::milliseconds(86400000));
    m_deadline = start + time;
    m_stop = false;
    m_nodes = 0;
    m_vcfLevel = 0;
    m_killers = {};
    SearchBoard position(board, rule);
    m_board = &position;
    m_history.assign(static_cast<std::size_t>(position.cellCount()), {0, 0});
    const int me = board::sideIndex(side);
    const int other = 1 - me;

    SearchReport report;
    const auto finish = [&](int index) {
        report.move = position.moveAt(index);
        report.nodes = m_nodes;
        m_board = nullptr;
        return report;
    };

    Scan& threats = frame(0);
    scan(me, threats);
    if (threats.near.empty()) {
        // Nothing to react to: the centre, or the empty cell nearest to it.
        int bestCell = -1;
        std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
        for (const int index : position.windowCells()) {
            if (!position.isEmpty(index)) {
                continue;
            }
            const board::Move cell = position.moveAt(index);
            const std::int64_t distance =
                std::int64_t{cell.x} * cell.x + std::int64_t{cell.y} * cell.y;
            if (distance < bestDistance) {
                bestDistance = distance;
                bestCell = index;
            }
        }
        if (bestCell < 0) {
            m_board = nullptr;
            return report;
        }
        return finish(bestCell);
    }
    if (threats.ownFive >= 0) {
        report.score = kWinScore - 1;
        report.forcedWin = true;
        return finish(threats.ownFive);
    }
    if (threats.otherFives > 0) {
        if (threats.otherFives >= 2) {
            report.score = -(kWinScore - 2);
        }
        return finish(threats.otherFive);
    }
    if (threats.ownOpenFour >= 0) {
        report.score = kWinScore - 3;
        report.forcedWin = true;
        return finish(threats.ownOpenFour);
    }
    {
        m_vcfBudget = kRootVcfNodes;
        int first = -1;
        if (const int length = vcf(me, kRootVcfMoves, &first); length > 0 && first >= 0) {
            report.score = kWinScore - (2 * length - 1);
            report.forcedWin = true;
            return finish(first);
        }
    }

    // The searches for wins by threats may take a quarter of the time; the rest is the
    // main search's.
    m_deadline = start + time / 4;
    {
        m_vctBudget = kRootVctNodes;
        int first = -1;
        if (vct(me, kRootVctMoves, &first) && first >= 0 && !m_stop) {
            report.score = kWinThreshold;
            report.forcedWin = true;
            return finish(first);
        }
    }

    std::vector<int> rootMoves;
    scan(me, threats);
    selectMoves(me, 0, -1, threats, kRootWidth, rootMoves);
    // When the opponent has a win by fours, keep only the moves that stop it.
    {
        m_vcfBudget = kRootVcfNodes;
        int first = -1;
        if (vcf(other, kRootVcfMoves, &first) > 0 && !m_stop) {
            std::vector<int> candidates = threats.near;
            std::vector<int> saving;
            for (const int move : candidates) {
                position.place(move, me);
                m_vcfBudget = kRootVcfNodes / 8;
                int reply = -1;
                const bool stillLost = vcf(other, kRootVcfMoves, &reply) > 0;
                position.undo();
                if (!stillLost) {
                    saving.push_back(move);
                }
                if (m_stop) {
                    break;
                }
            }
            if (!saving.empty() && !m_stop) {
                std::stable_sort(saving.begin(), saving.end(), [&](int a, int b) {
                    return position.worth(a, me) + position.worth(a, other) >
                           position.worth(b, me) + position.worth(b, other);
                });
                if (saving.size() > static_cast<std::size_t>(kRootWidth)) {
                    saving.resize(static_cast<std::size_t>(kRootWidth));
                }
                rootMoves = saving;
            }
        }
    }
    // Likewise for a win by threes and fours, checked on the moves worth searching.
    if (rootMoves.size() > 1 && !m_stop) {
        m_vctBudget = kRootVctNodes;
        int first = -1;
        if (vct(other, kRootVctMoves, &first) && !m_stop) {
            std::vector<int> candidates = rootMoves;
            if (first >= 0 &&
                std::find(candidates.begin(), candidates.end(), first) == candidates.end()) {
                candidates.push_back(first);
            }
            std::vector<int> saving;
            for (const int move : candidates) {
                position.place(move, me);
                m_vctBudget = kRootVctNodes / 10;
                int reply = -1;
                const bool stillLost = vct(other, kRootVctMoves, &reply);
                position.undo();
                if (m_stop) {
                    break;
                }
                if (!stillLost) {
                    saving.push_back(move);
                }
            }
            if (!saving.empty() && !m_stop) {
                rootMoves = saving;
            }
        }
    }
    if (rootMoves.empty()) {
        rootMoves = threats.near;
    }
    m_deadline = start + time;
    m_stop = false;
    int bestMove = rootMoves.front();
    report.move = position.moveAt(bestMove);
    if (rootMoves.size() == 1) {
        return finish(bestMove);
    }

    const std::int32_t maxDepth = std::max<std::int32_t>(1, std::min(limits.maxDepth, 50));
    for (std::int32_t depth = 1; depth <= maxDepth; ++depth) {
        int alpha = -kInfinity;
        int iterationBest = -1;
        int iterationScore = -kInfinity;
        for (std::size_t i = 0; i < rootMoves.size(); ++i) {
            const int move = rootMoves[i];
            position.place(move, me);
            int score;
            if (i == 0) {
                score = -search(depth - 1, -kInfinity, kInfinity, 1, other);
            } else {
                score = -search(depth - 1, -alpha - 1, -alpha, 1, other);
                if (score > alpha && !m_stop) {
                    score = -search(depth - 1, -kInfinity, -alpha, 1, other);
                }
            }
            position.undo();
            if (m_stop) {
                break;
            }
            if (score > iterationScore) {
                iterationScore = score;
                iterationBest = move;
            }
            alpha = std::max(alpha, score);
        }
        if (m_stop) {
            // A move of the unfinished iteration that beat the previous best on a full search
            // is better founded than the old answer.
            if (iterationBest >= 0 && iterationBest != bestMove && iterationScore > report.score) {
                bestMove = iterationBest;
                report.score = iterationScore;
            }
            break;
        }
        bestMove = iterationBest;
        report.score = iterationScore;
        report.depth = depth;
        std::stable_partition(rootMoves.begin(), rootMoves.end(),
                              [bestMove](int move) { return move == bestMove; });
        if (iterationScore >= kWinThreshold || iterationScore <= -kWinThreshold) {
            break;
        }
        // An iteration takes longer than all before it together; one that cannot finish is
        // not started.
        const auto elapsed = std::chrono::steady_clock::now() - start;
        if (elapsed * 100 > time * kIterationCut) {
            break;
        }
    }
    report.forcedWin = report.score >= kWinThreshold;
    return finish(bestMove);
}

}  // namespace tessarine::search
