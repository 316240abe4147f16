#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tessarine::skingen {

// Little-endian bytes appended one field at a time, as the BMP and cursor headers are laid out.
class ByteSink {
public:
    void u8(std::uint8_t value) { m_bytes.push_back(value); }
    void u16(std::uint16_t value) {
        u8(static_cast<std::uint8_t>(value));
        u8(static_cast<std::uint8_t>(value >> 8));
    }
    void u32(std::uint32_t value) {
        u16(static_cast<std::uint16_t>(value));
        u16(static_cast<std::uint16_t>(value >> 16));
    }
    void text(std::string_view chars) { m_bytes.insert(m_bytes.end(), chars.begin(), chars.end()); }
    std::vector<std::uint8_t> take() { return std::move(m_bytes); }

private:
    std::vector<std::uint8_t> m_bytes;
};

}  // namespace tessarine::skingen
