#pragma once

#include <chrono>
#include <cstdlib>
#include <string>

// The tests wait for events; where a wait still needs an upper bound (a reply that never comes
// must fail the test, not hang it), the bound is multiplied by one factor. A sanitizer build runs
// several times slower and a busy machine slows every process, so the factor is the build's own
// (TESSARINE_TEST_TIME_SCALE_DEFAULT, set by CMake) unless TESSARINE_TEST_TIME_SCALE in the
// environment names another.
namespace tessarine::test_time {

#ifndef TESSARINE_TEST_TIME_SCALE_DEFAULT
#define TESSARINE_TEST_TIME_SCALE_DEFAULT 1
#endif

// A factor from 1 to 100; a value that is not a number in that range is ignored, so that a typo
// cannot turn every wait into a hang or into nothing.
inline double scale() {
    static const double factor = [] {
        const double fallback = TESSARINE_TEST_TIME_SCALE_DEFAULT;
        const char* text = std::getenv("TESSARINE_TEST_TIME_SCALE");
        if (text == nullptr || *text == '\0') {
            return fallback;
        }
        char* end = nullptr;
        const double value = std::strtod(text, &end);
        return *end == '\0' && value >= 1.0 && value <= 100.0 ? value : fallback;
    }();
    return factor;
}

// `allowance` as the bound of a wait in this build and on this machine.
template <typename Rep, typename Period>
std::chrono::milliseconds scaled(std::chrono::duration<Rep, Period> allowance) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(allowance).count();
    return std::chrono::milliseconds(static_cast<std::chrono::milliseconds::rep>(ms * scale()));
}

inline int scaledMs(int ms) {
    return static_cast<int>(ms * scale());
}

}  // namespace tessarine::test_time
