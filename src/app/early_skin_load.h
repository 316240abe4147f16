#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "skin/geometry.h"
#include "skin/loaded_skin.h"
#include "skin/skin_load.h"

namespace tessarine::app {

// What the early load chose to load, and what it chose from: the window side takes the load
// only when its own reading of the same things comes to the same skin.
struct EarlySkinChoice {
    std::string name;
    // The settings name the skin; otherwise it is the size of the default skin that suits the
    // work area below.
    bool stored = false;
    std::optional<skin::Rect> workArea;
    std::vector<std::filesystem::path> folders;
};

// The skin a start will most likely want, loaded on a thread of its own while the window
// system's libraries are still being loaded and initialised, which takes about as long: the
// program starts it before anything else. It reads the stored skin's name from the settings,
// or, on a first start, weighs the default skin's sizes against the work area `workArea`
// reports (none: the load is not tried). The window side then decides as it always has and
// adopts the load when the choices agree, or abandons it.
class EarlySkinLoad {
public:
    using WorkArea = std::function<std::optional<skin::Rect>()>;

    // `settingsFile`: the settings file, which is only read. `defaultSkin`: the skin a player
    // who chose none starts with.
    EarlySkinLoad(std::vector<std::filesystem::path> folders,
                  std::optional<std::filesystem::path> settingsFile, std::string defaultSkin,
                  WorkArea workArea);
    // Waits for the thread.
    ~EarlySkinLoad();

    EarlySkinLoad(const EarlySkinLoad&) = delete;
    EarlySkinLoad& operator=(const EarlySkinLoad&) = delete;

    // The choice, once it is made; none while the thread is still choosing (the window side
    // never waits for it) or when it found nothing to load.
    std::optional<EarlySkinChoice> choiceIfMade();

    // Adopting: stage texts go to `show` from now on, the last one given before at once (the
    // empty one that ends the load among them).
    void forwardStatus(skin::StatusCallback show);
    // Adopting: waits for the end of the load and returns its result. `skin()` is then the
    // caller's.
    skin::SkinLoadResult waitForResult();
    skin::LoadedSkin& skin() { return m_skin; }

    // Not adopting: the skin is unloaded as soon as the load ends, without waiting for it.
    void abandon();

private:
    void run(std::optional<std::filesystem::path> settingsFile, const std::string& defaultSkin,
             const WorkArea& workArea);
    void showStatus(std::string_view text);

    skin::LoadedSkin m_skin;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::filesystem::path> m_folders;
    std::optional<EarlySkinChoice> m_choice;
    bool m_choosing = true;
    bool m_finished = false;
    bool m_abandoned = false;
    skin::SkinLoadResult m_result = skin::SkinLoadResult::NotFound;
    std::optional<std::string> m_lastStatus;  // the last stage not yet forwarded
    skin::StatusCallback m_forward;
    std::thread m_thread;
};

}  // namespace tessarine::app
