#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessarine::settings {

// The kinds of value a key holds. Only strings and 32-bit numbers are ever written; any other
// kind found in the store is kept as it is, and reads as the wrong type wherever a string or a
// number is wanted.
enum class ValueType : std::uint8_t {
    String,
    Number,
    Other,
};

// One value as the store holds it.
struct StoredValue {
    ValueType type = ValueType::Other;
    // String: the characters without the terminating zero. Other: the store's own notation of
    // the data, only meaningful to the store that gave it.
    std::string text;
    std::uint32_t number = 0;  // Number only

    // The bytes the data takes as the registry counts them: a string with its terminating zero,
    // so a string fits a buffer of N bytes when this is at most N; a number 4; another type the
    // length of its notation.
    std::size_t dataSize() const {
        switch (type) {
            case ValueType::String:
                return text.size() + 1;
            case ValueType::Number:
                return sizeof(number);
            case ValueType::Other:
                break;
        }
        return text.size();
    }
};

// A key opened in a store; only meaningful to the store that gave it, until it is closed.
struct KeyHandle {
    std::uint32_t id = 0;
};

// Where the player's choices are kept between runs: keys named by a path below the current
// user's root ("Software\Corvantis\Tessarine\Version 2.4"), each holding named values. The shape
// is what the game does with the Windows registry, so the real registry can stand behind it.
// Key paths and value names compare without regard to ASCII letter case, as the registry's do.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // Opens the key, creating it and the keys above it when missing. None when the store cannot
    // be opened or the path cannot name a key.
    virtual std::optional<KeyHandle> openKey(std::string_view path) = 0;

    // The value of that name in the open key; none when it holds no such value.
    virtual std::optional<StoredValue> readValue(KeyHandle key, std::string_view name) const = 0;

    // Set a value, replacing one of the same name (in its place) or adding it after the key's
    // other values. False when the value was not taken.
    virtual bool writeString(KeyHandle key, std::string_view name, std::string_view text) = 0;
    virtual bool writeNumber(KeyHandle key, std::string_view name, std::uint32_t number) = 0;

    // Closes the key, making what was written through it last. False when that failed; the
    // handle is no longer valid either way.
    virtual bool closeKey(KeyHandle key) = 0;

    // Makes last whatever closes kept back (a store may hold its writes while the program starts,
    // see RegistryFileStore::holdWrites). False when that failed; true when nothing waits.
    virtual bool writeHeld() { return true; }
};

}  // namespace tessarine::settings
