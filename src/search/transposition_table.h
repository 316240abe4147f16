#pragma once

#include <cstdint>
#include <vector>

namespace tessarine::search {

enum class Bound : std::uint8_t { None, Exact, Lower, Upper };

struct TableEntry {
    std::uint64_t key = 0;
    std::int32_t score = 0;
    std::int16_t moveX = 0;  // the best move as a board cell, so it survives a new window
    std::int16_t moveY = 0;
    std::int8_t depth = -1;
    Bound bound = Bound::None;
    bool hasMove = false;
};

// A fixed-size table of searched positions, one entry per slot, a deeper result replacing a
// shallower one of another position.
class TranspositionTable {
public:
    explicit TranspositionTable(int bits)
        : m_entries(std::size_t{1} << bits), m_mask((1u << bits) - 1) {}

    const TableEntry* find(std::uint64_t key) const {
        const TableEntry& entry = m_entries[key & m_mask];
        return entry.key == key && entry.bound != Bound::None ? &entry : nullptr;
    }

    // Starts reading the entry's slot into the cache while the caller does other work: the
    // table is far larger than the cache, and a find waits on memory otherwise.
    void prefetch(std::uint64_t key) const { __builtin_prefetch(&m_entries[key & m_mask]); }

    void store(const TableEntry& fresh) {
        TableEntry& slot = m_entries[fresh.key & m_mask];
        if (slot.key != fresh.key && slot.depth > fresh.depth + 2) {
            return;
        }
        TableEntry merged = fresh;
        if (!merged.hasMove && slot.key == fresh.key && slot.hasMove) {
            merged.hasMove = true;
            merged.moveX = slot.moveX;
            merged.moveY = slot.moveY;
        }
        slot = merged;
    }

    void clear() { m_entries.assign(m_entries.size(), TableEntry{}); }

private:
    std::vector<TableEntry> m_entries;
    std::uint64_t m_mask;
};

}  // namespace tessarine::search
