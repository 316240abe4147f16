/*
 * Builds the skin's buttons from its INI settings and pictures. Groups are numbered from 1 under
 * "ButtonsGroupN", and each group's buttons sit under "ButtonMGroupN"; one more button belongs to
 * the mini-map. All buttons draw from one picture of their states and are cut from one mask
 * picture. The mask gives each group button two regions at different tolerances, a shape and a hit
 * area. Every load starts from an empty SkinButtons, the same state ButtonsRelease leaves. Success
 * means only that the mask picture loaded; without it the buttons are still read, but they have no
 * shapes.
 */
#include <algorithm>
#include <string>

#include "skin/mask_region.h"
#include "skin/skin_load.h"
#include "skin/skin_values.h"

namespace tessarine::skin {

namespace {

// Group and button counts: negative counts as none, more than the limit as the limit.
std::size_t readCount(const SkinIni& ini, std::string_view section, std::size_t limit) {
    // Clamped in 64 bits so the limit converts without wrapping. A count of -3 gives 0, and one
    // above the limit gives the limit.
    std::int32_t count = 0;
    parseNumber(ini.lookup(section, "Number", "0", kNameCapacity), count);
    return static_cast<std::size_t>(std::clamp<std::int64_t>(count, 0, std::int64_t(limit)));
}

Point readPoint(const SkinIni& ini, std::string_view section, std::string_view key) {
    Point point;
    // A missing key reads as "0,0".
    parsePoint(ini.lookup(section, key, "0,0", kNameCapacity), point);
    return point;
}

std::int32_t readNumber(const SkinIni& ini, std::string_view section, std::string_view key) {
    std::int32_t value = 0;
    parseNumber(ini.lookup(section, key, "0", kNameCapacity), value);
    return value;
}

SkinButton readButton(const SkinIni& ini, const std::string& section) {
    SkinButton button;
    // Name and NextButton default to the section's own name, such as "Button2Group1".
    button.name = ini.lookup(section, "Name", section, kNameCapacity);
    button.nextButton = ini.lookup(section, "NextButton", section, kNameCapacity);
    button.toolTip = ini.lookup(section, "ToolTip", "", kNameCapacity);
    button.position = readPoint(ini, section, "Position");
    button.width = readNumber(ini, section, "Width");
    button.height = readNumber(ini, section, "Height");
    button.maskPosition = readPoint(ini, section, "MaskPosition");
    button.normalPosition = readPoint(ini, section, "NormalPosition");
    button.pressedPosition = readPoint(ini, section, "PressedPosition");
    button.overPosition = readPoint(ini, section, "OverPosition");
    button.disabledPosition = readPoint(ini, section, "DisabledPosition");
    // The command is worked out from the operation's text, which is "NEW" when the key is missing.
    button.operation = ini.lookup(section, "Operation", "NEW", kNameCapacity);
    button.command = operationCommand(button.operation);
    return button;
}

}  // namespace

bool ButtonsLoad(SkinButtons& buttons, const SkinIni& ini, SkinPictures& pictures) {
    // Reset first, so nothing of an earlier load survives, even if this load fails.
    buttons = SkinButtons{};
    buttons.picture =
        pictures.picture("[ButtonsGroups] ButtonsBmp",
                         ini.lookup("ButtonsGroups", "ButtonsBmp", "Buttons.bmp", kNameCapacity));
    // The mask picture stays local; only the pieces cut from it are kept in the buttons.
    const std::optional<Image> masks = pictures.picture(
        "[ButtonsGroups] ButtonsFrameBmp",
        ini.lookup("ButtonsGroups", "ButtonsFrameBmp", "BFrame.bmp", kNameCapacity));

    const std::size_t groupCount = readCount(ini, "ButtonsGroups", kMaxButtonGroups);
    // A count of 3 reads ButtonsGroup1, ButtonsGroup2 and ButtonsGroup3.
    for (std::size_t g = 1; g <= groupCount; ++g) {
        const std::string groupSection = "ButtonsGroup" + std::to_string(g);
        ButtonGroup group;
        const std::size_t buttonCount = readCount(ini, groupSection, kMaxButtonsPerGroup);
        // Group names are read into 20 characters.
        group.name = ini.lookup(groupSection, "Name", groupSection, 20);
        // An unknown type is taken as the default, Simple: its buttons only issue commands.
        group.type = groupTypeNamed(ini.lookup(groupSection, "Type", "Simple", kNameCapacity))
                         .value_or(GroupType::Simple);
        for (std::size_t b = 1; b <= buttonCount; ++b) {
            // Button 2 of group 3 reads the section "Button2Group3".
            const std::string section = "Button" + std::to_string(b) + "Group" + std::to_string(g);
            SkinButton button = readButton(ini, section);
            if (masks) {
                // Both regions are cut from the same mask area and placed at the button's
                // position. They differ only in tolerance: kExactTolerance gives the shape,
                // kDarkTolerance the hit area.
                button.shape = pictures.maskPiece(*masks, button.maskPosition, button.width,
                                                  button.height, kExactTolerance, button.position);
                button.hitArea = pictures.maskPiece(*masks, button.maskPosition, button.width,
                                                    button.height, kDarkTolerance, button.position);
            }
            // In an Exclusive group only the first button starts shown; in any other type every
            // button does.
            button.shown = group.type != GroupType::Exclusive || b == 1;
            group.buttons.push_back(std::move(button));
        }
        buttons.groups.push_back(std::move(group));
    }

    MiniMapButton& mini = buttons.miniMap;
    mini.mask = readPoint(ini, "MiniMap", "ButtonMask");
    mini.position = readPoint(ini, "MiniMap", "ButtonPosition");
    mini.width = readNumber(ini, "MiniMap", "ButtonWidth");
    mini.height = readNumber(ini, "MiniMap", "ButtonHeight");
    mini.normalImage = readPoint(ini, "MiniMap", "ButtonNormal");
    mini.pressedImage = readPoint(ini, "MiniMap", "ButtonPressed");
    mini.overImage = readPoint(ini, "MiniMap", "ButtonMouseOver");
    mini.toolTip = ini.lookup("MiniMap", "ButtonToolTip", "", kNameCapacity);
    if (masks) {
        // The mini-map button gets only a shape, cut at the exact tolerance, and no hit area.
        mini.shape = pictures.maskPiece(*masks, mini.mask, mini.width, mini.height, kExactTolerance,
                                        mini.position);
    }
    // True as soon as the mask picture loaded, even if the buttons' picture did not.
    return masks.has_value();
}

void ButtonsRelease(SkinButtons& buttons) {
    buttons = SkinButtons{};
}

}  // namespace tessarine::skin
