#include "process/qt/group_ending.h"

#include <signal.h>

#include <QCoreApplication>
#include <QObject>
#include <QTimer>
#include <utility>

namespace tessarine::engine {

namespace {

// What is left of a group after SIGTERM is killed this much later.
constexpr int kTermGraceMs = 500;
// The longest the end of the program waits for a killed leader to be reaped. SIGKILL takes
// effect at once; this only bounds a process stuck in the kernel.
constexpr int kReapAtExitMs = 1000;

class GroupEnding : public QObject {
public:
    GroupEnding(std::unique_ptr<QProcess> leader, ProcessGroup group, int graceMs)
        : QObject(QCoreApplication::instance()), m_leader(std::move(leader)), m_group(group) {
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, [this] { step(); });
        if (m_leader && m_leader->state() != QProcess::NotRunning) {
            connect(m_leader.get(), &QProcess::finished, this, [this] { leaderEnded(); });
            m_timer.start(graceMs);
        } else {
            m_leader.reset();
            leaderEnded();
        }
    }

    ~GroupEnding() override {
        if (m_leader) {
            m_leader->disconnect(this);
        }
        if (m_stage != Stage::Over) {
            m_group.signal(SIGKILL);
        }
        // A leader left running would make QProcess warn, kill it and wait anyway.
        if (m_leader && m_leader->state() != QProcess::NotRunning) {
            m_leader->waitForFinished(kReapAtExitMs);
        }
    }

    GroupEnding(const GroupEnding&) = delete;
    GroupEnding& operator=(const GroupEnding&) = delete;

private:
    enum class Stage { Grace, Terminated, Killed, Over };

    bool leaderRunning() const { return m_leader && m_leader->state() != QProcess::NotRunning; }

    // The helpers of a leader that ended are ended too, without waiting out its grace.
    void leaderEnded() {
        if (m_stage == Stage::Killed || !m_group.running()) {
            over();
        } else if (m_stage == Stage::Grace) {
            step();
        }
    }

    void step() {
        switch (m_stage) {
            case Stage::Grace:
                m_stage = Stage::Terminated;
                m_group.signal(SIGTERM);
                m_timer.start(kTermGraceMs);
                return;
            case Stage::Terminated:
                m_stage = Stage::Killed;
                m_group.signal(SIGKILL);
                // The killed leader is reaped when its end arrives; helpers that were handed
                // to init are init's to reap.
                if (!leaderRunning()) {
                    over();
                }
                return;
            case Stage::Killed:
            case Stage::Over:
                return;
        }
    }

    void over() {
        m_stage = Stage::Over;
        m_timer.stop();
        deleteLater();
    }

    std::unique_ptr<QProcess> m_leader;
    ProcessGroup m_group;
    QTimer m_timer;
    Stage m_stage = Stage::Grace;
};

}  // namespace

void endProcessGroup(std::unique_ptr<QProcess> leader, ProcessGroup group, int graceMs) {
    if (leader) {
        leader->disconnect();
        leader->setParent(nullptr);
    }
    if (QCoreApplication::instance() == nullptr) {
        // No event loop to wait beside: the group goes at once.
        group.signal(SIGKILL);
        if (leader && leader->state() != QProcess::NotRunning) {
            leader->waitForFinished(kReapAtExitMs);
        }
        return;
    }
    new GroupEnding(std::move(leader), group, graceMs);
}

}  // namespace tessarine::engine
