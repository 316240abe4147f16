#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "skin/archive.h"
#include "skin/geometry.h"
#include "skin/image.h"
#include "skin/pixel.h"
#include "skin/pixel_budget.h"
#include "skin/region.h"
#include "skin/skin_load_notes.h"

namespace tessarine::skin {

// Every pixel one skin load may decode: 128 MB of 32-bit pixels. The largest real skin needs a
// few million; nine pictures at Image's size limit, which a ZIP archive of half a megabyte
// holds, would need five times this.
inline constexpr std::int64_t kSkinPicturePixels = std::int64_t{32} << 20;

// Every pixel one skin load may read out of its masks picture for the shapes of the buttons,
// the messages and the mini map button. Real pieces are a few thousand pixels each; 400
// buttons each covering a large masks picture would otherwise be read 400 times over.
inline constexpr std::int64_t kSkinMaskPiecePixels = std::int64_t{32} << 20;

// The pictures of one skin load, out of its archive (opened once for the load), and the pixels
// they cost. A picture's
// size is read from its header before its entry is inflated or anything is allocated for it;
// once either budget is spent the load has failed and no further picture is decoded. What
// became of each picture is written to the notes.
class SkinPictures {
public:
    SkinPictures(const OpenArchive& archive, SkinLoadNotes& notes,
                 std::int64_t picturePixels = kSkinPicturePixels,
                 std::int64_t maskPiecePixels = kSkinMaskPiecePixels);

    const OpenArchive& archive() const { return m_archive; }

    // The picture of the named entry, asked for by the description's `key` ("[Section] Key");
    // none when it is missing, does not decode, or does not fit in the budget.
    std::optional<Image> picture(std::string_view key, std::string_view entry);

    // Charges a picture decoded elsewhere (a cursor); false when it does not fit.
    bool chargeDecoded(std::int64_t pixels);

    // The region of a piece of the masks picture (see maskPieceRegion), charged with the part
    // of the piece that lies on the picture; none when that does not fit in the budget.
    std::optional<Region> maskPiece(const Image& masks, Point at, std::int32_t width,
                                    std::int32_t height, Rgb tolerance, Point position);

    // A budget ran out: the skin is not to be used.
    bool overBudget() const { return m_notes.spentBudget != SpentBudget::None; }

private:
    void spend(SpentBudget which);

    const OpenArchive& m_archive;
    SkinLoadNotes& m_notes;
    PixelBudget m_pictures;
    PixelBudget m_maskPieces;
};

}  // namespace tessarine::skin
