#include "settings/settings_saver.h"

#include <exception>
#include <utility>

namespace tessarine::settings {

// Writing until the held changes are out, so that flush() waits for them.
SettingsSaver::SettingsSaver(SettingsStore& store, std::optional<StoredSettings> stored)
    : m_store(store), m_stored(std::move(stored)), m_writing(true), m_thread([this] { run(); }) {}

SettingsSaver::~SettingsSaver() {
    {
        const std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void SettingsSaver::save(StoredSettings snapshot) {
    {
        const std::lock_guard lock(m_mutex);
        m_pending = std::move(snapshot);
    }
    m_wake.notify_one();
}

bool SettingsSaver::flush() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return !m_pending && !m_writing; });
    return !m_lastFailed;
}

std::uint64_t SettingsSaver::writes() const {
    const std::lock_guard lock(m_mutex);
    return m_writes;
}

void SettingsSaver::run() {
    bool heldWritten = false;
    try {
        heldWritten = m_store.writeHeld();
    } catch (const std::exception&) {
        // As for any write below: the store keeps what it had, and the next save tries again.
    }
    std::unique_lock lock(m_mutex);
    m_writing = false;
    m_lastFailed = !heldWritten;
    if (!m_pending) {
        m_idle.notify_all();
    }
    for (;;) {
        // What waits is written before the end, so nothing handed over is lost.
        m_wake.wait(lock, [this] { return m_pending || m_ending; });
        if (!m_pending) {
            return;
        }
        StoredSettings next = std::move(*m_pending);
        m_pending.reset();
        if (m_stored == next) {
            m_lastFailed = false;
            m_idle.notify_all();
            continue;
        }
        m_writing = true;
        lock.unlock();
        bool written = false;
        try {
            written = saveSettings(m_store, next);
        } catch (const std::exception&) {
            // A store that runs out of memory or meets a broken file system keeps what it had;
            // the game goes on and the next change tries again.
        }
        lock.lock();
        m_writing = false;
        ++m_writes;
        m_lastFailed = !written;
        if (written) {
            m_stored = std::move(next);
        }
        if (!m_pending) {
            m_idle.notify_all();
        }
    }
}

}  // namespace tessarine::settings
