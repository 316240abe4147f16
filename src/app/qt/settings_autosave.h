#pragma once

#include <QTimer>
#include <functional>

#include "settings/settings_saver.h"
#include "settings/stored_settings.h"

namespace tessarine::game {

// Keeps the settings file in step with the player's choices while the program runs, so that a
// logout, a kill or a crash loses none of them. A change starts a short single-shot timer, so
// that a burst of changes (a dialog's OK, a skin change with its commands) is copied once; the
// copy goes to the SettingsSaver, which writes it beside the window thread. Nothing runs while
// nothing changes.
class SettingsAutosave {
public:
    // Long enough to gather what one action changes, short enough that a logout right after a
    // change still finds it written.
    static constexpr int kGatherMs = 200;

    // `current` gives the settings as they stand; `stored` is what the file held at start-up,
    // which is not written again.
    SettingsAutosave(settings::SettingsSaver& saver,
                     std::function<settings::StoredSettings()> current,
                     settings::StoredSettings stored);

    // Something stored may have changed: it is copied once the timer runs out.
    void changed();
    // Copies the settings now and hands them over unless unchanged; does not wait for the disk.
    void saveNow();
    // Copies them now and waits until they are written: for the desktop session's save, which
    // must find them on disk when it returns. False when the write failed.
    bool commit();

    bool pending() const { return m_timer.isActive(); }

private:
    settings::SettingsSaver& m_saver;
    std::function<settings::StoredSettings()> m_current;
    settings::StoredSettings m_handedOver;
    QTimer m_timer;
};

}  // namespace tessarine::game
