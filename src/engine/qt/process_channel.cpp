#include "engine/qt/process_channel.h"

#include <signal.h>

#include <array>
#include <utility>

#include "process/qt/group_ending.h"

namespace tessarine::engine {

namespace {

// An engine told END is given this long to end by itself.
constexpr int kEndGraceMs = 1000;
// Output is read in pieces of this size, so one read never takes much memory.
constexpr qint64 kReadPiece = 16 * 1024;

}  // namespace

ProcessChannel::ProcessChannel(const QString& program,
                               std::function<void(const EngineLine&)> lineArrived,
                               std::function<void()> ended)
    : m_process(std::make_unique<QProcess>()),
      m_lineArrived(std::move(lineArrived)),
      m_ended(std::move(ended)) {
    m_process->setProgram(program);
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(m_process.get(), &QProcess::readyReadStandardOutput, [this] { readOutput(); });
    const auto end = [this] {
        if (!m_endTold) {
            m_endTold = true;
            m_ended();
        }
    };
    QObject::connect(m_process.get(), &QProcess::finished, [this, end] {
        // Whatever the engine left running ends with it.
        sweepGroup();
        end();
    });
    QObject::connect(m_process.get(), &QProcess::errorOccurred, [end](QProcess::ProcessError e) {
        // A failed write or read is followed by the end of the process; only a program that
        // never started ends nothing.
        if (e == QProcess::FailedToStart || e == QProcess::Crashed) {
            end();
        }
    });
    m_group = ProcessGroup::start(*m_process, QIODevice::ReadWrite);
}

ProcessChannel::~ProcessChannel() {
    m_process->disconnect();
    if (m_process->state() == QProcess::NotRunning) {
        sweepGroup();
        return;
    }
    // The engine was told END and sees the end of its input once the lines written before
    // have gone; its group is ended beside the event loop if it does not end by itself.
    m_process->closeWriteChannel();
    endProcessGroup(std::move(m_process), m_group, kEndGraceMs);
}

void ProcessChannel::writeLine(std::string_view line) {
    if (m_process->state() == QProcess::NotRunning &&
        m_process->error() == QProcess::FailedToStart) {
        return;
    }
    std::string text(line);
    text += '\n';
    m_process->write(text.data(), static_cast<qint64>(text.size()));
}

void ProcessChannel::stop() {
    m_endTold = true;
    m_process->disconnect();
    m_group.signal(SIGKILL);
}

void ProcessChannel::sweepGroup() {
    if (!m_swept && m_group.running()) {
        m_swept = true;
        endProcessGroup(nullptr, m_group, 0);
    }
}

void ProcessChannel::readOutput() {
    std::array<char, kReadPiece> piece{};
    for (;;) {
        const qint64 n = m_process->read(piece.data(), kReadPiece);
        if (n <= 0) {
            return;
        }
        for (const EngineLine& line : m_reader.feed({piece.data(), static_cast<std::size_t>(n)})) {
            m_lineArrived(line);
            if (m_endTold) {
                return;  // given up while handling the line
            }
        }
    }
}

}  // namespace tessarine::engine
