// Draws the game's skins and packs each into its archive.
//
//   tessarine-skin-generator SKINS_DIR [--preview DIR]
//
// writes SKINS_DIR/MainSkin.skn, "MainSkin Medium.skn", "MainSkin Large.skn", Slate.skn and
// "Slate Medium.skn";
// --preview also writes PNG pictures of each skin into DIR for looking at them.

#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <string>
#include <string_view>

#include "preview.h"
#include "skin_design.h"
#include "skin_package.h"
#include "zip_archive.h"

int main(int argc, char** argv) {
    // A font needs a GUI application, though nothing is shown: the offscreen platform serves.
    QGuiApplication app(argc, argv);
    std::string skinsDir;
    QString previewDir;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--preview" && i + 1 < argc) {
            previewDir = QString::fromLocal8Bit(argv[++i]);
        } else {
            skinsDir = arg;
        }
    }
    if (skinsDir.empty()) {
        std::fprintf(stderr, "usage: %s SKINS_DIR [--preview DIR]\n", argv[0]);
        return 2;
    }
    using namespace tessarine::skingen;
    for (const SkinDesign& design :
         {mainSkinDesign(), mainSkinMediumDesign(), mainSkinLargeDesign(), slateSkinDesign(),
          slateSkinMediumDesign()}) {
        const SkinPictures pictures = drawSkin(design);
        const std::string path = skinsDir + "/" + design.name + ".skn";
        if (!tessarine::assets::writeZipArchive(path, skinEntries(design, pictures))) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        if (!previewDir.isEmpty() &&
            !writePreview(design, pictures,
                          previewDir + "/" + QString::fromStdString(design.name))) {
            std::fprintf(stderr, "cannot write the preview of %s\n", design.name.c_str());
            return 1;
        }
    }
    return 0;
}
