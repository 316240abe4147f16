#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "board/cell_value.h"
#include "engine/engine_log.h"
#include "engine/engine_seat.h"
#include "engine/qt/process_channel.h"
#include "game/game_session.h"
#include "settings/engine_settings.h"

namespace tessarine::engine {

// Where a bundled engine is, beside the program; empty when it is not there.
QString bundledEngineProgram(std::string_view program);
// The engine that plays when none was chosen: the first bundled one found; empty when none is.
QString bundledEnginePath();
// The program a stored engine setting stands for: the default engine for an empty one, the
// bundled engine beside the program for a bundled one's bare name, else the path itself.
QString engineProgram(const std::string& stored);
// Where a bundled engine is on this machine, for engine/engine_choice.h; empty when absent.
std::string bundledProgramAt(std::string_view program);

// The engines playing sides of the desktop game: one child process per side an engine plays,
// started when that side is first to move and kept for the games that follow. Everything runs on
// the window thread and nothing waits: lines are handled as they arrive and a timer gives up an
// engine whose reply is overdue.
class EnginePlayers : public QObject {
public:
    struct Hooks {
        // An engine was given up and its side handed to the person at the board.
        std::function<void(const QString& message)> gaveUp;
    };

    EnginePlayers(game::GameSession& session, settings::EngineSettings settings, Hooks hooks);
    // Running engines are told END.
    ~EnginePlayers() override;

    // Takes an engine's move, on the window thread.
    using Answer = std::function<void(const game::ComputerAnswer& answer)>;

    // The computer is to move: when an engine plays that side it is asked, its move goes to
    // `answer` when it comes, and true is returned; otherwise the built-in player moves.
    bool wake(Answer answer);

    // Whether an engine plays this side now: the settings say so and the computer plays it.
    bool playsSide(board::Side side) const;

    // New settings; engines started with another program or other times are ended, to start
    // again when next asked.
    void apply(const settings::EngineSettings& settings);
    const settings::EngineSettings& settings() const { return m_settings; }
    // The program an engine is started from: the chosen one, or the one with the game.
    QString program() const;

    // Whether an engine is thinking or starting.
    bool busy() const;

    EngineLog& log() { return m_log; }
    // The name the engine of the side gave in its ABOUT answer, while it runs.
    QString engineName(board::Side side) const;

private:
    struct Seat {
        std::unique_ptr<ProcessChannel> channel;
        std::unique_ptr<EngineSeat> seat;
        // Counts the channels opened, so that the end of one that has gone since is ignored.
        std::uint64_t opened = 0;
    };

    Seat& seatFor(board::Side side) { return m_seats[board::sideIndex(side)]; }
    void open(board::Side side);
    void close(board::Side side);
    void tick();

    game::GameSession& m_session;
    settings::EngineSettings m_settings;
    Hooks m_hooks;
    // Where the move asked for last goes; an answer for an older ticket goes there too and is
    // dropped by the session.
    Answer m_answer;
    EngineLog m_log;
    std::array<Seat, 2> m_seats;
    QTimer m_ticks;
};

}  // namespace tessarine::engine
