/*
 * Builds .cur, .ico and animated cursor images byte by byte through ByteWriter. buildPicture
 * writes one directory picture: a 40-byte info header, the palette, the packed colour rows and
 * then the packed 1-bit mask rows. buildIconFile writes the 6-byte header and one 16-byte
 * directory entry per picture, then appends the bodies in the same order, so each entry's offset
 * is the running sum of the bodies before it. buildAni wraps whole cursor files as frames of a
 * RIFF image and patches the overall size in last.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "skin/bmp_builder.h"
#include "skin/byte_writer.h"

namespace tessarine::skin::test {

// One picture of a hand-built .cur or .ico file.
struct IconPicture {
    std::int32_t width = 1;
    std::int32_t height = 1;
    unsigned bitCount = 24;
    std::vector<std::uint32_t> palette;  // 0x00RRGGBB; fewer than 2^bits is written as used count
    std::vector<std::vector<std::uint32_t>> colours;  // from the top: indices or pixel values
    std::vector<std::vector<std::uint32_t>> mask;     // from the top, 1 = masked; empty: none
    std::uint16_t hotX = 0;                           // directory fields; a cursor's hot spot
    std::uint16_t hotY = 0;
    bool png = false;  // stored as a PNG stream instead (only its signature here)
};

inline std::vector<std::uint8_t> buildPicture(const IconPicture& p) {
    ByteWriter w;
    if (p.png) {
        // For a PNG picture only the 8-byte signature is real, followed by 32 zero bytes.
        w.bytes({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'});
        w.zeros(32);
        return w.data();
    }
    w.u32(40);
    w.u32(static_cast<std::uint32_t>(p.width));
    // The info header's height counts the colour rows and the mask rows together, so a picture 2
    // high is written as 4.
    w.u32(static_cast<std::uint32_t>(p.height * 2));
    w.u16(1);
    w.u16(p.bitCount);
    // Compression, image size and the two resolutions are all zero, meaning uncompressed.
    w.u32(0);
    w.u32(0);
    w.u32(0);
    w.u32(0);
    // The depth test comes first, so no shift by 24 or 32 is ever evaluated. For example, 8 bits
    // with 4 palette entries writes a used count of 4, while a full 2-entry palette at 1 bit
    // writes 0.
    const bool partial = p.bitCount <= 8 && p.palette.size() < (1u << p.bitCount);
    w.u32(partial ? static_cast<std::uint32_t>(p.palette.size()) : 0);
    w.u32(0);
    for (std::uint32_t colour : p.palette) {
        w.u32(colour);
    }
    w.bytes(packRows(p.colours, p.bitCount));
    std::vector<std::vector<std::uint32_t>> mask = p.mask;
    // With no mask given, every pixel is unmasked and shows its own colour.
    if (mask.empty()) {
        mask.assign(static_cast<std::size_t>(p.height),
                    std::vector<std::uint32_t>(static_cast<std::size_t>(p.width), 0));
    }
    w.bytes(packRows(mask, 1));
    return w.data();
}

// type 1: icon, type 2: cursor.
inline std::vector<std::uint8_t> buildIconFile(std::uint16_t type,
                                               const std::vector<IconPicture>& pictures) {
    ByteWriter w;
    w.u16(0);
    w.u16(type);
    w.u16(static_cast<unsigned>(pictures.size()));
    std::vector<std::vector<std::uint8_t>> bodies;
    // The first body starts after the header and all the entries: one picture gives 6 + 16 = 22.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(pictures.size());
    for (const IconPicture& p : pictures) {
        bodies.push_back(buildPicture(p));
        // A single byte cannot hold 256 or more, so such sizes are written as 0. A 300-wide
        // picture then shows its real width only in its own header.
        w.u8(p.width >= 256 ? 0 : static_cast<unsigned>(p.width));
        w.u8(p.height >= 256 ? 0 : static_cast<unsigned>(p.height));
        w.u8(0);
        w.u8(0);
        // For a cursor these two fields hold the hot spot; for an icon they hold planes = 1 and
        // the bit count.
        w.u16(type == 2 ? p.hotX : 1);
        w.u16(type == 2 ? p.hotY : p.bitCount);
        w.u32(static_cast<std::uint32_t>(bodies.back().size()));
        w.u32(offset);
        offset += static_cast<std::uint32_t>(bodies.back().size());
    }
    for (const auto& body : bodies) {
        w.bytes(body);
    }
    return w.data();
}

// An animated cursor holding whole cursor files as frames, with an optional display order.
inline std::vector<std::uint8_t> buildAni(const std::vector<std::vector<std::uint8_t>>& frames,
                                          const std::vector<std::uint32_t>& sequence = {}) {
    ByteWriter w;
    w.tag("RIFF");
    // This is a placeholder for the RIFF size, patched at the end.
    w.u32(0);
    w.tag("ACON");
    w.tag("LIST");  // a list the reader skips
    // 14 = "INFO" + "INAM" + a 4-byte size + 2 data bytes: the 1-byte name plus one byte of
    // padding to an even length.
    w.u32(14);
    w.tag("INFO");
    w.tag("INAM");
    w.u32(1);
    w.u8('x');
    w.u8(0);
    w.tag("anih");
    w.u32(36);
    // The anih chunk's size comes first and is then repeated as the header's own size field, both
    // 36.
    w.u32(36);
    w.u32(static_cast<std::uint32_t>(frames.size()));
    // The step count equals the frame count when no sequence is given.
    w.u32(static_cast<std::uint32_t>(sequence.empty() ? frames.size() : sequence.size()));
    w.zeros(20);
    // Bit 0 marks the frames as icon data; bit 1, set only when a sequence is given, announces the
    // seq chunk.
    w.u32(sequence.empty() ? 1 : 3);
    if (!sequence.empty()) {
        w.tag("seq ");
        w.u32(static_cast<std::uint32_t>(4 * sequence.size()));
        for (std::uint32_t step : sequence) {
            w.u32(step);
        }
    }
    std::uint32_t listSize = 4;
    for (const auto& f : frames) {
        // Each frame costs an 8-byte chunk header plus its data padded to an even length, and the
        // 4 counts the "fram" tag. Two frames of 101 and 40 bytes give 4 + 110 + 48 = 162.
        listSize += 8 + static_cast<std::uint32_t>(f.size() + f.size() % 2);
    }
    w.tag("LIST");
    w.u32(listSize);
    w.tag("fram");
    for (const auto& f : frames) {
        w.tag("icon");
        w.u32(static_cast<std::uint32_t>(f.size()));
        w.bytes(f);
        if (f.size() % 2 != 0) {
            w.u8(0);
        }
    }
    // The RIFF size counts everything after the tag and the size field themselves.
    w.patchU32(4, static_cast<std::uint32_t>(w.size() - 8));
    return w.data();
}

}  // namespace tessarine::skin::test
