#include "app/qt/startup.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <utility>

#include "app/qt/help_windows.h"
#include "skin/skin_packages.h"
#include "sound/sound_bank.h"
#include "ui/options_controls.h"
#include "ui/qt/translated_text.h"
#include "ui/start_skin.h"

// The installed data folder seen from the installed program's folder ("../share/tessarine" by
// default): the build computes it from the install layout it was configured with.
#ifndef TESSARINE_DATA_FROM_PROGRAM
#error "TESSARINE_DATA_FROM_PROGRAM must name the data folder relative to the program's folder"
#endif

namespace tessarine::game {

std::vector<std::filesystem::path> dataFolders() {
    const std::filesystem::path program = QCoreApplication::applicationDirPath().toStdString();
    return {std::filesystem::current_path(), program,
            (program / TESSARINE_DATA_FROM_PROGRAM).lexically_normal()};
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

ui::StartSkin skinForThisScreen(const std::vector<std::filesystem::path>& folders,
                                const std::string& defaultSkin) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {defaultSkin, std::nullopt};
    }
    const QRect work = screen->availableGeometry();
    return ui::firstStartSkin(
        defaultSkin, skin::findSkinPackages(folders),
        {work.left(), work.top(), work.left() + work.width(), work.top() + work.height()});
}

std::filesystem::path soundArchivePath(const std::vector<std::filesystem::path>& folders) {
    for (const auto& folder : folders) {
        std::error_code error;
        const std::filesystem::path archive = folder / sound::kSoundArchiveName;
        if (std::filesystem::is_regular_file(archive, error)) {
            return archive;
        }
    }
    return (folders.empty() ? std::filesystem::current_path() : folders.front()) /
           sound::kSoundArchiveName;
}

StartupSkinLoad::StartupSkinLoad(skin::LoadedSkin& skin, std::string& skinName,
                                 std::vector<std::filesystem::path> folders, int& optionsPage,
                                 std::optional<skin::OpenArchive> opened)
    : m_skin(skin),
      m_skinName(skinName),
      m_optionsPage(optionsPage),
      m_folders(std::move(folders)),
      m_opened(std::move(opened)) {}

StartupSkinLoad::~StartupSkinLoad() {
    if (m_load.joinable()) {
        m_load.join();
    }
}

void StartupSkinLoad::start(std::function<void(StartupSkin)> done) {
    m_done = std::move(done);
    load();
}

void StartupSkinLoad::load() {
    if (m_load.joinable()) {
        m_load.join();
    }
    const std::filesystem::path folder = folderHoldingSkin(m_folders, m_skinName);
    m_status.loadStarted();
    // The status box lives on the window thread; the load only posts to it. Qt runs posted calls
    // in the order they were posted, so the last stage (the empty text) arrives before the end.
    // Only the first load may read from the archive handed over: a skin chosen after a failure
    // is another one.
    std::optional<skin::OpenArchive> opened = std::exchange(m_opened, std::nullopt);
    m_load = std::thread([this, folder, name = m_skinName, opened = std::move(opened)]() mutable {
        const auto showStage = [this](std::string_view text) {
            QMetaObject::invokeMethod(
                &m_status, [this, stage = std::string(text)] { m_status.showStatus(stage); },
                Qt::QueuedConnection);
        };
        const skin::SkinLoadResult result =
            opened ? skin::SkinLoad(m_skin, name, std::move(opened), showStage)
                   : skin::SkinLoad(m_skin, name, folder, showStage);
        QMetaObject::invokeMethod(
            &m_status, [this, result] { finish(result); }, Qt::QueuedConnection);
    });
}

void StartupSkinLoad::finish(skin::SkinLoadResult result) {
    if (result == skin::SkinLoadResult::NoArchiveReader) {
        askAndEnd(
            ui::translated(SHOWN_TEXT("Tessarine", "Fatal error : 'unzip32.dll' not found!")));
        return;
    }
    if (result == skin::SkinLoadResult::Loaded && m_skin.SkinComplete) {
        m_done(StartupSkin::Loaded);
        return;
    }
    if (result == skin::SkinLoadResult::Loaded) {
        skin::SkinUnload(m_skin);
    }
    // The box is opened, not executed: the answer arrives through the event loop that runs
    // anyway.
    m_error = std::make_unique<QMessageBox>(
        QMessageBox::Critical, QStringLiteral("Tessarine"),
        ui::translated(
            SHOWN_TEXT("Tessarine",
                       "Error during initialization of skin '%1'.\nTry to choose another ?"))
            .arg(QString::fromStdString(m_skinName)),
        QMessageBox::Yes | QMessageBox::No);
    QObject::connect(m_error.get(), &QDialog::finished, m_error.get(), [this](int answer) {
        if (answer == QMessageBox::Yes) {
            QMetaObject::invokeMethod(
                &m_status, [this] { chooseSkin(); }, Qt::QueuedConnection);
        } else {
            m_done(StartupSkin::EndProgram);
        }
    });
    m_error->open();
}

void StartupSkinLoad::askAndEnd(const QString& text) {
    m_error = std::make_unique<QMessageBox>(QMessageBox::Critical, QStringLiteral("Tessarine"),
                                            text, QMessageBox::Ok);
    QObject::connect(m_error.get(), &QDialog::finished, m_error.get(),
                     [this] { m_done(StartupSkin::EndProgram); });
    m_error->open();
}

// No window of the game exists yet: the dialog has no owner and sits in the middle of the
// screen.
void StartupSkinLoad::chooseSkin() {
    m_error.reset();
    ui::OptionsStart start;
    start.skinName = m_skinName;
    m_options =
        std::make_unique<ui::OptionsDialog>(ui::OptionsMode::SkinChoice, m_optionsPage, start,
                                            skin::findSkinPackages(m_folders), nullptr);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        m_options->move(screen->availableGeometry().center() - m_options->rect().center());
    }
    connectHelpButton(qobject_cast<QAbstractButton*>(m_options->control(ui::options_id::Help)),
                      m_options.get(), HelpPage::Options);
    QObject::connect(m_options.get(), &QDialog::finished, m_options.get(), [this](int result) {
        QMetaObject::invokeMethod(
            &m_status, [this, result] { skinChosen(result == QDialog::Accepted); },
            Qt::QueuedConnection);
    });
    m_options->show();
}

void StartupSkinLoad::skinChosen(bool accepted) {
    const std::unique_ptr<ui::OptionsDialog> dialog = std::move(m_options);
    if (!accepted) {
        m_done(StartupSkin::EndProgram);
        return;
    }
    m_skinName = dialog->state().chosenSkin();
    load();
}

}  // namespace tessarine::game
