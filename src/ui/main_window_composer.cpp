#include "ui/main_window_composer.h"

#include "game/game_clock.h"
#include "skin/blit.h"
#include "skin/skin_buttons.h"
#include "ui/picture_copy.h"

namespace tessarine::ui {

skin::Image composeMainWindow(const skin::LoadedSkin& skin, const MainWindowScene& scene) {
    skin::Image target(skin.main.width, skin.main.height);
    paintMainWindow(target, skin, scene);
    return target;
}

void paintMainWindow(skin::Image& target, const skin::LoadedSkin& skin,
                     const MainWindowScene& scene) {
    if (target.isEmpty()) {
        return;
    }
    copyArea(target, {0, 0}, pictureOf(skin.mainPicture), target.bounds());
    drawClock(target, skin, 0, scene.clockMs[0]);
    drawClock(target, skin, 1, scene.clockMs[1]);
    if (scene.score) {
        drawScore(target, skin, *scene.score);
    }
    if (skin.main.border) {
        drawBorder(target, skin.main.borderColour, scene.fieldWindow);
    }
    for (std::size_t m = 0; m < skin.messages.size(); ++m) {
        drawMessage(target, skin, static_cast<skin::SkinMessage>(m));
    }
    skin::ButtonsPaint(target, skin.buttons);
}

skin::Rect drawGlyphRow(skin::Image& target, const skin::Image* fieldPicture,
                        const skin::GlyphRow& row, const std::array<int, 5>& glyphs) {
    if (row.width <= 0 || row.height <= 0) {
        return {};
    }
    skin::Rect changed;
    for (std::size_t k = 0; k < glyphs.size(); ++k) {
        const skin::Point from{clamp32(row.bmpPosition.x + std::int64_t{glyphs[k]} * row.width),
                               row.bmpPosition.y};
        const skin::Point to{clamp32(row.position.x + static_cast<std::int64_t>(k) * row.width),
                             row.position.y};
        copyArea(target, to, fieldPicture, areaAt(from, row.width, row.height));
        changed = bounding(changed, intersect(areaAt(to, row.width, row.height), target.bounds()));
    }
    return changed;
}

skin::Rect drawClock(skin::Image& target, const skin::LoadedSkin& skin, int index,
                     std::uint32_t milliseconds) {
    if (index != 0 && index != 1) {
        return {};
    }
    return drawGlyphRow(target, pictureOf(skin.fieldPicture),
                        index == 0 ? skin.xTimer : skin.oTimer, game::clockGlyphs(milliseconds));
}

skin::Rect drawScore(skin::Image& target, const skin::LoadedSkin& skin, TournamentScore score) {
    return drawGlyphRow(target, pictureOf(skin.fieldPicture), skin.score,
                        game::scoreGlyphs(score.won, score.lost));
}

void drawBorder(skin::Image& target, skin::Rgb colour, const skin::Rect& fieldWindow) {
    const skin::Pixel pixel = skin::opaque(colour);
    const std::int32_t left = clamp32(std::int64_t{fieldWindow.left} - 1);
    const std::int32_t top = clamp32(std::int64_t{fieldWindow.top} - 1);
    const std::int32_t right = fieldWindow.right;    // the column just right of the field
    const std::int32_t bottom = fieldWindow.bottom;  // the row just below it
    const std::int32_t outerRight = clamp32(std::int64_t{right} + 1);
    const std::int32_t outerBottom = clamp32(std::int64_t{bottom} + 1);
    fillArea(target, {left, top, outerRight, clamp32(std::int64_t{top} + 1)}, pixel);
    fillArea(target, {left, bottom, outerRight, outerBottom}, pixel);
    fillArea(target, {left, top, clamp32(std::int64_t{left} + 1), outerBottom}, pixel);
    fillArea(target, {right, top, outerRight, outerBottom}, pixel);
}

skin::Region drawMessage(skin::Image& target, const skin::LoadedSkin& skin,
                         skin::SkinMessage message) {
    const auto index = static_cast<std::size_t>(message);
    if (index >= skin.messages.size()) {
        return {};
    }
    const skin::SkinMessageKeys& keys = skin.messages[index];
    if (!keys.shown || !keys.shape || keys.width <= 0 || keys.height <= 0 || !skin.messagePicture) {
        return {};
    }
    const skin::Point from{
        clamp32(keys.bmpPosition.x + std::int64_t{keys.currentFrame} * keys.width),
        keys.bmpPosition.y};
    skin::blit(target, keys.position, *skin.messagePicture, areaAt(from, keys.width, keys.height),
               *keys.shape);
    return *keys.shape;
}

}  // namespace tessarine::ui
