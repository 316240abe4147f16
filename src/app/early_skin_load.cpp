/*
 * Runs the early skin load on a thread of its own and settles it with the window side under one
 * mutex. run picks the skin's name from the settings, or on a first start from the work area,
 * publishes that choice, loads the skin, then records the result and wakes any waiter. The window
 * side then either adopts the load through forwardStatus and waitForResult or drops it through
 * abandon.
 */
#include "app/early_skin_load.h"

#include <utility>

#include "settings/registry_file_store.h"
#include "settings/stored_settings.h"
#include "skin/skin_packages.h"
#include "ui/start_skin.h"

namespace tessarine::app {

EarlySkinLoad::EarlySkinLoad(std::vector<std::filesystem::path> folders,
                             std::optional<std::filesystem::path> settingsFile,
                             std::string defaultSkin, WorkArea workArea)
    : m_folders(std::move(folders)) {
    // Started in the body, once every member exists, because run uses m_folders, m_mutex and
    // m_skin straight away.
    m_thread = std::thread(
        [this, settingsFile = std::move(settingsFile), defaultSkin = std::move(defaultSkin),
         workArea = std::move(workArea)] { run(settingsFile, defaultSkin, workArea); });
}

EarlySkinLoad::~EarlySkinLoad() {
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void EarlySkinLoad::run(std::optional<std::filesystem::path> settingsFile,
                        const std::string& defaultSkin, const WorkArea& workArea) {
    EarlySkinChoice choice;
    choice.folders = m_folders;
    std::optional<skin::OpenArchive> weighed;
    bool chosen = false;
    if (settingsFile) {
        // Only read: whatever a first reading would make waits in the store, which is dropped.
        settings::RegistryFileStore store(*settingsFile);
        store.holdWrites(true);
        choice.stored = settings::skinStored(store);
        choice.name = choice.stored ? settings::loadSettings(store).skin : defaultSkin;
        if (choice.stored) {
            chosen = true;
        } else if ((choice.workArea = workArea ? workArea() : std::nullopt)) {
            ui::StartSkin start = ui::firstStartSkin(defaultSkin, skin::findSkinPackages(m_folders),
                                                     *choice.workArea);
            choice.name = std::move(start.name);
            weighed = std::move(start.archive);
            chosen = true;
        }
    }
    {
        const std::lock_guard lock(m_mutex);
        // Cleared whether or not a skin was chosen, so from here on choiceIfMade returns m_choice,
        // which stays empty when nothing was chosen.
        m_choosing = false;
        if (chosen) {
            m_choice = choice;
        }
    }
    skin::SkinLoadResult result = skin::SkinLoadResult::NotFound;
    if (chosen) {
        const auto show = [this](std::string_view text) { showStatus(text); };
        // On a first start the archive firstStartSkin already opened is reused; otherwise the
        // folder holding the named skin is looked up.
        result = weighed ? skin::SkinLoad(m_skin, choice.name, std::move(weighed), show)
                         : skin::SkinLoad(m_skin, choice.name,
                                          skin::folderHoldingSkin(m_folders, choice.name), show);
    }
    const std::lock_guard lock(m_mutex);
    m_result = result;
    m_finished = true;
    // This check and the one in abandon both run under m_mutex, so whichever of the two comes
    // second sees both flags set and does the unload.
    if (m_abandoned && result == skin::SkinLoadResult::Loaded) {
        skin::SkinUnload(m_skin);
    }
    m_changed.notify_all();
}

std::optional<EarlySkinChoice> EarlySkinLoad::choiceIfMade() {
    const std::lock_guard lock(m_mutex);
    return m_choosing ? std::nullopt : m_choice;
}

void EarlySkinLoad::showStatus(std::string_view text) {
    const std::lock_guard lock(m_mutex);
    if (m_forward) {
        m_forward(text);
    } else {
        m_lastStatus = std::string(text);
    }
}

void EarlySkinLoad::forwardStatus(skin::StatusCallback show) {
    const std::lock_guard lock(m_mutex);
    m_forward = std::move(show);
    if (m_lastStatus) {
        // exchange empties the held text, so it is forwarded once.
        m_forward(*std::exchange(m_lastStatus, std::nullopt));
    }
}

skin::SkinLoadResult EarlySkinLoad::waitForResult() {
    std::unique_lock lock(m_mutex);
    // The predicate guards against spurious wake-ups; run sets m_finished under the lock before
    // notify_all.
    m_changed.wait(lock, [this] { return m_finished; });
    return m_result;
}

void EarlySkinLoad::abandon() {
    const std::lock_guard lock(m_mutex);
    m_abandoned = true;
    if (m_finished && m_result == skin::SkinLoadResult::Loaded) {
        skin::SkinUnload(m_skin);
    }
}

}  // namespace tessarine::app
