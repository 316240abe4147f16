#include "app/qt/translations.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include "ui/qt/translated_text.h"

namespace tessarine::game {

namespace {

QString qtPath(const std::filesystem::path& path) {
    return QString::fromStdU16String(path.u16string());
}

}  // namespace

bool loadTranslations(QCoreApplication& application,
                      const std::vector<std::filesystem::path>& dataFolders) {
    // The core shows some texts it builds itself (statuses, messages with names in them): it
    // asks the same translations through this hook.
    setTextTranslator(&ui::translatedForCore);
    const QLocale locale;
    auto* qtOwn = new QTranslator(&application);
    if (qtOwn->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtOwn);
    } else {
        delete qtOwn;
    }
    for (const auto& folder : dataFolders) {
        auto* game = new QTranslator(&application);
        if (game->load(locale, QStringLiteral("tessarine"), QStringLiteral("_"),
                       qtPath(folder / kTranslationsFolder))) {
            QCoreApplication::installTranslator(game);
            return true;
        }
        delete game;
    }
    return false;
}

}  // namespace tessarine::game
