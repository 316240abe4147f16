#include "ai/random_source.h"

#include <chrono>
#include <mutex>

namespace tessarine::ai {

namespace {

// The process-wide generator is drawn from by the computer's thread and by the hint on the
// window thread.
class SharedRandom final : public RandomSource {
public:
    int next() override {
        std::lock_guard lock(m_mutex);
        return m_generator.next();
    }
    void seed(std::uint32_t seed) {
        std::lock_guard lock(m_mutex);
        m_generator = LcgRandom(seed);
    }

private:
    std::mutex m_mutex;
    LcgRandom m_generator{1};
};

SharedRandom& shared() {
    static SharedRandom instance;
    return instance;
}

}  // namespace

RandomSource& processRandom() {
    return shared();
}

void seedProcessRandom(std::uint32_t seed) {
    shared().seed(seed);
}

void seedProcessRandomFromClock() {
    using namespace std::chrono;
    const auto seconds =
        duration_cast<std::chrono::seconds>(system_clock::now().time_since_epoch());
    seedProcessRandom(static_cast<std::uint32_t>(seconds.count()));
}

}  // namespace tessarine::ai
