#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "skin/geometry.h"
#include "skin/image.h"
#include "skin/loaded_skin.h"
#include "skin/region.h"
#include "skin/skin_buttons.h"
#include "vocabulary/skin_message.h"

namespace tessarine::ui {

struct TournamentScore {
    std::int32_t won = 0;
    std::int32_t lost = 0;
};

// What the main window shows besides the skin's own pictures.
struct MainWindowScene {
    std::array<std::uint32_t, 2> clockMs{};  // X's and O's readings
    // Drawn while a tournament runs, both while a game is played and after a won game.
    std::optional<TournamentScore> score;
    skin::Rect fieldWindow;  // the field window in the main window, for the Border frame
};

// The main window, Width by Height pixels, painted in this order: the main picture (black
// where it is missing or too small), both clocks, the score, the Border frame around the field
// window, each shown message at its current frame clipped to its shape, the buttons. A skin of
// absurd size gives an empty picture.
skin::Image composeMainWindow(const skin::LoadedSkin& skin, const MainWindowScene& scene);
void paintMainWindow(skin::Image& target, const skin::LoadedSkin& skin,
                     const MainWindowScene& scene);

// The part `area` of the main window (clipped to the window), composed as composeMainWindow
// composes the whole: its pixels are those of the same part of the whole picture. Empty when
// nothing of the area lies in the window, or the window is of absurd size.
skin::Image composeMainWindowArea(const skin::LoadedSkin& skin, const MainWindowScene& scene,
                                  const skin::Rect& area);
// Composes `area` again in `target`, a picture of the whole window, leaving the rest of it as
// it was; nothing happens to a picture of another size.
void paintMainWindowArea(skin::Image& target, const skin::LoadedSkin& skin,
                         const MainWindowScene& scene, const skin::Rect& area);

// The parts of the main window that a change of the scene or of the buttons repaints, clipped
// to the window: a clock's row (0 for X, 1 for O), the score's row, the Border frame around a
// field window (empty without a Border), every button's shape.
skin::Rect clockArea(const skin::LoadedSkin& skin, int index);
skin::Rect scoreArea(const skin::LoadedSkin& skin);
skin::Rect borderArea(const skin::LoadedSkin& skin, const skin::Rect& fieldWindow);
skin::Rect buttonsArea(const skin::SkinButtons& buttons);

// The areas to compose again when the scene changes from `drawn` to `now`: a clock whose
// reading shows differently, the score, the old and the new Border frame.
std::vector<skin::Rect> sceneChangeAreas(const skin::LoadedSkin& skin, const MainWindowScene& drawn,
                                         const MainWindowScene& now);

// Five glyphs of a [XTimer], [OTimer] or [Score] row, copied unchanged from the field picture:
// glyph g from BmpPosition + (g x Width, 0), the k-th placed at Position + (k x Width, 0).
// Returns the pixels changed.
skin::Rect drawGlyphRow(skin::Image& target, const skin::Image* fieldPicture,
                        const skin::GlyphRow& row, const std::array<int, 5>& glyphs);

// Clock 0 (X, [XTimer]) or 1 (O, [OTimer]) showing a reading; other indices draw nothing.
skin::Rect drawClock(skin::Image& target, const skin::LoadedSkin& skin, int index,
                     std::uint32_t milliseconds);

// The message's current frame, clipped to its shape; nothing for a hidden message or one
// without a shape. Returns the area changed.
skin::Region drawMessage(skin::Image& target, const skin::LoadedSkin& skin,
                         skin::SkinMessage message);

}  // namespace tessarine::ui
