#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "settings/settings_store.h"

namespace tessarine::settings {

// Every field counts, the ones a type leaves unused too.
inline bool operator==(const StoredValue& a, const StoredValue& b) {
    return a.type == b.type && a.text == b.text && a.number == b.number;
}

struct NamedValue {
    std::string name;  // "" is the key's default value
    StoredValue value;

    friend bool operator==(const NamedValue&, const NamedValue&) = default;
};

struct RegistryKey {
    std::string path;  // the full path, root key included, spelt as first met
    std::vector<NamedValue> values;

    friend bool operator==(const RegistryKey&, const RegistryKey&) = default;
};

// Keys with their values, both in the order first met. Paths and names are matched without
// regard to ASCII letter case, as the registry matches them, and keep the spelling they were
// first given. Look-ups go through an index, so a file of many values loads in linear time.
class RegistryKeys {
public:
    const std::vector<RegistryKey>& keys() const { return m_keys; }

    const RegistryKey* find(std::string_view path) const;
    // Whether the key is held itself or is implied by a key held below it.
    bool exists(std::string_view path) const;
    // The key of that path, added after the others when missing.
    RegistryKey& add(std::string_view path);

    const StoredValue* value(std::string_view path, std::string_view name) const;
    // Sets the value in its place, or adds the key and the value at their ends. True when a
    // value of that name was replaced.
    bool set(std::string_view path, std::string_view name, StoredValue value);

    // The same keys and values, spelt the same, in the same order.
    friend bool operator==(const RegistryKeys& a, const RegistryKeys& b) {
        return a.m_keys == b.m_keys;
    }

private:
    std::size_t addIndex(std::string_view path);

    std::vector<RegistryKey> m_keys;
    std::vector<std::unordered_map<std::string, std::size_t>> m_valueIndex;  // per key
    std::unordered_map<std::string, std::size_t> m_keyIndex;
};

// The text with ASCII letters in lower case: the form under which paths and names are matched.
std::string foldCase(std::string_view text);

}  // namespace tessarine::settings
