#include "engine/qt/engine_players.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <utility>

#include "engine/engine_choice.h"
#include "engine/engine_sides.h"
#include "game/game_clock.h"

namespace tessarine::engine {

namespace {

// How often overdue replies are looked for; the margin an engine is given is far larger.
constexpr int kTickMs = 100;

}  // namespace

QString bundledEngineProgram(std::string_view program) {
    const QString path =
        QDir(QCoreApplication::applicationDirPath())
            .filePath(QString::fromUtf8(program.data(), static_cast<qsizetype>(program.size())));
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable() ? path : QString();
}

QString bundledEnginePath() {
    return QString::fromStdString(defaultEngineProgram(bundledProgramAt));
}

QString engineProgram(const std::string& stored) {
    return QString::fromStdString(engineProgramFor(stored, bundledProgramAt));
}

std::string bundledProgramAt(std::string_view program) {
    return bundledEngineProgram(program).toStdString();
}

EnginePlayers::EnginePlayers(game::GameSession& session, settings::EngineSettings settings,
                             Hooks hooks)
    : m_session(session), m_settings(std::move(settings)), m_hooks(std::move(hooks)) {
    m_ticks.setInterval(kTickMs);
    connect(&m_ticks, &QTimer::timeout, this, [this] { tick(); });
}

EnginePlayers::~EnginePlayers() {
    close(board::Side::X);
    close(board::Side::O);
}

QString EnginePlayers::program() const {
    return engineProgram(m_settings.path);
}

bool EnginePlayers::playsSide(board::Side side) const {
    return enginePlaysSide(m_settings, m_session, side);
}

bool EnginePlayers::wake(Answer answer) {
    const board::Side side = m_session.computerTicket().side;
    if (!playsSide(side)) {
        return false;
    }
    m_answer = std::move(answer);
    Seat& seat = seatFor(side);
    if (!seat.seat || seat.seat->driver().failed() || seat.seat->driver().closed()) {
        close(side);
        open(side);
    }
    seat.seat->wake(game::steadyTickMs());
    m_ticks.start();
    return true;
}

void EnginePlayers::open(board::Side side) {
    Seat& seat = seatFor(side);
    const int index = board::sideIndex(side);
    // The channel is known by its number, not its address: a program that cannot start at all
    // reports its end inside the constructor, before `seat.channel` holds it.
    const std::uint64_t opened = ++seat.opened;
    seat.channel = std::make_unique<ProcessChannel>(
        program(),
        [this, index](const EngineLine& line) {
            if (m_seats[index].seat) {
                m_seats[index].seat->lineArrived(line, game::steadyTickMs());
            }
        },
        [this, index, opened] {
            // Told later, so that an engine that cannot even start is not given up inside
            // the call that starts it.
            QMetaObject::invokeMethod(
                this,
                [this, index, opened] {
                    Seat& s = m_seats[index];
                    if (s.opened == opened && s.seat) {
                        s.seat->ended(game::steadyTickMs());
                    }
                },
                Qt::QueuedConnection);
        });
    seat.seat = std::make_unique<EngineSeat>(
        m_session, side, *seat.channel, EngineTimes{m_settings.turnMs, m_settings.matchMs}, m_log,
        EngineSeat::Hooks{[this](const game::ComputerAnswer& answer) {
                              if (m_answer) {
                                  m_answer(answer);
                              }
                          },
                          [this](board::Side gone, const std::string& message) {
                              // The seat is in the middle of a call; it goes afterwards.
                              const EngineSeat* failed = seatFor(gone).seat.get();
                              QMetaObject::invokeMethod(
                                  this,
                                  [this, gone, failed] {
                                      if (seatFor(gone).seat.get() == failed) {
                                          close(gone);
                                      }
                                  },
                                  Qt::QueuedConnection);
                              if (m_hooks.gaveUp) {
                                  m_hooks.gaveUp(QString::fromStdString(message));
                              }
                          }});
}

void EnginePlayers::close(board::Side side) {
    Seat& seat = seatFor(side);
    if (seat.seat) {
        seat.seat->close();
    }
    seat.seat.reset();
    seat.channel.reset();
}

void EnginePlayers::apply(const settings::EngineSettings& settings) {
    const bool restart = settings.path != m_settings.path || settings.turnMs != m_settings.turnMs ||
                         settings.matchMs != m_settings.matchMs;
    if (restart || !settings.playsX) {
        close(board::Side::X);
    }
    if (restart || !settings.playsO) {
        close(board::Side::O);
    }
    m_settings = settings;
}

QString EnginePlayers::engineName(board::Side side) const {
    const Seat& seat = m_seats[board::sideIndex(side)];
    return seat.seat ? QString::fromStdString(seat.seat->driver().name()) : QString();
}

bool EnginePlayers::busy() const {
    for (const Seat& seat : m_seats) {
        if (seat.seat && seat.seat->driver().waiting()) {
            return true;
        }
    }
    return false;
}

void EnginePlayers::tick() {
    bool waiting = false;
    for (Seat& seat : m_seats) {
        if (seat.seat) {
            seat.seat->tick(game::steadyTickMs());
            waiting |= seat.seat && seat.seat->driver().waiting();
        }
    }
    if (!waiting) {
        m_ticks.stop();
    }
}

}  // namespace tessarine::engine
