#include "engine/qt/engine_log_window.h"
#include "ui/qt/translated_text.h"

#include <QVBoxLayout>
#include <algorithm>

namespace tessarine::engine {

EngineLogWindow::EngineLogWindow(EngineLog& log, QWidget* parent)
    : QWidget(parent, Qt::Window), m_log(log), m_text(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("EngineLog"));
    setWindowTitle(ui::translated(SHOWN_TEXT("Tessarine", "Engine log")));
    m_text->setObjectName(QStringLiteral("EngineLogText"));
    m_text->setReadOnly(true);
    m_text->setMaximumBlockCount(static_cast<int>(EngineLog::kMaxLines));
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_text);
    resize(520, 300);
    m_log.onAdded = [this] { showNewLines(); };
    showNewLines();
}

EngineLogWindow::~EngineLogWindow() {
    m_log.onAdded = nullptr;
}

void EngineLogWindow::showNewLines() {
    // Lines the log dropped before they were shown are skipped.
    const std::size_t fresh = std::min(m_log.added() - m_shown, m_log.lines().size());
    for (std::size_t i = m_log.lines().size() - fresh; i < m_log.lines().size(); ++i) {
        m_text->appendPlainText(QString::fromStdString(m_log.lines()[i]));
    }
    m_shown = m_log.added();
}

}  // namespace tessarine::engine
