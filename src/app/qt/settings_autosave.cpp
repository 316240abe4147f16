/*
 * Copies the settings at most once per burst of changes, kGatherMs after the first, and hands a
 * copy to the saver only when it differs from the last one handed over.
 */
#include "app/qt/settings_autosave.h"

#include <utility>

namespace tessarine::game {

SettingsAutosave::SettingsAutosave(settings::SettingsSaver& saver,
                                   std::function<settings::StoredSettings()> current,
                                   settings::StoredSettings stored)
    : m_saver(saver), m_current(std::move(current)), m_handedOver(std::move(stored)) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(kGatherMs);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { saveNow(); });
}

void SettingsAutosave::changed() {
    // Not restarted while running: changes at 0 and 150 ms are both saved at 200 ms.
    if (!m_timer.isActive()) {
        m_timer.start();
    }
}

void SettingsAutosave::saveNow() {
    // Stopped so that a save forced by commit is not repeated when the timer ends.
    m_timer.stop();
    settings::StoredSettings now = m_current();
    // A notice that changed nothing (the same level chosen again) costs no write.
    if (now == m_handedOver) {
        return;
    }
    m_handedOver = now;
    m_saver.save(std::move(now));
}

bool SettingsAutosave::commit() {
    saveNow();
    return m_saver.flush();
}

}  // namespace tessarine::game
