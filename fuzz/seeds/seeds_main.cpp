// tessarine-fuzz-seeds DIR: writes every fuzz target's seed corpus into DIR/<target>/. The build
// runs it, so the corpora come from the same builders as the tests and no binary file is kept.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "seeds/seeds.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::vector<tessarine::fuzz::TargetSeeds> all = tessarine::fuzz::skinSeeds();
    for (auto more : {tessarine::fuzz::textSeeds(), tessarine::fuzz::wireSeeds()}) {
        all.insert(all.end(), more.begin(), more.end());
    }
    for (const tessarine::fuzz::TargetSeeds& target : all) {
        const std::filesystem::path dir = folder / target.target;
        std::filesystem::create_directories(dir);
        for (std::size_t i = 0; i < target.seeds.size(); ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "seed-%03zu", i);
            std::ofstream out(dir / name, std::ios::binary);
            out.write(reinterpret_cast<const char*>(target.seeds[i].data()),
                      static_cast<std::streamsize>(target.seeds[i].size()));
            if (!out) {
                std::fprintf(stderr, "cannot write %s\n", (dir / name).c_str());
                return 1;
            }
        }
    }
    return 0;
}
