#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "vocabulary/shown_text.h"

namespace tessarine::skin {

// A skin package a player can choose: its name and the base folder whose "Skins" folder holds it.
struct SkinPackage {
    std::string name;
    std::filesystem::path baseFolder;
};

// The packages "Skins/*.skn" below each base folder, each named by its file name without the
// extension. A name found in an earlier folder hides the same name in a later one, as the load
// looks in that order too. At most kMaxSkinPackages are listed, so a folder flooded with files
// cannot stall the dialog.
std::vector<SkinPackage> findSkinPackages(const std::vector<std::filesystem::path>& baseFolders);
inline constexpr std::size_t kMaxSkinPackages = 1000;

// The folders in which the program looks for its data (skins and sounds), in order: the current
// folder, then the program's own folder (the build tree keeps the data there), then the data
// folder of an installed program, `dataFromProgram` from the program's folder, so that the
// installed tree works under any prefix.
std::vector<std::filesystem::path> dataFoldersOf(const std::filesystem::path& programFolder,
                                                 const std::filesystem::path& dataFromProgram);

// The first of `folders` that holds the skin, or the first folder when none does (the load then
// fails there and says so).
std::filesystem::path folderHoldingSkin(const std::vector<std::filesystem::path>& folders,
                                        const std::string& skinName);

// The text of the package's "SkinDesc.txt" up to its first zero byte and at most
// kMaxSkinDescription bytes, or "No description for
// this skin" when the package has none.
std::string skinDescription(const std::filesystem::path& baseFolder, const std::string& skinName);
inline constexpr std::size_t kMaxSkinDescription = 64 * 1024;
inline constexpr const char* kNoSkinDescription =
    SHOWN_TEXT("Tessarine", "No description for this skin");

}  // namespace tessarine::skin
