/*
 * Turns skin operation and group type names into values, and keeps the buttons' pressed, hot,
 * selected and shown flags in step with pointer events and game commands. Each handler changes
 * only these flags and returns a ButtonReaction listing repaints, commands and tooltip requests
 * for the window to carry out. A click runs press (pressed and hot), then move (hot and tooltips),
 * then release, which issues the command and applies the group behaviour through groupPress only
 * if the pointer is still on the button. ButtonsPaint then picks each button's image from its
 * flags through buttonImage.
 */
#include "skin/skin_buttons.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "skin/blit.h"
#include "vocabulary/commands.h"

namespace tessarine::skin {

namespace {

using game::Command;

// One skin operation name paired with the game command it issues.
struct Operation {
    std::string_view name;
    Command command;
};

// Scanned in order by operationCommand; names compare exactly, letter case included.
constexpr std::array<Operation, 19> kOperations{{
    {"QUIT", Command::Quit},
    {"NEW", Command::NewGame},
    {"UNDO", Command::Undo},
    {"REDO", Command::Redo},
    {"COMPUTER1", Command::XComputer},
    {"COMPUTER2", Command::OComputer},
    {"HUMAN1", Command::XHuman},
    {"HUMAN2", Command::OHuman},
    {"HINT", Command::Hint},
    {"OPTIONS", Command::Options},
    {"PLAYBYX", Command::PlayAsX},
    {"PLAYBYO", Command::PlayAsO},
    {"STARTTOURNAMENT", Command::StartTournament},
    {"STOPTOURNAMENT", Command::StopTournament},
    {"EASY", Command::SkillEasy},
    {"NORMAL", Command::SkillNormal},
    {"GOOD", Command::SkillGood},
    {"MASTER", Command::SkillMaster},
    {"MINIMIZE", Command::Minimize},
}};

// A button without a hit area is never under the pointer.
bool holds(const std::optional<Region>& region, Point point) {
    return region && region->contains(point.x, point.y);
}

// A button without a shape adds no repaint.
void repaintShape(const SkinButton& button, ButtonReaction& reaction) {
    if (button.shape) {
        reaction.repaint.push_back(*button.shape);
    }
}

// The hide request carries no text or position.
void hideTooltip(ButtonReaction& reaction) {
    reaction.tooltip.push_back({TooltipRequest::Kind::Hide, {}, {}});
}

// Screen positions near the edge of the 32-bit range stay in range.
Point tooltipPoint(Point screen) {
    // The sum is taken in 64 bits so it cannot overflow, then capped: x = 2147483640 plus 10 gives
    // 2147483650, which is cut to 2147483647. Only the upper bound is needed because the offsets
    // are positive.
    const auto shift = [](std::int32_t v, std::int32_t by) {
        const std::int64_t moved = std::int64_t{v} + by;
        return static_cast<std::int32_t>(
            std::min<std::int64_t>(moved, std::numeric_limits<std::int32_t>::max()));
    };
    // The tooltip opens 10 pixels right of and 15 below the pointer.
    return {shift(screen.x, 10), shift(screen.y, 15)};
}

}  // namespace

// An unknown name, or one in other letter case such as "quit", gives none.
std::optional<std::uint16_t> operationCommand(std::string_view operation) {
    for (const Operation& entry : kOperations) {
        if (entry.name == operation) {
            return static_cast<std::uint16_t>(entry.command);
        }
    }
    return std::nullopt;
}

// Exact, case-sensitive comparison: "radio" gives none.
std::optional<GroupType> groupTypeNamed(std::string_view type) {
    if (type == "Radio") {
        return GroupType::Radio;
    }
    if (type == "Simple") {
        return GroupType::Simple;
    }
    if (type == "Exclusive") {
        return GroupType::Exclusive;
    }
    return std::nullopt;
}

// Indices out of range give false rather than reaching past the vectors.
bool SkinButtons::isLive(std::size_t group, std::size_t button) const {
    if (group >= groups.size() || button >= groups[group].buttons.size()) {
        return false;
    }
    const ButtonGroup& g = groups[group];
    return g.groupEnabled && g.groupShown && g.buttons[button].shown;
}

// In each group, the first live button whose hit area holds the point is pressed and made hot. The
// break ends only the inner loop, so overlapping buttons in later groups take the press too.
ButtonReaction SkinButtons::press(Point point) {
    ButtonReaction reaction;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (std::size_t b = 0; b < groups[g].buttons.size(); ++b) {
            SkinButton& button = groups[g].buttons[b];
            if (!isLive(g, b) || !holds(button.hitArea, point)) {
                continue;
            }
            button.pressed = true;
            button.hot = true;
            hideTooltip(reaction);
            repaintShape(button, reaction);
            reaction.tookPress = true;
            break;
        }
    }
    return reaction;
}

ButtonReaction SkinButtons::move(Point point, const PointerContext& context) {
    ButtonReaction reaction;
    // This counts every button, live or not; while any is held, no tooltip is offered.
    bool anyPressed = false;
    for (const ButtonGroup& group : groups) {
        for (const SkinButton& button : group.buttons) {
            anyPressed = anyPressed || button.pressed;
        }
    }
    bool changed = false;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (std::size_t b = 0; b < groups[g].buttons.size(); ++b) {
            if (!isLive(g, b)) {
                continue;
            }
            SkinButton& button = groups[g].buttons[b];
            if (holds(button.hitArea, point)) {
                if (!button.hot) {
                    button.hot = true;
                    changed = true;
                }
                // A Show is requested only when no tooltip is visible yet, nothing is held, and
                // the window has the capture. It is repeated on every move over a hovered button
                // until the tooltip shows.
                if (!context.tooltipVisible && !anyPressed && context.windowHasCapture) {
                    reaction.tooltip.push_back({TooltipRequest::Kind::Show, button.toolTip,
                                                tooltipPoint(context.screenPosition)});
                }
            } else if (button.hot) {
                button.hot = false;
                changed = true;
                hideTooltip(reaction);
            }
        }
    }
    // A change of hot state repaints every button at once rather than shape by shape.
    reaction.repaintAll = changed;
    return reaction;
}

// In each group, the first pressed button is released whether or not it is still live. It is
// cooled, and releasing it outside its hit area issues no command.
ButtonReaction SkinButtons::release(Point point) {
    ButtonReaction reaction;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (std::size_t b = 0; b < groups[g].buttons.size(); ++b) {
            SkinButton& button = groups[g].buttons[b];
            if (!button.pressed) {
                continue;
            }
            button.pressed = false;
            if (button.hot) {
                hideTooltip(reaction);
            }
            button.hot = false;
            if (holds(button.hitArea, point)) {
                // The command is queued before the group behaviour adds its repaints and tooltip
                // hide.
                if (button.command) {
                    reaction.commands.push_back(*button.command);
                }
                groupPress(g, b, reaction);
            }
            repaintShape(button, reaction);
            break;
        }
    }
    return reaction;
}

// Only the hot flags are cleared; pressed and selected flags stay as they were.
ButtonReaction SkinButtons::captureLost() {
    ButtonReaction reaction;
    hideTooltip(reaction);
    for (ButtonGroup& group : groups) {
        for (SkinButton& button : group.buttons) {
            button.hot = false;
        }
    }
    reaction.repaintAll = true;
    return reaction;
}

// The optional command is compared with the number, so buttons with no known command never match.
// No command is queued; only the group behaviour is applied.
ButtonReaction SkinButtons::PressButton(std::uint16_t command) {
    ButtonReaction reaction;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (std::size_t b = 0; b < groups[g].buttons.size(); ++b) {
            if (groups[g].buttons[b].command == command) {
                groupPress(g, b, reaction);
            }
        }
    }
    return reaction;
}

// Every group carrying the name is changed. A group already in the wanted state adds nothing, and
// only its shown buttons are repainted.
ButtonReaction SkinButtons::SetGroupEnabled(std::string_view groupName, bool enabled) {
    ButtonReaction reaction;
    for (ButtonGroup& group : groups) {
        if (group.name != groupName || group.groupEnabled == enabled) {
            continue;
        }
        group.groupEnabled = enabled;
        for (const SkinButton& button : group.buttons) {
            if (button.shown) {
                repaintShape(button, reaction);
            }
        }
    }
    return reaction;
}

// The same rules as SetGroupEnabled, applied to the shown flag.
ButtonReaction SkinButtons::SetGroupShown(std::string_view groupName, bool shown) {
    ButtonReaction reaction;
    for (ButtonGroup& group : groups) {
        if (group.name != groupName || group.groupShown == shown) {
            continue;
        }
        group.groupShown = shown;
        for (const SkinButton& button : group.buttons) {
            if (button.shown) {
                repaintShape(button, reaction);
            }
        }
    }
    return reaction;
}

ButtonReaction SkinButtons::GroupPress(std::size_t group, std::size_t button) {
    ButtonReaction reaction;
    groupPress(group, button, reaction);
    return reaction;
}

// Any valid press hides the tooltip first, whatever the group type.
void SkinButtons::groupPress(std::size_t group, std::size_t button, ButtonReaction& reaction) {
    if (group >= groups.size() || button >= groups[group].buttons.size()) {
        return;
    }
    hideTooltip(reaction);
    ButtonGroup& g = groups[group];
    switch (g.type) {
        // Example: with B selected among A, B and C, pressing C selects and repaints C, then
        // deselects and repaints B. Pressing B again adds nothing.
        case GroupType::Radio: {
            SkinButton& pressed = g.buttons[button];
            if (!pressed.selected) {
                pressed.selected = true;
                repaintShape(pressed, reaction);
            }
            for (std::size_t i = 0; i < g.buttons.size(); ++i) {
                if (i != button && g.buttons[i].selected) {
                    g.buttons[i].selected = false;
                    repaintShape(g.buttons[i], reaction);
                }
            }
            break;
        }
        // The buttons named by nextButton are shown and all others hidden. A name that matches no
        // button hides the whole group. Example: if A names B, pressing A shows B and hides A.
        case GroupType::Exclusive: {
            // Copied first: the pressed button itself may be the one whose name matches.
            const std::string next = g.buttons[button].nextButton;
            for (SkinButton& other : g.buttons) {
                if (other.name == next) {
                    other.shown = true;
                    repaintShape(other, reaction);
                } else if (other.shown) {
                    other.shown = false;
                    repaintShape(other, reaction);
                }
            }
            break;
        }
        // A simple group's buttons only issue their own commands, already queued by release.
        case GroupType::Simple:
            break;
    }
}

// A disabled group shows the disabled image whatever the flags are. A selected or held button
// shows the pressed image only while hot and the normal image otherwise. An unselected hot button
// shows the over image.
Point buttonImage(const ButtonGroup& group, const SkinButton& button) {
    if (!group.groupEnabled) {
        return button.disabledPosition;
    }
    if (button.selected || button.pressed) {
        return button.hot ? button.pressedPosition : button.normalPosition;
    }
    return button.hot ? button.overPosition : button.normalPosition;
}

// Buttons of disabled groups are still painted, using their disabled image.
void ButtonsPaint(Image& target, const SkinButtons& buttons) {
    if (!buttons.picture) {
        return;
    }
    for (const ButtonGroup& group : buttons.groups) {
        if (!group.groupShown) {
            continue;
        }
        for (const SkinButton& button : group.buttons) {
            if (!button.shown || !button.shape) {
                continue;
            }
            const Point from = buttonImage(group, button);
            // The far corner is computed in 64 bits and capped at INT32_MAX, so a large position
            // plus width cannot wrap around.
            const Rect source{from.x, from.y,
                              static_cast<std::int32_t>(std::min<std::int64_t>(
                                  std::int64_t{from.x} + button.width, INT32_MAX)),
                              static_cast<std::int32_t>(std::min<std::int64_t>(
                                  std::int64_t{from.y} + button.height, INT32_MAX))};
            blit(target, button.position, *buttons.picture, source, *button.shape);
        }
    }
}

}  // namespace tessarine::skin
