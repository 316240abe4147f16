#pragma once

#include <string>

#include "game/game_options.h"
#include "settings/engine_settings.h"
#include "settings/last_connection.h"
#include "settings/settings_store.h"
#include "settings/sound_switches.h"

namespace tessarine::settings {

// Everything the game keeps between runs. The start values are those the game runs with when
// the settings key cannot be opened; the connection then stays empty and unset.
struct StoredSettings {
    std::string skin = "MainSkin";  // "Skin": the skin's name
    game::SessionSetup session;     // "XPlayer", "OPlayer", "Computer Skill" and the options
    SoundSwitches sounds;
    LastConnection connection;
    EngineSettings engines;

    friend bool operator==(const StoredSettings&, const StoredSettings&) = default;
};

// The key below the current user's root that holds this version's settings. Other versions keep
// theirs under keys of their own and never see these.
std::string settingsKeyPath();

// The settings stored under the key, each missing or unusable value taking its default. The key
// is created when missing; when it cannot be opened, the start values of StoredSettings.
StoredSettings loadSettings(SettingsStore& store);

// Whether the key names a skin the load takes: the player has chosen one, and it is never
// replaced by a size that suits the screen.
bool skinStored(SettingsStore& store);

// Writes every setting; one the store does not take is lost without a word. False when the key
// could not be opened or closing it did not make the values last, so that a caller can try again.
bool saveSettings(SettingsStore& store, const StoredSettings& settings);

}  // namespace tessarine::settings
