#include "game/qt/startup.h"

#include <QCoreApplication>
#include <QString>
#include <utility>

namespace tessarine::game {

std::vector<std::filesystem::path> dataFolders() {
    const std::filesystem::path program = QCoreApplication::applicationDirPath().toStdString();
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

StartupSkinLoad::StartupSkinLoad(skin::LoadedSkin& skin, std::string skinName,
                                 std::vector<std::filesystem::path> folders)
    : m_skin(skin), m_skinName(std::move(skinName)), m_folders(std::move(folders)) {}

StartupSkinLoad::~StartupSkinLoad() {
    if (m_load.joinable()) {
        m_load.join();
    }
}

void StartupSkinLoad::start(std::function<void(StartupSkin)> done) {
    m_done = std::move(done);
    const std::filesystem::path folder = folderHoldingSkin(m_folders, m_skinName);
    m_status.loadStarted();
    // The status box lives on the window thread; the load only posts to it. Qt runs posted calls
    // in the order they were posted, so the last stage (the empty text) arrives before the end.
    m_load = std::thread([this, folder] {
        const skin::SkinLoadResult result =
            skin::SkinLoad(m_skin, m_skinName, folder, [this](std::string_view text) {
                QMetaObject::invokeMethod(
                    &m_status, [this, stage = std::string(text)] { m_status.showStatus(stage); },
                    Qt::QueuedConnection);
            });
        QMetaObject::invokeMethod(
            &m_status, [this, result] { finish(result); }, Qt::QueuedConnection);
    });
}

void StartupSkinLoad::finish(skin::SkinLoadResult result) {
    if (result == skin::SkinLoadResult::NoArchiveReader) {
        askAndEnd(QStringLiteral("Fatal error : 'unzip32.dll' not found!"), QMessageBox::Ok);
        return;
    }
    if (result == skin::SkinLoadResult::Loaded && m_skin.SkinComplete) {
        m_done(StartupSkin::Loaded);
        return;
    }
    if (result == skin::SkinLoadResult::Loaded) {
        skin::SkinUnload(m_skin);
    }
    // Choosing another skin needs the Options dialog; until the program has it, Yes ends the
    // program as No does.
    askAndEnd(QStringLiteral("Error during initialization of skin '%1'.\nTry to choose another ?")
                  .arg(QString::fromStdString(m_skinName)),
              QMessageBox::Yes | QMessageBox::No);
}

// The box is opened, not executed: the answer arrives through the event loop that runs anyway.
void StartupSkinLoad::askAndEnd(const QString& text, QMessageBox::StandardButtons buttons) {
    m_error = std::make_unique<QMessageBox>(QMessageBox::Critical, QStringLiteral("Tessarine"),
                                            text, buttons);
    QObject::connect(m_error.get(), &QDialog::finished, m_error.get(),
                     [this] { m_done(StartupSkin::EndProgram); });
    m_error->open();
}

}  // namespace tessarine::game
