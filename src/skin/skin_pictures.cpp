/*
 * Fetches a skin load's pictures out of its open archive while charging their pixels against two
 * budgets, and records each request in the shared notes. picture weighs a BMP from its header
 * before the entry is inflated, chargeDecoded charges pictures decoded elsewhere, and maskPiece
 * charges mask pixels before building a region. The first budget to run out is kept in the notes,
 * and from then on every request is refused.
 */
#include "skin/skin_pictures.h"

#include <string>
#include <utility>

#include "skin/archive.h"
#include "skin/bmp_decoder.h"
#include "skin/mask_piece.h"

namespace tessarine::skin {

SkinPictures::SkinPictures(const OpenArchive& archive, SkinLoadNotes& notes,
                           std::int64_t picturePixels, std::int64_t maskPiecePixels)
    : m_archive(archive),
      m_notes(notes),
      m_pictures(picturePixels),
      m_maskPieces(maskPiecePixels) {}

void SkinPictures::spend(SpentBudget which) {
    // Only the first budget to run out is recorded; later ones leave it unchanged.
    if (m_notes.spentBudget == SpentBudget::None) {
        m_notes.spentBudget = which;
    }
}

std::optional<Image> SkinPictures::picture(std::string_view key, std::string_view entry) {
    // Appended before any check, so every request shows up in the notes in asking order, refused
    // ones included.
    PictureRecord& record = m_notes.pictures.emplace_back();
    record.key = std::string(key);
    record.entry = std::string(entry);
    if (overBudget()) {
        record.outcome = PictureOutcome::OverBudget;
        return std::nullopt;
    }
    bool headerRead = false;
    // The callback sees only the header bytes; returning false refuses the entry before it is
    // inflated.
    const CheckedEntry content =
        m_archive.extractChecked(entry, kBmpHeadBytes, [&](std::span<const std::uint8_t> head) {
            const std::optional<PictureSize> size = bmpPictureSize(head);
            if (!size) {
                return false;
            }
            headerRead = true;
            record.width = size->width;
            record.height = size->height;
            // The product is taken in 64 bits: 50000 by 50000 is 2.5 billion, beyond a 32-bit int.
            return m_pictures.take(std::int64_t{size->width} * size->height);
        });
    switch (content.outcome) {
        case CheckedExtract::Failed:
            record.outcome = PictureOutcome::Missing;
            return std::nullopt;
        case CheckedExtract::Refused:
            // A refusal after the header was read can only come from the budget; before it, the
            // header did not parse.
            if (headerRead) {
                record.outcome = PictureOutcome::OverBudget;
                spend(SpentBudget::Pictures);
            } else {
                record.outcome = PictureOutcome::Unreadable;
            }
            return std::nullopt;
        case CheckedExtract::Extracted:
            break;
    }
    // The pixels stay charged even when decoding then fails and the picture is recorded as
    // Unreadable.
    m_notes.decodedPixels = m_pictures.used();
    std::optional<Image> image = BitmapFromBmpImage(content.content->bytes());
    record.outcome = image ? PictureOutcome::Decoded : PictureOutcome::Unreadable;
    return image;
}

bool SkinPictures::chargeDecoded(std::int64_t pixels) {
    if (overBudget()) {
        return false;
    }
    if (!m_pictures.take(pixels)) {
        spend(SpentBudget::Pictures);
        return false;
    }
    m_notes.decodedPixels = m_pictures.used();
    return true;
}

std::optional<Region> SkinPictures::maskPiece(const Image& masks, Point at, std::int32_t width,
                                              std::int32_t height, Rgb tolerance, Point position) {
    if (overBudget()) {
        return std::nullopt;
    }
    const Rect part = maskPieceOnPicture(masks, at, width, height);
    // Only the part on the picture is charged: a 100 by 100 piece of which 40 by 100 overlaps
    // costs 4000.
    if (!m_maskPieces.take(part.width() * part.height())) {
        spend(SpentBudget::MaskPieces);
        return std::nullopt;
    }
    m_notes.maskPiecePixels = m_maskPieces.used();
    return maskPieceRegion(masks, at, width, height, tolerance, position);
}

}  // namespace tessarine::skin
