#include "ini_writer.h"

namespace tessarine::skingen {

void IniWriter::section(std::string name) {
    if (!m_lines.empty()) {
        m_lines.emplace_back();
    }
    // Built with append: GCC 12 at -O3 warns falsely (-Wrestrict) on "[" + std::move(name).
    std::string line = "[";
    line.append(name).append("]");
    m_lines.push_back(std::move(line));
}

void IniWriter::set(std::string key, std::string value) {
    m_lines.push_back(std::move(key) + "=" + std::move(value));
}

void IniWriter::set(std::string key, int value) {
    set(std::move(key), std::to_string(value));
}

void IniWriter::set(std::string key, int a, int b) {
    set(std::move(key), std::to_string(a) + "," + std::to_string(b));
}

void IniWriter::set(std::string key, int a, int b, int c, int d) {
    set(std::move(key), std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) +
                            "," + std::to_string(d));
}

void IniWriter::comment(std::string text) {
    m_lines.push_back("; " + std::move(text));
}

std::string IniWriter::text() const {
    // CR LF line ends, as the game's own tools write them; the reader ignores the CR.
    std::string out;
    for (const std::string& line : m_lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

}  // namespace tessarine::skingen
