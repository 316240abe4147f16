#pragma once

#include <cstdio>
#include <cstdlib>

// A property a target checks on every input. A broken one aborts, so that libFuzzer keeps the
// input that broke it (crash-<hash>) as it does for a sanitizer's report.
#define FUZZ_CHECK(condition) \
    ((condition) ? void(0) : ::tessarine::fuzz::checkFailed(#condition, __FILE__, __LINE__))

namespace tessarine::fuzz {

[[noreturn]] inline void checkFailed(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
    std::abort();
}

}  // namespace tessarine::fuzz
