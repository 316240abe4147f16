// A whole skin load: the fuzzed entries are packed into a real ZIP archive (stored, so their
// bytes reach the loader as written) and loaded as the game loads a skin, description, pictures,
// masks, buttons, cursors and all. Nothing may crash, run past the load's budgets or leave its
// scratch folder behind.

#include <stdlib.h>  // mkdtemp, setenv

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>

#include "fuzz_check.h"
#include "skin/loaded_skin.h"
#include "skin/skin_archive_builder.h"
#include "skin/skin_load.h"
#include "skin/skin_pictures.h"
#include "skin_archive_input.h"

using namespace tessarine;

namespace {

// A private folder for the whole run: the archive under Skins/, and the temporary folder the
// load makes its scratch folders in, which must be empty again after every load.
struct RunFolder {
    RunFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tessarine-skin-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        base = pattern;
        scratchParent = base / "tmp";
        std::filesystem::create_directories(base / "Skins");
        std::filesystem::create_directories(scratchParent);
        ::setenv("TMPDIR", scratchParent.c_str(), 1);
    }
    ~RunFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(base, ignored);
    }
    std::filesystem::path base;
    std::filesystem::path scratchParent;
};

RunFolder& runFolder() {
    static RunFolder folder;
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const RunFolder& folder = runFolder();
    skin::test::ArchiveEntries entries;
    for (auto& [name, bytes] : fuzz::splitSkinEntries(std::span(data, size))) {
        entries.emplace_back(std::move(name), std::move(bytes));
    }
    const std::filesystem::path archive = skin::skinArchivePath(folder.base, "Fuzz");
    if (!skin::test::writeArchive(archive, entries, skin::test::Compression::Store)) {
        return 0;  // names libzip will not store
    }

    skin::LoadedSkin loaded;
    skin::SkinLoadNotes notes;
    const skin::SkinLoadResult result = skin::SkinLoad(
        loaded, "Fuzz", folder.base, [](std::string_view) {}, &notes);
    FUZZ_CHECK(result == skin::SkinLoadResult::Loaded || result == skin::SkinLoadResult::NotFound);
    FUZZ_CHECK(std::filesystem::is_empty(folder.scratchParent));
    FUZZ_CHECK(notes.decodedPixels <= skin::kSkinPicturePixels);
    FUZZ_CHECK(notes.maskPiecePixels <= skin::kSkinMaskPiecePixels);
    FUZZ_CHECK(notes.spentBudget == skin::SpentBudget::None || !loaded.SkinComplete);
    skin::SkinUnload(loaded);
    return 0;
}
