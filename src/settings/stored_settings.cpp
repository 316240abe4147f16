/*
 * Maps StoredSettings to named values in the key Software\Corvantis\Tessarine followed by the
 * version label. loadSettings reads each value through KeyReader, which refuses wrong types and
 * strings too long for the game's buffers, and falls back to a default for each value that is
 * missing or out of range. saveSettings makes the parent keys, writes every value and closes the
 * key. Value names must match between the two, since a name loadSettings does not find reads as
 * its default.
 */
#include "settings/stored_settings.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "game/version.h"

namespace tessarine::settings {

namespace {

constexpr std::string_view kVendorKey = "Software\\Corvantis";
constexpr std::string_view kProgramKey = "Software\\Corvantis\\Tessarine";

// The buffers the game reads strings into, terminating zero included: a longer string is taken
// as missing, not cut short.
constexpr std::size_t kNameBuffer = 40;
// The longest IPv6 address, one that ends in a dotted IPv4 address, takes 45 characters. Older
// copies of the game held 20 and take a longer address as missing, offering their default.
constexpr std::size_t kIpBuffer = 46;
// A host name of up to 79 characters fits.
constexpr std::size_t kHostBuffer = 80;

class KeyReader {
public:
    KeyReader(const SettingsStore& store, KeyHandle key) : m_store(store), m_key(key) {}

    // The string when it is one and fits the buffer.
    std::optional<std::string> text(std::string_view name, std::size_t buffer) const {
        std::optional<StoredValue> value = m_store.readValue(m_key, name);
        // dataSize counts the terminating zero. With a buffer of 40, a 39-character skin name
        // gives 40 and is kept, while a 40-character one gives 41 and reads as missing.
        if (!value || value->type != ValueType::String || value->dataSize() > buffer) {
            return std::nullopt;
        }
        return std::move(value->text);
    }

    std::optional<std::uint32_t> number(std::string_view name) const {
        const std::optional<StoredValue> value = m_store.readValue(m_key, name);
        if (!value || value->type != ValueType::Number) {
            return std::nullopt;
        }
        return value->number;
    }

    bool flag(std::string_view name, bool missing) const {
        const std::optional<std::uint32_t> value = number(name);
        // Any nonzero number is on; a missing value, or one of another type, gives the default
        // passed in.
        return value ? *value != 0 : missing;
    }

private:
    const SettingsStore& m_store;
    KeyHandle m_key;
};

std::uint8_t animationSpeed(std::optional<std::uint32_t> stored) {
    // Only 0, 2 and 3 are kept as stored; 1, every other number and a missing value all give 1.
    if (stored && (*stored == 0 || *stored == 2 || *stored == 3)) {
        return static_cast<std::uint8_t>(*stored);
    }
    return 1;
}

ai::SkillLevel skillLevel(std::optional<std::uint32_t> stored) {
    // Numbers above Master's value, or no number, give Easy.
    if (stored && *stored <= static_cast<std::uint32_t>(ai::SkillLevel::Master)) {
        return static_cast<ai::SkillLevel>(*stored);
    }
    return ai::SkillLevel::Easy;
}

std::string_view kindName(game::PlayerKind kind) {
    // Every kind other than Computer is written as Human.
    return kind == game::PlayerKind::Computer ? "Computer" : "Human";
}

}  // namespace

// Appending the label from game/version.h gives each distinct label its own settings key.
std::string settingsKeyPath() {
    return std::string(kProgramKey) + '\\' + game::kVersionLabel;
}

bool skinStored(SettingsStore& store) {
    const std::optional<KeyHandle> key = store.openKey(settingsKeyPath());
    if (!key) {
        return false;
    }
    // openKey creates the key when it is missing, so on a store without the key this check itself
    // makes it.
    const bool stored = KeyReader(store, *key).text("Skin", kNameBuffer).has_value();
    store.closeKey(*key);
    return stored;
}

StoredSettings loadSettings(SettingsStore& store) {
    StoredSettings settings;
    const std::optional<KeyHandle> key = store.openKey(settingsKeyPath());
    if (!key) {
        return settings;
    }
    const KeyReader read(store, *key);
    game::SessionSetup& session = settings.session;
    game::GameOptions& options = session.options;
    SoundSwitches& sounds = settings.sounds;
    LastConnection& connection = settings.connection;

    settings.skin = read.text("Skin", kNameBuffer).value_or("MainSkin");
    // The value comparison is exact in case. X plays Computer only on "Computer" and O plays Human
    // only on "Human", so a missing or odd value leaves X human and O the computer.
    session.playerKinds[0] = read.text("XPlayer", kNameBuffer) == "Computer"
                                 ? game::PlayerKind::Computer
                                 : game::PlayerKind::Human;
    session.playerKinds[1] = read.text("OPlayer", kNameBuffer) == "Human"
                                 ? game::PlayerKind::Human
                                 : game::PlayerKind::Computer;
    options.animationSpeed = animationSpeed(read.number("Animation Speed"));
    session.skill = skillLevel(read.number("Computer Skill"));
    options.advisor = read.flag("Advisor", true);
    sounds.sound = read.flag("Sound", true);
    sounds.victory = read.flag("SoundVictory", true);
    sounds.loss = read.flag("SoundLoss", true);
    sounds.end = read.flag("SoundEnd", true);
    sounds.move = read.flag("SoundMove", true);
    sounds.buttonPressed = read.flag("SoundButtonPressed", true);
    sounds.newChampion = read.flag("SoundNewChampion", true);
    options.askQuit = read.flag("AskQuit", false);
    options.askNewGame = read.flag("AskNewGame", false);
    options.showDanger = read.flag("Show Danger", true);
    const std::optional<std::uint32_t> masterMs = read.number("MasterMoveMs");
    // A stored time that isMasterMoveTime refuses is replaced by the default of a fresh
    // GameOptions.
    options.masterMoveMs = masterMs && game::isMasterMoveTime(*masterMs)
                               ? *masterMs
                               : game::GameOptions{}.masterMoveMs;
    connection.ip = read.text("IP", kIpBuffer).value_or("127.0.0.1");
    connection.host = read.text("Host", kHostBuffer).value_or("localhost");
    // Anything but exactly "Client", a missing value included, gives Server.
    connection.type = read.text("ConnectionType", kNameBuffer) == "Client" ? ConnectionType::Client
                                                                           : ConnectionType::Server;
    EngineSettings& engines = settings.engines;
    // The buffer is one more than kMaxEnginePath to hold the terminating zero, so a path of
    // kMaxEnginePath characters is kept; a missing one gives an empty path.
    engines.path = read.text("Engine", kMaxEnginePath + 1).value_or("");
    engines.playsX = read.flag("EngineX", false);
    engines.playsO = read.flag("EngineO", false);
    const std::optional<std::uint32_t> turnMs = read.number("EngineTurnMs");
    engines.turnMs = turnMs && validTurnMs(*turnMs) ? *turnMs : EngineSettings{}.turnMs;
    const std::optional<std::uint32_t> matchMs = read.number("EngineMatchMs");
    engines.matchMs = matchMs && validMatchMs(*matchMs) ? *matchMs : EngineSettings{}.matchMs;

    store.closeKey(*key);
    return settings;
}

bool saveSettings(SettingsStore& store, const StoredSettings& settings) {
    // The keys above are made one by one, as the registry wants them.
    for (const std::string_view parent : {kVendorKey, kProgramKey}) {
        if (const std::optional<KeyHandle> key = store.openKey(parent)) {
            store.closeKey(*key);
        }
    }
    const std::optional<KeyHandle> key = store.openKey(settingsKeyPath());
    if (!key) {
        return false;
    }
    const game::SessionSetup& session = settings.session;
    const game::GameOptions& options = session.options;
    const SoundSwitches& sounds = settings.sounds;
    // Booleans are stored as the numbers 1 and 0, which flag reads back on load.
    const auto flag = [&](std::string_view name, bool on) {
        store.writeNumber(*key, name, on ? 1 : 0);
    };

    store.writeString(*key, "Skin", settings.skin);
    store.writeString(*key, "XPlayer", kindName(session.playerKinds[0]));
    store.writeString(*key, "OPlayer", kindName(session.playerKinds[1]));
    store.writeNumber(*key, "Animation Speed", options.animationSpeed);
    flag("Advisor", options.advisor);
    flag("Sound", sounds.sound);
    flag("SoundVictory", sounds.victory);
    flag("SoundLoss", sounds.loss);
    flag("SoundEnd", sounds.end);
    flag("SoundMove", sounds.move);
    flag("SoundButtonPressed", sounds.buttonPressed);
    flag("SoundNewChampion", sounds.newChampion);
    flag("AskQuit", options.askQuit);
    flag("AskNewGame", options.askNewGame);
    flag("Show Danger", options.showDanger);
    store.writeNumber(*key, "Computer Skill", static_cast<std::uint32_t>(session.skill));
    store.writeNumber(*key, "MasterMoveMs", options.masterMoveMs);
    store.writeString(*key, "IP", settings.connection.ip);
    store.writeString(*key, "Host", settings.connection.host);
    store.writeString(*key, "ConnectionType",
                      settings.connection.type == ConnectionType::Client ? "Client" : "Server");
    store.writeString(*key, "Engine", settings.engines.path);
    flag("EngineX", settings.engines.playsX);
    flag("EngineO", settings.engines.playsO);
    store.writeNumber(*key, "EngineTurnMs", settings.engines.turnMs);
    store.writeNumber(*key, "EngineMatchMs", settings.engines.matchMs);
    // The result is closeKey's; for RegistryFileStore that close is where the file may be written.
    return store.closeKey(*key);
}

}  // namespace tessarine::settings
