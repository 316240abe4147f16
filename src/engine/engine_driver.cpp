#include "engine/engine_driver.h"

#include <algorithm>
#include <utility>

#include "board/cell_value.h"
#include "engine/engine_reply.h"
#include "vocabulary/shown_text.h"

namespace tessarine::engine {

namespace {

// Unsigned tick counters wrap; a deadline has passed when the difference is positive as a
// signed number.
bool passed(std::uint32_t now, std::uint32_t deadline) {
    return static_cast<std::int32_t>(now - deadline) > 0;
}

std::size_t commonPrefix(const std::vector<board::Move>& a, const std::vector<board::Move>& b) {
    const std::size_t n = std::min(a.size(), b.size());
    std::size_t i = 0;
    while (i < n && a[i] == b[i]) {
        ++i;
    }
    return i;
}

std::string quoted(std::string_view line) {
    constexpr std::size_t kShown = 60;
    std::string text = "\"" + std::string(line.substr(0, kShown));
    return text + (line.size() > kShown ? "...\"" : "\"");
}

// Why the engine is given up, in the player's language: made when it fails, once the front end
// has installed its translator.
std::string failureText(const char* english, std::initializer_list<std::string> values = {}) {
    return fillText(shownText(english), values);
}

// The same with the engine's line, quoted, in the only place.
std::string quoting(const char* english, std::string_view said) {
    return failureText(english, {quoted(said)});
}

// RESTART and TAKEBACK are answered with OK or an error, nothing else.
std::string strangeAnswerTo(bool restart, std::string_view said) {
    return quoting(restart ? SHOWN_TEXT("Tessarine", "it answered RESTART with %1")
                           : SHOWN_TEXT("Tessarine", "it answered TAKEBACK with %1"),
                   said);
}

}  // namespace

EngineDriver::EngineDriver(EngineChannel& channel, EngineTimes times, Events events)
    : m_channel(channel), m_times(times), m_events(std::move(events)) {}

bool EngineDriver::waiting() const {
    switch (m_phase) {
        case Phase::Starting:
        case Phase::AwaitingOk:
        case Phase::AwaitingAbout:
        case Phase::Thinking:
            return true;
        default:
            return false;
    }
}

void EngineDriver::request(EngineRequest request, std::uint32_t now) {
    if (m_phase == Phase::Failed || m_phase == Phase::Closed) {
        return;
    }
    m_pending = std::move(request);
    pump(now);
}

void EngineDriver::close() {
    if (m_phase != Phase::Failed && m_phase != Phase::Closed) {
        send("END");
        m_phase = Phase::Closed;
    }
}

// Sends what brings the engine's board to the pending position and asks for its move, once the
// engine is free.
void EngineDriver::pump(std::uint32_t now) {
    if ((m_phase != Phase::Ready && m_phase != Phase::Fresh) || !m_pending) {
        return;
    }
    const std::vector<board::Move>& moves = m_pending->moves;
    if (m_board.size == 0 || !m_board.holds(moves)) {
        startBoard(moves, now);
        return;
    }
    if (moves.empty()) {
        if (m_known.empty()) {
            think(now);
        } else if (m_restartTaken) {
            send("RESTART");
            m_okFor = OkFor::Restart;
            await(Phase::AwaitingOk, kReplyAllowanceMs, now);
        } else {
            startBoard(moves, now);
        }
        return;
    }
    // The engine is to answer the last move: its board must hold the moves before it.
    const std::size_t before = moves.size() - 1;
    const std::size_t common = commonPrefix(m_known, moves);
    if (common >= before && m_known.size() > before && m_takebackTaken &&
        m_known.size() - before <= kMaxTakebacks) {
        const auto cell = m_board.toEngine(m_known.back());
        send("TAKEBACK " + cellText(*cell));
        m_okFor = OkFor::Takeback;
        await(Phase::AwaitingOk, kReplyAllowanceMs, now);
        return;
    }
    think(now);
}

void EngineDriver::startBoard(const std::vector<board::Move>& moves, std::uint32_t now) {
    const std::int32_t extent = extentOf(moves);
    if (extent > m_largestSize) {
        const std::string largest = std::to_string(m_largestSize);
        fail(failureText(SHOWN_TEXT("Tessarine",
                                    "the game has grown past the largest board "
                                    "it plays on (%1 by %1)"),
                         {largest}));
        return;
    }
    const std::int32_t size =
        std::min(std::max(kPreferredSize, extent + 2 * kSpare), m_largestSize);
    m_startMoves = moves;
    m_proposed = boardAround(moves, size);
    m_board = {};
    m_known.clear();
    send("START " + std::to_string(size));
    await(Phase::Starting, kStartAllowanceMs, now);
}

void EngineDriver::startTaken(std::uint32_t now) {
    m_board = m_proposed;
    send("INFO timeout_turn " + std::to_string(m_times.turnMs));
    send("INFO timeout_match " + std::to_string(m_times.matchMs));
    send("INFO rule 0");
    if (!m_askedAbout) {
        m_askedAbout = true;
        send("ABOUT");
        await(Phase::AwaitingAbout, kReplyAllowanceMs, now);
        return;
    }
    m_phase = Phase::Ready;
    pump(now);
}

// An engine that refuses a size is asked for a smaller one, as long as the game still fits.
void EngineDriver::startRefused(const std::string& reason, std::uint32_t now) {
    const std::int32_t refused = m_proposed.size;
    m_largestSize = std::min(m_largestSize, refused - 1);
    const std::int32_t extent = extentOf(m_startMoves);
    std::int32_t next = refused > kPreferredSize ? std::max(kPreferredSize, extent) : refused - 1;
    next = std::min(next, refused - 1);
    if (next < std::max(extent, kSmallestSize)) {
        fail(failureText(
            SHOWN_TEXT("Tessarine", "it takes no board large enough for this game (START %1: %2)"),
            {std::to_string(refused), quoted(reason)}));
        return;
    }
    m_proposed = boardAround(m_startMoves, next);
    send("START " + std::to_string(next));
    await(Phase::Starting, kStartAllowanceMs, now);
}

void EngineDriver::think(std::uint32_t now) {
    m_thinking = std::move(m_pending);
    m_pending.reset();
    const std::vector<board::Move>& moves = m_thinking->moves;
    if (moves.size() <= 1) {
        m_spentMs = 0;  // a new game for this engine
    }
    std::uint32_t allowance = m_times.turnMs;
    if (m_times.matchMs > 0) {
        const std::uint32_t left = m_times.matchMs > m_spentMs ? m_times.matchMs - m_spentMs : 0;
        send("INFO time_left " + std::to_string(left));
        allowance = std::min(allowance, left);
    }
    const std::size_t common = commonPrefix(m_known, moves);
    if (moves.empty()) {
        send("BEGIN");
    } else if (common == m_known.size() && common + 1 == moves.size()) {
        send("TURN " + cellText(*m_board.toEngine(moves.back())));
    } else {
        sendBoard(moves);
    }
    m_known = moves;
    m_thinkingSince = now;
    await(Phase::Thinking, allowance, now, kAnswerMarginMs + allowance / 10);
}

void EngineDriver::sendBoard(const std::vector<board::Move>& moves) {
    const board::Side mover = board::sideAtPly(static_cast<int>(moves.size()));
    send("BOARD");
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const bool own = board::sideAtPly(static_cast<int>(i)) == mover;
        send(cellText(*m_board.toEngine(moves[i])) + (own ? ",1" : ",2"));
    }
    send("DONE");
}

void EngineDriver::await(Phase phase, std::uint32_t allowance, std::uint32_t now,
                         std::uint32_t margin) {
    m_phase = phase;
    m_allowance = allowance;
    m_deadline = now + allowance + margin;
}

void EngineDriver::lineArrived(const EngineLine& line, std::uint32_t now) {
    if (m_phase == Phase::Failed || m_phase == Phase::Closed) {
        return;
    }
    const EngineReply reply = parseReply(line.text);
    switch (reply.kind) {
        case ReplyKind::Message:
        case ReplyKind::Debug:
            m_events.logged(line.text);
            return;
        case ReplyKind::Unknown:
            m_events.logged(line.text);
            // An engine that does not know ABOUT, RESTART or TAKEBACK says so; it is then
            // brought in step another way.
            if (m_phase != Phase::AwaitingOk && m_phase != Phase::AwaitingAbout) {
                return;
            }
            break;
        default:
            break;
    }
    if (line.truncated) {
        if (waiting()) {
            fail(failureText(SHOWN_TEXT("Tessarine", "it wrote a line longer than %1 characters"),
                             {std::to_string(LineReader::kMaxLine)}));
        }
        return;
    }

    switch (m_phase) {
        case Phase::Starting:
            if (reply.kind == ReplyKind::Ok) {
                startTaken(now);
            } else if (reply.kind == ReplyKind::Error) {
                startRefused(reply.text, now);
            } else {
                fail(quoting(SHOWN_TEXT("Tessarine", "it answered START with %1"), line.text));
            }
            return;
        case Phase::AwaitingOk:
            if (reply.kind == ReplyKind::Ok) {
                if (m_okFor == OkFor::Restart) {
                    m_known.clear();
                } else {
                    m_known.pop_back();
                }
            } else if (reply.kind == ReplyKind::Error || reply.kind == ReplyKind::Unknown) {
                (m_okFor == OkFor::Restart ? m_restartTaken : m_takebackTaken) = false;
            } else {
                fail(strangeAnswerTo(m_okFor == OkFor::Restart, line.text));
                return;
            }
            m_phase = Phase::Ready;
            pump(now);
            return;
        case Phase::AwaitingAbout:
            if (reply.kind == ReplyKind::Other) {
                m_name = aboutName(line.text).value_or("");
            }
            m_phase = Phase::Ready;
            pump(now);
            return;
        case Phase::Thinking:
            if (reply.kind == ReplyKind::Move) {
                moveArrived(reply.x, reply.y, now);
            } else if (reply.kind == ReplyKind::Error) {
                fail(quoting(SHOWN_TEXT("Tessarine", "it reported an error instead of a move: %1"),
                             reply.text));
            } else {
                fail(quoting(SHOWN_TEXT("Tessarine", "it answered %1, which is not a move"),
                             line.text));
            }
            return;
        default:
            // Nothing was asked: the line is kept for the player to read, never taken as a move.
            m_events.logged(line.text);
            return;
    }
}

void EngineDriver::moveArrived(std::int32_t x, std::int32_t y, std::uint32_t now) {
    const std::string where = std::to_string(x) + "," + std::to_string(y);
    const std::optional<board::Move> cell = m_board.fromEngine(x, y);
    if (!cell) {
        const std::string size = std::to_string(m_board.size);
        fail(failureText(SHOWN_TEXT("Tessarine", "it answered %1, off its %2 by %2 board"),
                         {where, size}));
        return;
    }
    const std::vector<board::Move>& moves = m_thinking->moves;
    if (std::find(moves.begin(), moves.end(), *cell) != moves.end()) {
        fail(failureText(SHOWN_TEXT("Tessarine", "it answered %1, a cell already taken"), {where}));
        return;
    }
    if (passed(now, m_deadline)) {
        fail(failureText(SHOWN_TEXT("Tessarine", "it answered after %1 ms; %2 ms were allowed"),
                         {std::to_string(now - m_thinkingSince), std::to_string(m_allowance)}));
        return;
    }
    m_spentMs += now - m_thinkingSince;
    m_known.push_back(*cell);
    const game::ComputerTicket ticket = m_thinking->ticket;
    m_thinking.reset();
    m_phase = Phase::Ready;
    m_events.answered(ticket, *cell);
    // The answered event may have asked for the next move already; a newer request waiting
    // since before goes out now.
    pump(now);
}

void EngineDriver::ended(std::uint32_t) {
    if (m_phase != Phase::Failed && m_phase != Phase::Closed) {
        fail(failureText(SHOWN_TEXT("Tessarine", "the engine's process ended")));
    }
}

void EngineDriver::tick(std::uint32_t now) {
    if (!waiting() || !passed(now, m_deadline)) {
        return;
    }
    switch (m_phase) {
        case Phase::Thinking:
            fail(failureText(SHOWN_TEXT("Tessarine", "it did not answer within the %1 ms allowed"),
                             {std::to_string(m_allowance)}));
            return;
        case Phase::Starting:
            fail(failureText(SHOWN_TEXT("Tessarine", "it did not answer START within %1 ms"),
                             {std::to_string(m_allowance)}));
            return;
        default:
            fail(failureText(SHOWN_TEXT("Tessarine", "it did not reply within %1 ms"),
                             {std::to_string(m_allowance)}));
            return;
    }
}

void EngineDriver::fail(const std::string& reason) {
    m_phase = Phase::Failed;
    m_pending.reset();
    m_thinking.reset();
    m_channel.stop();
    m_events.failed(reason);
}

std::string EngineDriver::cellText(board::Move cell) const {
    return std::to_string(cell.x) + "," + std::to_string(cell.y);
}

}  // namespace tessarine::engine
