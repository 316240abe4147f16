#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tessarine::bench {

// Declares that `plain` is the straightforward version of `fast`; after the run the reporter
// prints how many times faster the fast version was in the same run. Machines differ, ratios
// measured side by side do not (much).
void comparePair(std::string fast, std::string plain);

// Prints the usual console table, then one ratio line per declared pair.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::map<std::string, double> m_nsPerIteration;
};

}  // namespace tessarine::bench
