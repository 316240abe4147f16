#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

#include "process/qt/process_group.h"

class QProcess;

namespace tessarine::net {

// The desktop's programs that find and open the handler of a link.
struct MailPrograms {
    QString query = QStringLiteral("xdg-mime");
    QString open = QStringLiteral("xdg-open");
};

// Opens the player's mail program on a new message, without waiting. The desktop is asked first
// which program handles "mailto:" links: given a link nothing handles, the opener tries one
// browser after another and reports every failure on the game's terminal, and the player would
// see nothing happen. The answer is bounded in size and time; the opener, once started, runs
// on its own with its output discarded, as the mail program outlives the game.
class MailLauncher : public QObject {
public:
    explicit MailLauncher(MailPrograms programs, QObject* parent = nullptr);
    // A question still open is given up and its process ended.
    ~MailLauncher() override;

    MailLauncher(const MailLauncher&) = delete;
    MailLauncher& operator=(const MailLauncher&) = delete;

    // Asks and, when a mail program is set up, starts it; `done` is then told whether one was
    // started. A request made while the desktop has not answered the last one replaces its
    // `done`.
    void open(std::function<void(bool started)> done);

private:
    void answered();
    void finish(bool started);
    void endQuery();

    MailPrograms m_programs;
    std::function<void(bool)> m_done;
    std::unique_ptr<QProcess> m_query;
    engine::ProcessGroup m_group;
    QTimer m_timeout;
};

}  // namespace tessarine::net
