#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

#include "engine/qt/process_channel.h"

namespace tessarine::engine {

// Asks a program for its name with ABOUT, without waiting: `done` is told the name, or an empty
// string when the program does not start, does not answer within a few seconds or names
// nothing. The program is told END afterwards.
class AboutProbe : public QObject {
public:
    AboutProbe(const QString& program, std::function<void(const QString& name)> done);
    ~AboutProbe() override;

    // How long the probes started from now on wait for the name. A few seconds suit a player;
    // a test on a busy machine starting a scripted engine gives it longer. Window thread only.
    static void setAllowance(std::chrono::milliseconds allowance);

private:
    void finish(const QString& name);

    std::function<void(const QString&)> m_done;
    std::unique_ptr<ProcessChannel> m_channel;
    QTimer m_timeout;
    bool m_finished = false;
};

}  // namespace tessarine::engine
