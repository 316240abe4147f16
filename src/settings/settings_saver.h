#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

#include "settings/settings_store.h"
#include "settings/stored_settings.h"

namespace tessarine::settings {

// Writes the player's settings through a store on a thread of its own, so that whoever hands
// them over (the window thread) only copies them and never waits for the disk. A burst of
// changes costs at most two writes: a snapshot handed over while another is being written
// replaces any that still waits, so the latest wins, and one equal to what the store was last
// given is not written again. From construction to destruction the store belongs to this
// thread; nobody else may use it meanwhile. The thread first writes what the store held back
// (SettingsStore::writeHeld), so that a write due at start-up happens beside the window thread
// and is never lost.
class SettingsSaver {
public:
    // `stored`: what the store is known to hold already, if anything; a snapshot equal to it is
    // not written.
    explicit SettingsSaver(SettingsStore& store, std::optional<StoredSettings> stored = {});
    // Writes what still waits, then ends the thread.
    ~SettingsSaver();

    SettingsSaver(const SettingsSaver&) = delete;
    SettingsSaver& operator=(const SettingsSaver&) = delete;

    // Hands a copy over to be written; returns at once.
    void save(StoredSettings snapshot);

    // Waits until the last snapshot handed over has been written, or found equal to what the
    // store holds. False when its write failed: the store then keeps what it held before, and a
    // later save of the same settings tries again.
    bool flush();

    // How many times the store has been written, failures included.
    std::uint64_t writes() const;

private:
    void run();

    SettingsStore& m_store;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;  // a snapshot waits, or the saver ends
    std::condition_variable m_idle;  // nothing waits and nothing is being written
    std::optional<StoredSettings> m_pending;
    std::optional<StoredSettings> m_stored;
    bool m_writing = false;
    bool m_lastFailed = false;
    bool m_ending = false;
    std::uint64_t m_writes = 0;
    // Started last, so that everything it reads exists.
    std::thread m_thread;
};

}  // namespace tessarine::settings
