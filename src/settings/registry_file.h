#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "settings/registry_keys.h"

namespace tessarine::settings {

// The registry as text, in the REGEDIT4 notation a person can read and edit:
//
//   REGEDIT4
//
//   [HKEY_CURRENT_USER\Software\Corvantis\Tessarine\Version 2.4]
//   "Skin"="MainSkin"
//   "Animation Speed"=dword:00000001
//
// A section line names a key by its full path; the value lines below it belong to it. A value is
// "name"=data, or @=data for the key's default value. Names and string data are quoted, a
// backslash written \\ and a quote \" (any other backslash is taken as it stands). A
// number is dword: and up to eight hex digits. Any other data ("hex:..", "hex(2):..") is kept as
// it is written, joined over lines continued with a trailing backslash, and written back on one
// line.
//
// Reading never fails: lines end at LF, CRLF or CR, the header and blank lines are optional, a
// UTF-8 byte order mark is dropped, and lines that cannot be read (junk, a NUL byte, a value
// outside any key, a deletion, a name or data beyond the bounds) are skipped while the rest
// loads. Reading takes time and memory in proportion to the text.

// Longest key path or value name, and longest data (a string's characters, or another type's
// notation), read or written.
inline constexpr std::size_t kMaxRegistryNameLength = 1024;
inline constexpr std::size_t kMaxRegistryDataLength = 16384;

// The two functions below are a pure codec: any text read, written and read again gives the same
// keys as the first read, and writing what a text written by formatRegistryFile reads as gives
// that text again.

struct ParsedRegistryFile {
    RegistryKeys keys;
    // False when anything in the text is not in keys: a skipped line, or a value given again
    // under the same name in the same key, where the later one wins.
    bool keptWhole = true;
};

// A key that holds no value and has a key below it is not in keys: the lower key implies it.
ParsedRegistryFile parseRegistryFile(std::string_view text);

// The keys as text, header first, each key followed by a blank line. A key without values that
// has a key below it is left out: the lower key implies it. Data of another type is continued
// over lines where it would not read back as it stands (it begins with a quote, or ends in a
// backslash or a blank). What no notation reads back the same is left out: a key path or name
// that cannot be written, a string holding a NUL, CR or LF or beyond the bounds, other data
// that is empty, "-", begins with a blank or reads as a number.
std::string formatRegistryFile(const RegistryKeys& keys);

// Whether the text is within the bounds and holds no NUL, CR or LF, so that the notation holds
// it on one line and reads it back unchanged. Value names and string data both need it.
bool isWritableText(std::string_view text, std::size_t maxLength);

// Whether the path names a key: names separated by single backslashes, none empty, writable as
// a name.
bool isWritableKeyPath(std::string_view path);

}  // namespace tessarine::settings
