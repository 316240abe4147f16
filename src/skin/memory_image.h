#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tessarine::skin {

// The bytes of one archive entry held in memory, followed by one zero byte so that a text entry
// (a skin's description) can be read as a string. The length counts the entry's bytes only.
class MemoryImage {
public:
    MemoryImage() : m_buffer(1, 0) {}
    explicit MemoryImage(std::vector<std::uint8_t> bytes) : m_buffer(std::move(bytes)) {
        m_buffer.push_back(0);
    }

    std::uint32_t length() const { return static_cast<std::uint32_t>(m_buffer.size() - 1); }
    // The entry's bytes, without the terminating zero.
    std::span<const std::uint8_t> bytes() const { return {m_buffer.data(), m_buffer.size() - 1}; }
    // The entry's bytes followed by the zero byte; a text stops at its first zero byte.
    const char* text() const { return reinterpret_cast<const char*>(m_buffer.data()); }

private:
    std::vector<std::uint8_t> m_buffer;  // always ends with the zero byte
};

}  // namespace tessarine::skin
