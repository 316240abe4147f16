#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tessarine::skingen {

// Builds the text of skin.ini. Sections and keys come out in the order they were set; keys
// are written exactly as given ("Key=Value", no blanks), because the game's reader compares
// keys and values byte for byte and keeps blanks around "=".
class IniWriter {
public:
    void section(std::string name);
    void set(std::string key, std::string value);
    void set(std::string key, int value);
    void set(std::string key, int a, int b);
    void set(std::string key, int a, int b, int c, int d);
    // A comment line: it holds no "=", so the reader skips it.
    void comment(std::string text);

    std::string text() const;

private:
    std::vector<std::string> m_lines;
};

}  // namespace tessarine::skingen
