#include "game/qt/startup.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>

#include "skin/skin_load.h"

namespace tessarine::game {

std::vector<std::filesystem::path> dataFolders() {
    const std::filesystem::path program =
        QCoreApplication::applicationDirPath().toStdString();
    return {std::filesystem::current_path(), program, program / ".." / "share" / "tessarine"};
}

std::filesystem::path folderHoldingSkin(const std::vector<std::filesystem::path>& folders,
                                        const std::string& skinName) {
    for (const auto& folder : folders) {
        std::error_code error;
        if (std::filesystem::is_regular_file(skin::skinArchivePath(folder, skinName), error)) {
            return folder;
        }
    }
    return folders.empty() ? std::filesystem::current_path() : folders.front();
}

StartupSkin loadStartupSkin(skin::LoadedSkin& skin, const std::string& skinName,
                            ui::StatusBox& status) {
    const auto folder = folderHoldingSkin(dataFolders(), skinName);
    const skin::SkinLoadResult result = skin::SkinLoad(
        skin, skinName, folder, [&status](std::string_view text) { status.showStatus(text); });
    if (result == skin::SkinLoadResult::NoArchiveReader) {
        QMessageBox::critical(nullptr, QStringLiteral("Tessarine"),
                              QStringLiteral("Fatal error : 'unzip32.dll' not found!"));
        return StartupSkin::EndProgram;
    }
    if (result == skin::SkinLoadResult::Loaded && skin.SkinComplete) {
        return StartupSkin::Loaded;
    }
    if (result == skin::SkinLoadResult::Loaded) {
        skin::SkinUnload(skin);
    }
    QMessageBox::critical(
        nullptr, QStringLiteral("Tessarine"),
        QStringLiteral("Error during initialization of skin '%1'.\nTry to choose another ?")
            .arg(QString::fromStdString(skinName)),
        QMessageBox::Yes | QMessageBox::No);
    // Choosing another skin needs the Options dialog; until the program has it, Yes ends the
    // program as No does.
    return StartupSkin::EndProgram;
}

}  // namespace tessarine::game
