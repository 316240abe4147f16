/*
 * Holds keys in a vector with a folded-path index beside it. Each key's values sit in a vector
 * whose folded-name index is at the same position in m_valueIndex, and addIndex is the one place
 * that grows both.
 */
#include "settings/registry_keys.h"

#include <utility>

namespace tessarine::settings {

// Only bytes A to Z change, so letters outside ASCII, such as UTF-8 sequences, keep their case and
// match only when spelt alike.
std::string foldCase(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return folded;
}

const RegistryKey* RegistryKeys::find(std::string_view path) const {
    const auto found = m_keyIndex.find(foldCase(path));
    return found == m_keyIndex.end() ? nullptr : &m_keys[found->second];
}

bool RegistryKeys::exists(std::string_view path) const {
    const std::string folded = foldCase(path);
    if (m_keyIndex.contains(folded)) {
        return true;
    }
    // The trailing backslash keeps "Soft" from being implied by "Software\\X"; the scan goes over
    // every held key.
    const std::string parent = folded + '\\';
    for (const auto& [heldPath, index] : m_keyIndex) {
        if (heldPath.starts_with(parent)) {
            return true;
        }
    }
    return false;
}

RegistryKey& RegistryKeys::add(std::string_view path) {
    return m_keys[addIndex(path)];
}

std::size_t RegistryKeys::addIndex(std::string_view path) {
    // The index takes m_keys.size() only when the path is new, and the key and its empty value
    // index are then appended at that position.
    const auto [found, added] = m_keyIndex.try_emplace(foldCase(path), m_keys.size());
    if (added) {
        m_keys.push_back(RegistryKey{std::string(path), {}});
        m_valueIndex.emplace_back();
    }
    return found->second;
}

const StoredValue* RegistryKeys::value(std::string_view path, std::string_view name) const {
    const auto key = m_keyIndex.find(foldCase(path));
    if (key == m_keyIndex.end()) {
        return nullptr;
    }
    const auto& index = m_valueIndex[key->second];
    const auto found = index.find(foldCase(name));
    return found == index.end() ? nullptr : &m_keys[key->second].values[found->second].value;
}

bool RegistryKeys::set(std::string_view path, std::string_view name, StoredValue value) {
    const std::size_t key = addIndex(path);
    std::vector<NamedValue>& values = m_keys[key].values;
    const auto [found, added] = m_valueIndex[key].try_emplace(foldCase(name), values.size());
    if (added) {
        values.push_back(NamedValue{std::string(name), std::move(value)});
        return false;
    }
    values[found->second].value = std::move(value);
    return true;
}

}  // namespace tessarine::settings
