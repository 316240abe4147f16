#pragma once

#include <QSocketNotifier>
#include <array>
#include <functional>
#include <memory>

#include <signal.h>

namespace tessarine::game {

// SIGTERM (a logout, a shutdown, `kill`), SIGHUP (the terminal went away) and SIGINT (Ctrl+C)
// as a request to end, handled on the window thread like any other event: the handler only
// writes the signal's number into a pipe, which a socket notifier reads in the event loop. The
// handlers found are restored at the end. Only one may exist at a time.
class TerminationSignals {
public:
    explicit TerminationSignals(std::function<void(int signal)> onSignal);
    ~TerminationSignals();

    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // False when the pipe could not be made: the signals then end the program as they would
    // without this.
    bool installed() const { return m_notifier != nullptr; }

    static constexpr std::array<int, 3> kSignals{SIGTERM, SIGHUP, SIGINT};

private:
    void readSignals();

    std::function<void(int)> m_onSignal;
    int m_readEnd = -1;
    int m_writeEnd = -1;
    std::array<struct sigaction, kSignals.size()> m_previous{};
    std::unique_ptr<QSocketNotifier> m_notifier;
};

}  // namespace tessarine::game
