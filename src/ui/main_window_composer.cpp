#include "ui/main_window_composer.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "game/game_clock.h"
#include "skin/blit.h"
#include "skin/skin_buttons.h"
#include "ui/picture_copy.h"

namespace tessarine::ui {

namespace {

// A picture holding the part of the main window that starts at `origin`: everything is drawn
// at its window position moved by -origin, and what falls outside the picture is left out. The
// whole window is the canvas with its origin at (0, 0); a part composed this way has exactly
// the pixels of the same part of the whole.
struct Canvas {
    skin::Image& image;
    skin::Point origin;

    skin::Point at(skin::Point p) const {
        return {clamp32(std::int64_t{p.x} - origin.x), clamp32(std::int64_t{p.y} - origin.y)};
    }
    skin::Rect area(const skin::Rect& r) const {
        const skin::Point corner = at({r.left, r.top});
        return areaAt(corner, r.width(), r.height());
    }
    skin::Point clipOffset() const { return {-origin.x, -origin.y}; }
    // Whether a rectangle of the window reaches into the canvas: a part of a small canvas
    // skips everything drawn elsewhere.
    bool meets(const skin::Rect& r) const { return !intersect(area(r), image.bounds()).isEmpty(); }
};

skin::Rect glyphRowOn(const Canvas& canvas, const skin::Image* fieldPicture,
                      const skin::GlyphRow& row, const std::array<int, 5>& glyphs) {
    if (row.width <= 0 || row.height <= 0) {
        return {};
    }
    skin::Rect changed;
    for (std::size_t k = 0; k < glyphs.size(); ++k) {
        const skin::Point from{clamp32(row.bmpPosition.x + std::int64_t{glyphs[k]} * row.width),
                               row.bmpPosition.y};
        const skin::Point to = canvas.at(
            {clamp32(row.position.x + static_cast<std::int64_t>(k) * row.width), row.position.y});
        copyArea(canvas.image, to, fieldPicture, areaAt(from, row.width, row.height));
        changed =
            bounding(changed, intersect(areaAt(to, row.width, row.height), canvas.image.bounds()));
    }
    return changed;
}

void borderOn(const Canvas& canvas, skin::Rgb colour, const skin::Rect& fieldWindow) {
    const skin::Pixel pixel = skin::opaque(colour);
    const std::int32_t left = clamp32(std::int64_t{fieldWindow.left} - 1);
    const std::int32_t top = clamp32(std::int64_t{fieldWindow.top} - 1);
    const std::int32_t right = fieldWindow.right;    // the column just right of the field
    const std::int32_t bottom = fieldWindow.bottom;  // the row just below it
    const std::int32_t outerRight = clamp32(std::int64_t{right} + 1);
    const std::int32_t outerBottom = clamp32(std::int64_t{bottom} + 1);
    const skin::Rect sides[] = {
        {left, top, outerRight, clamp32(std::int64_t{top} + 1)},
        {left, bottom, outerRight, outerBottom},
        {left, top, clamp32(std::int64_t{left} + 1), outerBottom},
        {right, top, outerRight, outerBottom},
    };
    for (const skin::Rect& side : sides) {
        fillArea(canvas.image, canvas.area(side), pixel);
    }
}

skin::Region messageOn(const Canvas& canvas, const skin::LoadedSkin& skin,
                       skin::SkinMessage message) {
    const auto index = static_cast<std::size_t>(message);
    if (index >= skin.messages.size()) {
        return {};
    }
    const skin::SkinMessageKeys& keys = skin.messages[index];
    if (!keys.shown || !keys.shape || keys.width <= 0 || keys.height <= 0 || !skin.messagePicture) {
        return {};
    }
    if (!canvas.meets(keys.shape->boundingRect())) {
        return *keys.shape;
    }
    const skin::Point from{
        clamp32(keys.bmpPosition.x + std::int64_t{keys.currentFrame} * keys.width),
        keys.bmpPosition.y};
    skin::blit(canvas.image, canvas.at(keys.position), *skin.messagePicture,
               areaAt(from, keys.width, keys.height), *keys.shape, canvas.clipOffset());
    return *keys.shape;
}

// As ButtonsPaint, on a canvas.
void buttonsOn(const Canvas& canvas, const skin::SkinButtons& buttons) {
    if (!buttons.picture) {
        return;
    }
    for (const skin::ButtonGroup& group : buttons.groups) {
        if (!group.groupShown) {
            continue;
        }
        for (const skin::SkinButton& button : group.buttons) {
            if (!button.shown || !button.shape || !canvas.meets(button.shape->boundingRect())) {
                continue;
            }
            const skin::Point from = skin::buttonImage(group, button);
            const skin::Rect source{from.x, from.y,
                                    static_cast<std::int32_t>(std::min<std::int64_t>(
                                        std::int64_t{from.x} + button.width, INT32_MAX)),
                                    static_cast<std::int32_t>(std::min<std::int64_t>(
                                        std::int64_t{from.y} + button.height, INT32_MAX))};
            skin::blit(canvas.image, canvas.at(button.position), *buttons.picture, source,
                       *button.shape, canvas.clipOffset());
        }
    }
}

void paintOn(const Canvas& canvas, const skin::LoadedSkin& skin, const MainWindowScene& scene) {
    copyArea(canvas.image, canvas.at({0, 0}), pictureOf(skin.mainPicture),
             {0, 0, skin.main.width, skin.main.height});
    const skin::Image* glyphs = pictureOf(skin.fieldPicture);
    glyphRowOn(canvas, glyphs, skin.xTimer, game::clockGlyphs(scene.clockMs[0]));
    glyphRowOn(canvas, glyphs, skin.oTimer, game::clockGlyphs(scene.clockMs[1]));
    if (scene.score) {
        glyphRowOn(canvas, glyphs, skin.score,
                   game::scoreGlyphs(scene.score->won, scene.score->lost));
    }
    if (skin.main.border) {
        borderOn(canvas, skin.main.borderColour, scene.fieldWindow);
    }
    for (std::size_t m = 0; m < skin.messages.size(); ++m) {
        messageOn(canvas, skin, static_cast<skin::SkinMessage>(m));
    }
    buttonsOn(canvas, skin.buttons);
}

skin::Rect windowBounds(const skin::LoadedSkin& skin) {
    return {0, 0, skin.main.width, skin.main.height};
}

skin::Rect glyphRowArea(const skin::LoadedSkin& skin, const skin::GlyphRow& row) {
    if (row.width <= 0 || row.height <= 0) {
        return {};
    }
    const skin::Rect area = intersect(areaAt(row.position, std::int64_t{row.width} * 5, row.height),
                                      windowBounds(skin));
    return area.isEmpty() ? skin::Rect{} : area;
}

}  // namespace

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
    paintOn({target, {0, 0}}, skin, scene);
}

skin::Image composeMainWindowArea(const skin::LoadedSkin& skin, const MainWindowScene& scene,
                                  const skin::Rect& area) {
    const skin::Rect inside = intersect(area, windowBounds(skin));
    if (!skin::Image::fits(skin.main.width, skin.main.height) || inside.isEmpty()) {
        return {};
    }
    skin::Image part(static_cast<std::int32_t>(inside.width()),
                     static_cast<std::int32_t>(inside.height()));
    paintOn({part, {inside.left, inside.top}}, skin, scene);
    return part;
}

void paintMainWindowArea(skin::Image& target, const skin::LoadedSkin& skin,
                         const MainWindowScene& scene, const skin::Rect& area) {
    if (target.width() != skin.main.width || target.height() != skin.main.height) {
        return;
    }
    const skin::Image part = composeMainWindowArea(skin, scene, area);
    if (part.isEmpty()) {
        return;
    }
    const skin::Rect inside = intersect(area, target.bounds());
    skin::blit(target, {inside.left, inside.top}, part, part.bounds());
}

skin::Rect clockArea(const skin::LoadedSkin& skin, int index) {
    if (index != 0 && index != 1) {
        return {};
    }
    return glyphRowArea(skin, index == 0 ? skin.xTimer : skin.oTimer);
}

skin::Rect scoreArea(const skin::LoadedSkin& skin) {
    return glyphRowArea(skin, skin.score);
}

skin::Rect borderArea(const skin::LoadedSkin& skin, const skin::Rect& fieldWindow) {
    if (!skin.main.border) {
        return {};
    }
    const skin::Rect outer{clamp32(std::int64_t{fieldWindow.left} - 1),
                           clamp32(std::int64_t{fieldWindow.top} - 1),
                           clamp32(std::int64_t{fieldWindow.right} + 1),
                           clamp32(std::int64_t{fieldWindow.bottom} + 1)};
    const skin::Rect area = intersect(outer, windowBounds(skin));
    return area.isEmpty() ? skin::Rect{} : area;
}

skin::Rect buttonsArea(const skin::SkinButtons& buttons) {
    skin::Rect area;
    for (const skin::ButtonGroup& group : buttons.groups) {
        for (const skin::SkinButton& button : group.buttons) {
            if (button.shape) {
                area = bounding(area, button.shape->boundingRect());
            }
        }
    }
    return area;
}

std::vector<skin::Rect> sceneChangeAreas(const skin::LoadedSkin& skin, const MainWindowScene& drawn,
                                         const MainWindowScene& now) {
    std::vector<skin::Rect> areas;
    const auto add = [&areas](const skin::Rect& area) {
        if (!area.isEmpty()) {
            areas.push_back(area);
        }
    };
    // Readings change every millisecond; what is drawn of them, every second.
    for (int clock = 0; clock < 2; ++clock) {
        const std::uint32_t before = drawn.clockMs[static_cast<std::size_t>(clock)];
        const std::uint32_t after = now.clockMs[static_cast<std::size_t>(clock)];
        if (before != after && game::clockGlyphs(before) != game::clockGlyphs(after)) {
            add(clockArea(skin, clock));
        }
    }
    const auto score = [](const MainWindowScene& scene) {
        return scene.score ? std::optional(std::pair(scene.score->won, scene.score->lost))
                           : std::nullopt;
    };
    if (score(drawn) != score(now)) {
        add(scoreArea(skin));
    }
    if (drawn.fieldWindow != now.fieldWindow) {
        add(borderArea(skin, drawn.fieldWindow));
        add(borderArea(skin, now.fieldWindow));
    }
    return areas;
}

skin::Rect drawGlyphRow(skin::Image& target, const skin::Image* fieldPicture,
                        const skin::GlyphRow& row, const std::array<int, 5>& glyphs) {
    return glyphRowOn({target, {0, 0}}, fieldPicture, row, glyphs);
}

skin::Rect drawClock(skin::Image& target, const skin::LoadedSkin& skin, int index,
                     std::uint32_t milliseconds) {
    if (index != 0 && index != 1) {
        return {};
    }
    return drawGlyphRow(target, pictureOf(skin.fieldPicture),
                        index == 0 ? skin.xTimer : skin.oTimer, game::clockGlyphs(milliseconds));
}

skin::Region drawMessage(skin::Image& target, const skin::LoadedSkin& skin,
                         skin::SkinMessage message) {
    return messageOn({target, {0, 0}}, skin, message);
}

}  // namespace tessarine::ui
