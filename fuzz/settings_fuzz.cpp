// The settings file (REGEDIT4 text that a person may have edited). Reading never fails, and what
// the store writes is a fixed point: the keys read from any text, written and read again, are
// the same keys with the same values, the written text reads back whole, and writing those keys
// again gives the same text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "settings/registry_file.h"
#include "settings/registry_keys.h"
#include "settings/settings_store.h"

using namespace tessarine::settings;

namespace {

bool sameValue(const StoredValue& a, const StoredValue& b) {
    return a.type == b.type && a.text == b.text &&
           (a.type != ValueType::Number || a.number == b.number);
}

// Every key and value of `expected` is in `actual` with the same data, and `actual` holds no key
// with values that `expected` lacks. A key without values may be left out of the text when a
// key below it implies it; it must still exist.
void checkSameKeys(const RegistryKeys& expected, const RegistryKeys& actual) {
    for (const RegistryKey& key : expected.keys()) {
        FUZZ_CHECK(actual.exists(key.path));
        for (const NamedValue& named : key.values) {
            const StoredValue* found = actual.value(key.path, named.name);
            FUZZ_CHECK(found != nullptr);
            FUZZ_CHECK(sameValue(*found, named.value));
        }
    }
    for (const RegistryKey& key : actual.keys()) {
        const RegistryKey* original = expected.find(key.path);
        FUZZ_CHECK(original != nullptr || key.values.empty());
        if (original != nullptr) {
            FUZZ_CHECK(original->values.size() == key.values.size());
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ParsedRegistryFile first = parseRegistryFile(text);
    const std::string written = formatRegistryFile(first.keys);

    const ParsedRegistryFile second = parseRegistryFile(written);
    FUZZ_CHECK(second.keptWhole);
    checkSameKeys(first.keys, second.keys);
    FUZZ_CHECK(formatRegistryFile(second.keys) == written);
    return 0;
}
