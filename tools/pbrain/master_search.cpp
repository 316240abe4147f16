#include "pbrain/master_search.h"

#include "search/transposition_table.h"

namespace tessarine::pbrain {

namespace {

constexpr int kLargestTableBits = 20;
constexpr int kSmallestTableBits = 10;

}  // namespace

int tableBitsFor(std::uint64_t maxMemory) {
    if (maxMemory == 0) {
        return kLargestTableBits;
    }
    int bits = kLargestTableBits;
    while (bits > kSmallestTableBits &&
           (std::uint64_t{sizeof(search::TableEntry)} << bits) > maxMemory / 2) {
        --bits;
    }
    return bits;
}

void MasterSearch::prepare(std::uint64_t maxMemory) {
    m_maxMemory = maxMemory;
    const int bits = tableBitsFor(maxMemory);
    if (m_engine && bits == m_bits) {
        return;
    }
    // The old table goes first, so that both never take memory at once.
    m_engine.reset();
    m_engine = std::make_unique<search::Engine>(bits);
    m_bits = bits;
}

search::SearchReport MasterSearch::choose(const board::Board& position, board::Side side,
                                          board::WinRule rule, MoveTime time) {
    const auto start = std::chrono::steady_clock::now();
    if (!m_engine) {
        prepare(m_maxMemory);
    }
    const auto preparing = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    search::SearchLimits limits;
    limits.time = time.limit - preparing;
    limits.aim = std::max(time.aim - preparing, std::chrono::milliseconds(1));
    return m_engine->choose(position, side, rule, limits);
}

}  // namespace tessarine::pbrain
