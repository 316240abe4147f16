#include "records/qt/record_files.h"

#include <QDir>
#include <QMessageBox>
#include <filesystem>
#include <span>
#include <utility>

#include "records/psq_reader.h"
#include "storage/whole_file.h"
#include "ui/qt/translated_text.h"

namespace tessarine::records {

namespace {

// The folder the last record was saved to or opened from, for the next dialog of this run.
QString& lastFolder() {
    static QString folder = QDir::currentPath();
    return folder;
}

QFileDialog* recordDialog(QWidget* parent, QFileDialog::AcceptMode mode, const char* name) {
    auto* dialog =
        new QFileDialog(parent, mode == QFileDialog::AcceptSave
                                    ? ui::translated(SHOWN_TEXT("Tessarine", "Save the game"))
                                    : ui::translated(SHOWN_TEXT("Tessarine", "Open a saved game")));
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                        : QFileDialog::ExistingFile);
    dialog->setNameFilters({ui::translated(SHOWN_TEXT("Tessarine", "Game records (*.psq)")),
                            ui::translated(SHOWN_TEXT("Tessarine", "All files (*)"))});
    dialog->setDefaultSuffix(QStringLiteral("psq"));
    dialog->setDirectory(lastFolder());
    return dialog;
}

std::filesystem::path pathOf(const QString& file) {
    return std::filesystem::path(file.toStdU16String());
}

QString nameOf(const QString& file) {
    return QDir::toNativeSeparators(file);
}

}  // namespace

QFileDialog* saveRecordAs(QWidget* parent, std::string text) {
    QFileDialog* dialog = recordDialog(parent, QFileDialog::AcceptSave, kSaveRecordDialogName);
    QObject::connect(
        dialog, &QFileDialog::fileSelected, dialog,
        [parent, text = std::move(text)](const QString& file) {
            lastFolder() = QFileInfo(file).absolutePath();
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
            if (!storage::replaceWholeFile(pathOf(file), std::span(bytes, text.size()))) {
                showRecordMessage(parent, ui::translated(SHOWN_TEXT("Tessarine",
                                                                    "The game could not be "
                                                                    "saved to %1."))
                                              .arg(nameOf(file)));
            }
        });
    dialog->open();
    return dialog;
}

QFileDialog* chooseRecord(QWidget* parent, std::function<void(std::string text)> opened) {
    QFileDialog* dialog = recordDialog(parent, QFileDialog::AcceptOpen, kOpenRecordDialogName);
    QObject::connect(
        dialog, &QFileDialog::fileSelected, dialog,
        [parent, opened = std::move(opened)](const QString& file) {
            lastFolder() = QFileInfo(file).absolutePath();
            // One byte over the bound, so that the reader sees that the file is too large.
            const storage::WholeFile read =
                storage::readWholeFile(pathOf(file), kMaxRecordBytes + 1);
            switch (read.state) {
                case storage::WholeFileState::Read:
                    opened(std::string(read.bytes.begin(), read.bytes.end()));
                    return;
                case storage::WholeFileState::Missing:
                    showRecordMessage(parent,
                                      ui::translated(SHOWN_TEXT("Tessarine", "%1 does not exist."))
                                          .arg(nameOf(file)));
                    return;
                case storage::WholeFileState::Unusable:
                    break;
            }
            showRecordMessage(
                parent, ui::translated(SHOWN_TEXT("Tessarine",
                                                  "%1 cannot be read as a game record: it is not "
                                                  "a file, not readable or far too large."))
                            .arg(nameOf(file)));
        });
    dialog->open();
    return dialog;
}

void showRecordMessage(QWidget* parent, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Tessarine"), text,
                                QMessageBox::Ok, parent);
    box->setObjectName(QString::fromLatin1(kRecordMessageName));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

}  // namespace tessarine::records
