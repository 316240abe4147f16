/*
 * Appends bytes to a growing vector in little-endian order, so tests can lay out binary file
 * images field by field. The wider writers are built from the narrower ones: u32 writes its low 16
 * bits and then its high 16 bits. A size that is not known yet can be written as zero, and
 * patchU32 fills it in later at an offset taken from size().
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tessarine::skin::test {

// Little-endian writing of hand-built file images for the decoders' tests.
class ByteWriter {
public:
    void u8(unsigned v) { m_bytes.push_back(static_cast<std::uint8_t>(v)); }
    void u16(unsigned v) {
        u8(v & 0xFF);
        u8((v >> 8) & 0xFF);
    }
    void u32(std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    void tag(std::string_view fourLetters) {
        for (char c : fourLetters) {
            u8(static_cast<unsigned char>(c));
        }
    }
    void bytes(const std::vector<std::uint8_t>& more) {
        m_bytes.insert(m_bytes.end(), more.begin(), more.end());
    }
    void zeros(std::size_t count) { m_bytes.insert(m_bytes.end(), count, 0); }

    // Overwrites four existing bytes, lowest first. offset + 3 must already lie inside the image,
    // because indexing never grows the vector.
    void patchU32(std::size_t offset, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            m_bytes[offset + i] = static_cast<std::uint8_t>(v >> (8 * i));
        }
    }

    std::size_t size() const { return m_bytes.size(); }
    const std::vector<std::uint8_t>& data() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};

}  // namespace tessarine::skin::test
