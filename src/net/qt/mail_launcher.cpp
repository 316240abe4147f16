#include "net/qt/mail_launcher.h"

#include <signal.h>

#include <QProcess>
#include <utility>

#include "process/qt/group_ending.h"

namespace tessarine::net {

namespace {

// A desktop that has not named its mail program by then is taken to have none.
constexpr int kQueryAllowanceMs = 5000;
// A handler's name is one line: a desktop file's name.
constexpr qint64 kMaxAnswer = 4096;

const QString kMailLink = QStringLiteral("mailto:");

}  // namespace

MailLauncher::MailLauncher(MailPrograms programs, QObject* parent)
    : QObject(parent), m_programs(std::move(programs)) {
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        endQuery();
        finish(false);
    });
}

MailLauncher::~MailLauncher() {
    endQuery();
}

void MailLauncher::open(std::function<void(bool)> done) {
    m_done = std::move(done);
    if (m_query) {
        return;  // the answer to the last request serves this one
    }
    m_query = std::make_unique<QProcess>();
    m_query->setProgram(m_programs.query);
    m_query->setArguments({QStringLiteral("query"), QStringLiteral("default"),
                           QStringLiteral("x-scheme-handler/mailto")});
    m_query->setStandardInputFile(QProcess::nullDevice());
    m_query->setStandardErrorFile(QProcess::nullDevice());
    // Both are told later: a program that cannot start reports it inside start().
    connect(
        m_query.get(), &QProcess::finished, this, [this] { answered(); }, Qt::QueuedConnection);
    connect(
        m_query.get(), &QProcess::errorOccurred, this,
        [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) {
                endQuery();
                finish(false);
            }
        },
        Qt::QueuedConnection);
    m_group = engine::ProcessGroup::start(*m_query, QIODevice::ReadOnly);
    m_timeout.start(kQueryAllowanceMs);
}

void MailLauncher::answered() {
    if (!m_query) {
        return;
    }
    const bool named = m_query->exitStatus() == QProcess::NormalExit && m_query->exitCode() == 0 &&
                       !m_query->read(kMaxAnswer).trimmed().isEmpty();
    endQuery();
    if (!named) {
        finish(false);
        return;
    }
    QProcess opener;
    opener.setProgram(m_programs.open);
    opener.setArguments({kMailLink});
    opener.setStandardInputFile(QProcess::nullDevice());
    opener.setStandardOutputFile(QProcess::nullDevice());
    opener.setStandardErrorFile(QProcess::nullDevice());
    finish(opener.startDetached());
}

void MailLauncher::finish(bool started) {
    m_timeout.stop();
    if (auto done = std::exchange(m_done, nullptr)) {
        done(started);
    }
}

void MailLauncher::endQuery() {
    if (!m_query) {
        return;
    }
    m_query->disconnect(this);
    if (m_query->state() == QProcess::NotRunning) {
        m_query.reset();
    } else {
        m_group.signal(SIGKILL);
        engine::endProcessGroup(std::move(m_query), m_group, 0);
    }
    m_group = {};
}

}  // namespace tessarine::net
