#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/settings_test_folder.h"
#include "skin/byte_writer.h"
#include "tournament/champion_record.h"

namespace tessarine::tournament::test {

using Bytes = std::vector<std::uint8_t>;

// Champions files written byte by byte from the layout, not through the code under test.
// `fill` is what the meaningless bytes hold: zero as the program writes them, anything as a file
// may hold them.
class ChampionsBytes {
public:
    ChampionsBytes& header(std::string_view tag = "Tessarine[Corvantis]",
                           std::int32_t version = 230, std::uint8_t fill = 0) {
        text(tag, 40, fill);
        m_w.u32(static_cast<std::uint32_t>(version));
        return *this;
    }

    // The record's name goes in as it stands: 40 characters or more fill the field without a
    // zero.
    ChampionsBytes& record(const ChampionRecord& r, std::uint8_t fill = 0) {
        text(r.name, 40, fill);
        m_w.u8(r.inUse ? 1 : 0);
        pad(3, fill);
        for (std::int32_t v : {r.won, r.lost, r.bestWinStreak, r.winStreak, r.lossStreak}) {
            m_w.u32(static_cast<std::uint32_t>(v));
        }
        m_w.u8(r.skill);
        pad(3, fill);
        for (std::int32_t v : {r.score, r.humanSeconds, r.computerSeconds}) {
            m_w.u32(static_cast<std::uint32_t>(v));
        }
        return *this;
    }

    ChampionsBytes& raw(const Bytes& more) {
        m_w.bytes(more);
        return *this;
    }

    const Bytes& bytes() const { return m_w.data(); }
    operator Bytes() const { return m_w.data(); }  // NOLINT: reads as the file it builds

private:
    void text(std::string_view value, std::size_t field, std::uint8_t fill) {
        const std::size_t length = std::min(value.size(), field);
        m_w.tag(value.substr(0, length));
        if (length < field) {
            m_w.u8(0);
            pad(field - length - 1, fill);
        }
    }
    void pad(std::size_t count, std::uint8_t fill) {
        for (std::size_t i = 0; i < count; ++i) {
            m_w.u8(fill);
        }
    }

    skin::test::ByteWriter m_w;
};

// A record as the program writes it: in use.
inline ChampionRecord champion(std::string name, std::uint8_t skill, std::int32_t won,
                               std::int32_t lost, std::int32_t humanSeconds,
                               std::int32_t computerSeconds) {
    ChampionRecord r;
    r.name = std::move(name);
    r.inUse = true;
    r.skill = skill;
    r.won = won;
    r.lost = lost;
    r.humanSeconds = humanSeconds;
    r.computerSeconds = computerSeconds;
    return r;
}

inline Bytes fileBytes(const std::filesystem::path& file) {
    const std::string text = settings::test::readBytes(file);
    return {text.begin(), text.end()};
}

inline void writeFileBytes(const std::filesystem::path& file, const Bytes& bytes) {
    settings::test::writeBytes(file, std::string(bytes.begin(), bytes.end()));
}

}  // namespace tessarine::tournament::test
