#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace tessarine::skin {

// Little-endian reads from the bytes of a file. A read that would leave the bytes gives 0, so
// no read can go out of bounds; callers check with `holds` that what a file claims is there
// before they trust a value.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    std::size_t size() const { return m_bytes.size(); }

    // Whether `length` bytes from `offset` lie inside; false for any sum that would overflow.
    bool holds(std::uint64_t offset, std::uint64_t length) const {
        return offset <= m_bytes.size() && length <= m_bytes.size() - offset;
    }

    std::uint8_t u8(std::uint64_t offset) const {
        return holds(offset, 1) ? m_bytes[static_cast<std::size_t>(offset)] : 0;
    }
    std::uint16_t u16(std::uint64_t offset) const {
        if (!holds(offset, 2)) {
            return 0;
        }
        return static_cast<std::uint16_t>(u8(offset) | (u8(offset + 1) << 8));
    }
    std::uint32_t u32(std::uint64_t offset) const {
        if (!holds(offset, 4)) {
            return 0;
        }
        return std::uint32_t{u16(offset)} | (std::uint32_t{u16(offset + 2)} << 16);
    }
    std::int32_t i32(std::uint64_t offset) const { return static_cast<std::int32_t>(u32(offset)); }

    // The bytes from `offset` on, at most `length` of them; empty beyond the end.
    std::span<const std::uint8_t> from(std::uint64_t offset,
                                       std::uint64_t length = UINT64_MAX) const {
        if (offset >= m_bytes.size()) {
            return {};
        }
        const std::uint64_t left = m_bytes.size() - offset;
        return m_bytes.subspan(static_cast<std::size_t>(offset),
                               static_cast<std::size_t>(length < left ? length : left));
    }

private:
    std::span<const std::uint8_t> m_bytes;
};

}  // namespace tessarine::skin
