/*
 * Collects pairs of benchmark names, records each run's CPU nanoseconds per iteration by name, and
 * after the console table prints plain time over fast time for each pair. Pairs must be declared
 * before Finalize runs.
 */
#include "ratio_reporter.h"

#include <cstdio>

namespace tessarine::bench {

namespace {

// A function-local static, so pairs declared from other files' static initializers find it built
// whatever the initialization order.
std::vector<std::pair<std::string, std::string>>& pairs() {
    static std::vector<std::pair<std::string, std::string>> all;
    return all;
}

}  // namespace

void comparePair(std::string fast, std::string plain) {
    pairs().emplace_back(std::move(fast), std::move(plain));
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Aggregate rows and zero-iteration runs are skipped. A repeated name overwrites its
        // earlier time.
        if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
            // Processor time, so that other work on the machine does not tilt the ratio.
            m_nsPerIteration[run.benchmark_name()] =
                run.GetAdjustedCPUTime() *
                benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    std::printf("\nRatios (plain CPU time / fast CPU time, same run):\n");
    for (const auto& [fast, plain] : pairs()) {
        auto f = m_nsPerIteration.find(fast);
        auto p = m_nsPerIteration.find(plain);
        // A pair is skipped when either name never reported, such as a benchmark that skipped with
        // an error, or when the fast time is not positive. Example: 300 ns plain over 20 ns fast
        // prints 15.0x.
        if (f == m_nsPerIteration.end() || p == m_nsPerIteration.end() || f->second <= 0) {
            continue;
        }
        std::printf("  %-40s %10.1fx faster than %s\n", fast.c_str(), p->second / f->second,
                    plain.c_str());
    }
}

}  // namespace tessarine::bench
