#pragma once

#include <QImage>

#include <string>
#include <vector>

#include "button_art.h"
#include "message_art.h"
#include "skin_design.h"
#include "zip_archive.h"

namespace tessarine::skingen {

// Every picture of one skin, drawn from its design.
struct SkinPictures {
    QImage main;
    QImage mainMask;
    QImage field;
    QImage miniMap;
    QImage miniMapMask;
    ButtonSheet buttons;
    MessageSheet messages;
};

SkinPictures drawSkin(const SkinDesign& design);

// The text of skin.ini: every key the game reads, written out even where it equals the
// default, so the file documents the skin.
std::string skinIni(const SkinDesign& design, const SkinPictures& pictures);

// The archive's entries: skin.ini, the BMP pictures, the cursors and SkinDesc.txt.
std::vector<assets::ArchiveEntry> skinEntries(const SkinDesign& design,
                                              const SkinPictures& pictures);

}  // namespace tessarine::skingen
