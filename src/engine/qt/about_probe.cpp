#include "engine/qt/about_probe.h"

#include <utility>

#include "engine/engine_reply.h"

namespace tessarine::engine {

namespace {

std::chrono::milliseconds aboutAllowance{3000};

}  // namespace

AboutProbe::AboutProbe(const QString& program, std::function<void(const QString&)> done)
    : m_done(std::move(done)) {
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] { finish({}); });
    m_channel = std::make_unique<ProcessChannel>(
        program,
        [this](const EngineLine& line) {
            const ReplyKind kind = parseReply(line.text).kind;
            if (kind == ReplyKind::Message || kind == ReplyKind::Debug) {
                return;
            }
            const auto name = line.truncated ? std::nullopt : aboutName(line.text);
            // Told later: the channel is in the middle of its read.
            QMetaObject::invokeMethod(
                this, [this, name] { finish(QString::fromStdString(name.value_or(""))); },
                Qt::QueuedConnection);
        },
        [this] {
            QMetaObject::invokeMethod(
                this, [this] { finish({}); }, Qt::QueuedConnection);
        });
    m_channel->writeLine("ABOUT");
    m_timeout.start(aboutAllowance);
}

AboutProbe::~AboutProbe() = default;

void AboutProbe::setAllowance(std::chrono::milliseconds allowance) {
    aboutAllowance = allowance;
}

void AboutProbe::finish(const QString& name) {
    if (m_finished) {
        return;
    }
    m_finished = true;
    m_timeout.stop();
    m_channel->writeLine("END");
    m_done(name);
}

}  // namespace tessarine::engine
