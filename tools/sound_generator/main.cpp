// Writes the game's sound archive: the seven WAV files, synthesised, in one ZIP archive.
//
//   tessarine-sound-generator OUTPUT.snd [--wav-dir DIR]
//
// --wav-dir also writes the WAV files loose into DIR, for listening to them.

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "sound_set.h"
#include "zip_archive.h"

int main(int argc, char** argv) {
    std::string output;
    std::string wavDir;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--wav-dir" && i + 1 < argc) {
            wavDir = argv[++i];
        } else {
            output = arg;
        }
    }
    if (output.empty()) {
        std::fprintf(stderr, "usage: %s OUTPUT.snd [--wav-dir DIR]\n", argv[0]);
        return 2;
    }
    const auto entries = tessarine::assets::makeSoundSet();
    if (!wavDir.empty()) {
        for (const auto& entry : entries) {
            std::ofstream file(wavDir + "/" + entry.name, std::ios::binary);
            file.write(reinterpret_cast<const char*>(entry.bytes.data()),
                       static_cast<std::streamsize>(entry.bytes.size()));
        }
    }
    if (!tessarine::assets::writeZipArchive(output, entries)) {
        std::fprintf(stderr, "cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}
