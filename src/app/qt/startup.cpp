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
    return skin::dataFoldersOf(QCoreApplication::applicationDirPath().toStdString(),
                               TESSARINE_DATA_FROM_PROGRAM);
}

namespace {

// The primary screen's work area, none without a screen.
std::optional<skin::Rect> primaryWorkArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return std::nullopt;
    }
    const QRect work = screen->availableGeometry();
    return skin::Rect{work.left(), work.top(), work.left() + work.width(),
                      work.top() + work.height()};
}

}  // namespace

SkinAtStart chooseStartSkin(app::EarlySkinLoad* early, bool skinStored, std::string& skinName,
                            const std::vector<std::filesystem::path>& folders) {
    SkinAtStart start;
    const std::optional<skin::Rect> workArea = skinStored ? std::nullopt : primaryWorkArea();
    if (early != nullptr) {
        // The window thread does not wait for a choice still being made: it chooses itself.
        const std::optional<app::EarlySkinChoice> choice = early->choiceIfMade();
        if (choice && choice->folders == folders && choice->stored == skinStored &&
            (skinStored ? choice->name == skinName : choice->workArea == workArea)) {
            skinName = choice->name;
            start.early = early;
            return start;
        }
        early->abandon();
    }
    if (!skinStored && workArea) {
        ui::StartSkin chosen =
            ui::firstStartSkin(skinName, skin::findSkinPackages(folders), *workArea);
        skinName = std::move(chosen.name);
        start.weighed = std::move(chosen.archive);
    }
    return start;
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
                                 SkinAtStart from)
    : m_skin(skin),
      m_skinName(skinName),
      m_optionsPage(optionsPage),
      m_folders(std::move(folders)),
      m_from(std::move(from)) {}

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
    const std::filesystem::path folder = skin::folderHoldingSkin(m_folders, m_skinName);
    m_status.loadStarted();
    // The status box lives on the window thread; the load only posts to it. Qt runs posted calls
    // in the order they were posted, so the last stage (the empty text) arrives before the end.
    // Only the first load may take the skin from where start-up found it: a skin chosen after a
    // failure is another one.
    SkinAtStart from = std::exchange(m_from, {});
    m_load = std::thread([this, folder, name = m_skinName, from = std::move(from)]() mutable {
        const auto showStage = [this](std::string_view text) {
            QMetaObject::invokeMethod(
                &m_status, [this, stage = std::string(text)] { m_status.showStatus(stage); },
                Qt::QueuedConnection);
        };
        skin::SkinLoadResult result = skin::SkinLoadResult::NotFound;
        if (from.early != nullptr) {
            from.early->forwardStatus(showStage);
            result = from.early->waitForResult();
        } else if (from.weighed) {
            result = skin::SkinLoad(m_skin, name, std::move(from.weighed), showStage);
        } else {
            result = skin::SkinLoad(m_skin, name, folder, showStage);
        }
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
