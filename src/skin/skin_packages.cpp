/*
 * Finds skin packages, reads a package's description and picks the data folders to look in.
 * dataFoldersOf gives the ordered folder list that findSkinPackages and folderHoldingSkin both
 * walk, so an earlier folder wins in each. skinDescription opens the archive library for one
 * in-memory extraction and releases it again.
 */
#include "skin/skin_packages.h"

#include <algorithm>
#include <system_error>

#include "skin/archive.h"
#include "skin/skin_load.h"

namespace tessarine::skin {

std::vector<SkinPackage> findSkinPackages(const std::vector<std::filesystem::path>& baseFolders) {
    std::vector<SkinPackage> found;
    for (const auto& base : baseFolders) {
        std::error_code error;
        // The error-code overload makes a missing or unreadable "Skins" folder end this folder's
        // loop instead of throwing; an error while stepping ends it the same way.
        std::filesystem::directory_iterator entries(base / "Skins", error);
        for (; !error && entries != std::filesystem::directory_iterator();
             entries.increment(error)) {
            // Checked before each entry across all folders, so the list stops at exactly
            // kMaxSkinPackages even if later folders hold more.
            if (found.size() >= kMaxSkinPackages) {
                return found;
            }
            const std::filesystem::path& file = entries->path();
            std::error_code typeError;
            // A file whose type cannot be read counts as not regular and is skipped.
            if (file.extension() != ".skn" || !entries->is_regular_file(typeError)) {
                continue;
            }
            std::string name = file.stem().string();
            // A linear scan of the names found so far, so a name already taken from an earlier
            // folder keeps that folder.
            if (std::ranges::none_of(found, [&](const SkinPackage& p) { return p.name == name; })) {
                found.push_back({std::move(name), base});
            }
        }
    }
    return found;
}

std::string skinDescription(const std::filesystem::path& baseFolder, const std::string& skinName) {
    // The library is released right after the one extraction, whether or not it succeeded.
    if (!LoadArchiveLibrary()) {
        return kNoSkinDescription;
    }
    const auto description = ExtractToMemory(skinArchivePath(baseFolder, skinName), "SkinDesc.txt");
    ReleaseArchiveLibrary();
    if (!description) {
        return kNoSkinDescription;
    }
    std::string text = description->text();
    if (text.size() > kMaxSkinDescription) {
        text.resize(kMaxSkinDescription);
    }
    return text;
}

std::vector<std::filesystem::path> dataFoldersOf(const std::filesystem::path& programFolder,
                                                 const std::filesystem::path& dataFromProgram) {
    std::error_code error;
    // Lexical normalising collapses ".." without touching the disk: "/opt/t/bin" with "../share/t"
    // becomes "/opt/t/share/t".
    return {std::filesystem::current_path(error), programFolder,
            (programFolder / dataFromProgram).lexically_normal()};
}

std::filesystem::path folderHoldingSkin(const std::vector<std::filesystem::path>& folders,
                                        const std::string& skinName) {
    for (const auto& folder : folders) {
        std::error_code error;
        if (std::filesystem::is_regular_file(skinArchivePath(folder, skinName), error)) {
            return folder;
        }
    }
    return folders.empty() ? std::filesystem::current_path() : folders.front();
}

}  // namespace tessarine::skin
