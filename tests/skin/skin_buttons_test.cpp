/*
 * Tests SkinButtons, which routes pointer presses, moves and releases to groups of buttons and
 * answers each call with a ButtonReaction. The reaction lists regions to repaint, a flag to
 * repaint everything, tooltip show or hide requests, and the commands issued. A press marks the
 * buttons under the pointer as pressed and hot. A release issues their commands and clears that
 * state. Radio groups keep one selected button, and exclusive groups swap the shown button for its
 * named successor. Further tests cover enable and show switches, PressButton, GroupPress, painting
 * through ButtonsPaint, and exact name lookups. sampleButtons gives each test a fresh layout
 * because every call changes button state.
 */
#include "skin/skin_buttons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessarine::skin {
namespace {

using Kind = TooltipRequest::Kind;

// A button whose shape and hit area are the rectangle (the hit area one pixel smaller on each
// side, as a mask with a dark rim gives).
SkinButton button(std::string name, Rect rect, std::uint16_t command, std::string next = {}) {
    // Each state image sits at a distinct x offset: normal 0, pressed 10, over 20 and disabled 30.
    // The Point returned by buttonImage therefore shows which state was chosen. For rect
    // {0,0,10,10} the hit area is {1,1,9,9}.
    SkinButton b;
    b.name = std::move(name);
    b.nextButton = std::move(next);
    b.toolTip = "tip " + b.name;
    b.command = command;
    b.position = {rect.left, rect.top};
    b.width = static_cast<std::int32_t>(rect.width());
    b.height = static_cast<std::int32_t>(rect.height());
    b.shape = Region(rect);
    b.hitArea = Region({rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1});
    b.normalPosition = {0, 0};
    b.pressedPosition = {10, 0};
    b.overPosition = {20, 0};
    b.disabledPosition = {30, 0};
    return b;
}

// In an exclusive group only the first button starts shown, so of buttons sharing one rectangle
// just one is visible.
ButtonGroup group(std::string name, GroupType type, std::vector<SkinButton> buttons) {
    ButtonGroup g;
    g.name = std::move(name);
    g.type = type;
    g.buttons = std::move(buttons);
    if (type == GroupType::Exclusive) {
        for (std::size_t i = 1; i < g.buttons.size(); ++i) {
            g.buttons[i].shown = false;
        }
    }
    return g;
}

// Collects the tooltip request kinds in the order the reaction lists them.
std::vector<Kind> kinds(const ButtonReaction& reaction) {
    std::vector<Kind> out;
    for (const TooltipRequest& request : reaction.tooltip) {
        out.push_back(request.kind);
    }
    return out;
}

// The usual hover context: point {500,-20}, tooltip not yet visible, and the window holding the
// capture.
constexpr PointerContext kCaptured{{500, -20}, false, true};

// Undo (simple) at 0..10; a radio group of skills at 20..30 and 30..40; an exclusive pair of
// tournament buttons sharing 50..60; and a simple group overlapping Undo.
SkinButtons sampleButtons() {
    // Hint's rectangle 5..15 overlaps Undo's 0..10, so a point such as x=7 lies in the hit areas
    // of two groups.
    SkinButtons buttons;
    buttons.groups.push_back(
        group("Undo", GroupType::Simple, {button("U", {0, 0, 10, 10}, 40070)}));
    buttons.groups.push_back(
        group("ComputerLevel", GroupType::Radio,
              {button("Easy", {20, 0, 30, 10}, 40050), button("Good", {30, 0, 40, 10}, 40052)}));
    buttons.groups.push_back(group("Tournament", GroupType::Exclusive,
                                   {button("Start", {50, 0, 60, 10}, 40110, "Stop"),
                                    button("Stop", {50, 0, 60, 10}, 40111, "Start")}));
    buttons.groups.push_back(
        group("Overlap", GroupType::Simple, {button("Hint", {5, 0, 15, 10}, 40072)}));
    return buttons;
}

TEST(SkinButtonsTest, PressAndReleaseInsideIssueTheCommandOutsideIssueNothing) {
    struct Case {
        Point release;
        std::vector<std::uint16_t> commands;
    };
    const std::vector<Case> cases = {
        {{2, 5}, {40070}},
        {{0, 5}, {}},  // on the shape's rim, outside the hit area
        {{100, 5}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.release.x);
        // Each case starts from a fresh layout because press and release change button state.
        SkinButtons buttons = sampleButtons();
        const ButtonReaction pressed = buttons.press({2, 5});
        EXPECT_TRUE(pressed.tookPress);
        // Only Undo's shape is repainted because x=2 misses Hint's hit area, which starts at 6.
        EXPECT_EQ(pressed.repaint, std::vector<Region>{Region({0, 0, 10, 10})});
        EXPECT_EQ(kinds(pressed), std::vector<Kind>{Kind::Hide});
        const SkinButton& undo = buttons.groups[0].buttons[0];
        EXPECT_TRUE(undo.pressed && undo.hot);
        // A pressed, hot button uses the pressed image at {10,0}.
        EXPECT_EQ(buttonImage(buttons.groups[0], undo), (Point{10, 0}));

        const ButtonReaction released = buttons.release(c.release);
        EXPECT_EQ(released.commands, c.commands);
        // Wherever the release lands, Undo ends neither pressed nor hot and shows its normal image
        // again.
        EXPECT_FALSE(undo.pressed || undo.hot);
        EXPECT_EQ(buttonImage(buttons.groups[0], undo), (Point{0, 0}));
        EXPECT_FALSE(released.repaint.empty());
    }
}

TEST(SkinButtonsTest, PressWhereGroupsOverlapPressesOneButtonPerGroup) {
    SkinButtons buttons = sampleButtons();
    // The point (7,5) lies in both Undo's hit area 1..9 and Hint's 6..14. Both are repainted, and
    // the release returns both commands in group order.
    EXPECT_EQ(buttons.press({7, 5}).repaint.size(), 2u);
    EXPECT_EQ(buttons.release({7, 5}).commands, (std::vector<std::uint16_t>{40070, 40072}));

    // x=45 falls in the gap between ComputerLevel, which ends at 40, and Tournament, which starts
    // at 50.
    EXPECT_FALSE(buttons.press({45, 5}).tookPress);
    EXPECT_TRUE(buttons.release({45, 5}).commands.empty());
}

TEST(SkinButtonsTest, MovingOutWhilePressedShowsTheNormalImageAndBackInThePressedOne) {
    SkinButtons buttons = sampleButtons();
    buttons.press({2, 5});
    const SkinButton& undo = buttons.groups[0].buttons[0];

    // Leaving the button while it is held clears hot, so the normal image shows, everything
    // repaints and the tooltip is hidden.
    const ButtonReaction out = buttons.move({50, 50}, kCaptured);
    EXPECT_TRUE(out.repaintAll);
    EXPECT_EQ(kinds(out), std::vector<Kind>{Kind::Hide});
    EXPECT_EQ(buttonImage(buttons.groups[0], undo), (Point{0, 0}));

    // Back over it: hot again, but no tooltip while a button is held.
    const ButtonReaction back = buttons.move({3, 3}, kCaptured);
    // Returning over the held button makes it hot again, which brings back the pressed image at
    // {10,0}.
    EXPECT_TRUE(back.repaintAll);
    EXPECT_TRUE(back.tooltip.empty());
    EXPECT_EQ(buttonImage(buttons.groups[0], undo), (Point{10, 0}));
    EXPECT_EQ(buttons.release({3, 3}).commands, std::vector<std::uint16_t>{40070});
}

TEST(SkinButtonsTest, HoverAsksForTheTooltipOnlyWhenItCanShow) {
    struct Case {
        PointerContext context;
        bool asks;
    };
    // Only a tooltip that is not yet visible, in a window holding the capture, gets a Show
    // request.
    const std::vector<Case> cases = {
        {{{500, -20}, false, true}, true},
        {{{500, -20}, true, true}, false},    // already visible
        {{{500, -20}, false, false}, false},  // the window does not hold the capture
    };
    for (const Case& c : cases) {
        SkinButtons buttons = sampleButtons();
        const ButtonReaction over = buttons.move({2, 5}, c.context);
        // Entering a button repaints everything and switches it to the over image at {20,0}.
        EXPECT_TRUE(over.repaintAll);
        EXPECT_EQ(buttonImage(buttons.groups[0], buttons.groups[0].buttons[0]), (Point{20, 0}));
        if (c.asks) {
            ASSERT_EQ(over.tooltip.size(), 1u);
            EXPECT_EQ(over.tooltip[0].kind, Kind::Show);
            EXPECT_EQ(over.tooltip[0].text, "tip U");
            EXPECT_EQ(over.tooltip[0].at, (Point{510, -5}));  // signed
        } else {
            EXPECT_TRUE(over.tooltip.empty());
        }
        // Staying over it repaints nothing.
        EXPECT_FALSE(buttons.move({3, 5}, c.context).repaintAll);
    }

    SkinButtons buttons = sampleButtons();
    buttons.move({2, 5}, kCaptured);
    // Losing the capture drops the hover: everything repaints, the tooltip is hidden and Undo is
    // no longer hot.
    const ButtonReaction lost = buttons.captureLost();
    EXPECT_TRUE(lost.repaintAll);
    EXPECT_EQ(kinds(lost), std::vector<Kind>{Kind::Hide});
    EXPECT_FALSE(buttons.groups[0].buttons[0].hot);
}

TEST(SkinButtonsTest, RadioGroupKeepsTheLastPressedSelected) {
    SkinButtons buttons = sampleButtons();
    buttons.press({22, 5});
    // A radio button issues its command on release just like a simple one.
    EXPECT_EQ(buttons.release({22, 5}).commands, std::vector<std::uint16_t>{40050});
    buttons.press({32, 5});
    buttons.release({32, 5});
    const ButtonGroup& level = buttons.groups[1];
    // Pressing Good moves the selection away from Easy, so a radio group keeps exactly one of the
    // two selected.
    EXPECT_FALSE(level.buttons[0].selected);
    EXPECT_TRUE(level.buttons[1].selected);

    // The selected button shows the pressed image only while the pointer is over it and falls back
    // to normal when the pointer leaves. The unselected button under the pointer shows the over
    // image.
    buttons.move({32, 5}, kCaptured);
    EXPECT_EQ(buttonImage(level, level.buttons[1]), (Point{10, 0}));
    EXPECT_EQ(buttonImage(level, level.buttons[0]), (Point{0, 0}));
    buttons.move({22, 5}, kCaptured);
    EXPECT_EQ(buttonImage(level, level.buttons[0]), (Point{20, 0}));
    EXPECT_EQ(buttonImage(level, level.buttons[1]), (Point{0, 0}));
}

TEST(SkinButtonsTest, ExclusiveGroupShowsTheSuccessorOfThePressedButton) {
    SkinButtons buttons = sampleButtons();
    const ButtonGroup& tournament = buttons.groups[2];
    buttons.press({55, 5});
    // Pressing Start issues its command, hides Start and shows Stop, which is named as its next
    // button; pressing again goes back.
    EXPECT_EQ(buttons.release({55, 5}).commands, std::vector<std::uint16_t>{40110});
    EXPECT_FALSE(tournament.buttons[0].shown);
    EXPECT_TRUE(tournament.buttons[1].shown);

    buttons.press({55, 5});
    EXPECT_EQ(buttons.release({55, 5}).commands, std::vector<std::uint16_t>{40111});
    EXPECT_TRUE(tournament.buttons[0].shown);

    // A successor that no button is named after hides the whole group.
    buttons.groups[2].buttons[0].nextButton = "Nobody";
    // GroupPress takes the group and button indices directly. With a successor name that matches
    // no button, every button hides, and later presses at that spot miss.
    buttons.GroupPress(2, 0);
    EXPECT_FALSE(tournament.buttons[0].shown || tournament.buttons[1].shown);
    EXPECT_FALSE(buttons.press({55, 5}).tookPress);
}

TEST(SkinButtonsTest, DisabledOrHiddenGroupsTakeNoPressesButFollowPressButton) {
    SkinButtons buttons = sampleButtons();
    // Disabling returns one repaint per button of the group. A second identical call, or a call
    // naming no group, returns an empty reaction.
    const ButtonReaction disabled = buttons.SetGroupEnabled("ComputerLevel", false);
    EXPECT_EQ(disabled.repaint.size(), 2u);
    EXPECT_TRUE(buttons.SetGroupEnabled("ComputerLevel", false).isEmpty());
    EXPECT_TRUE(buttons.SetGroupEnabled("NoSuchGroup", false).isEmpty());
    const ButtonGroup& level = buttons.groups[1];
    // A disabled button shows the disabled image at {30,0}.
    EXPECT_EQ(buttonImage(level, level.buttons[0]), (Point{30, 0}));
    EXPECT_FALSE(buttons.press({22, 5}).tookPress);
    EXPECT_FALSE(buttons.move({22, 5}, kCaptured).repaintAll);

    // PressButton finds the button by command and acts even though its group is disabled,
    // selecting Good.
    buttons.PressButton(40052);
    EXPECT_TRUE(level.buttons[1].selected);

    buttons.SetGroupShown("Tournament", false);
    EXPECT_FALSE(buttons.press({55, 5}).tookPress);
    // Command 40110 still advances the hidden Tournament group to Stop, while a command no button
    // carries gives an empty reaction.
    buttons.PressButton(40110);
    EXPECT_TRUE(buttons.groups[2].buttons[1].shown);
    EXPECT_TRUE(buttons.PressButton(40999).isEmpty());

    buttons.SetGroupEnabled("ComputerLevel", true);
    buttons.SetGroupShown("Tournament", true);
    EXPECT_TRUE(buttons.press({55, 5}).tookPress);
    // After both groups are switched back on, the shown button is Stop, so its command 40111 is
    // issued.
    EXPECT_EQ(buttons.release({55, 5}).commands, std::vector<std::uint16_t>{40111});
}

TEST(SkinButtonsTest, ButtonsWithoutShapesOrCommandsAreHarmless) {
    SkinButtons buttons;
    // A button without a shape cannot be pressed. A button without a command can be pressed and
    // selected but issues nothing. GroupPress with an out-of-range group or button index returns
    // an empty reaction.
    SkinButton shapeless = button("S", {0, 0, 10, 10}, 40001);
    shapeless.shape.reset();
    shapeless.hitArea.reset();
    SkinButton unknown = button("Q", {20, 0, 30, 10}, 40001);
    unknown.command.reset();
    buttons.groups.push_back(group("G", GroupType::Radio, {shapeless, unknown}));
    EXPECT_FALSE(buttons.press({5, 5}).tookPress);
    EXPECT_TRUE(buttons.press({25, 5}).tookPress);
    const ButtonReaction released = buttons.release({25, 5});
    EXPECT_TRUE(released.commands.empty());
    EXPECT_TRUE(buttons.groups[0].buttons[1].selected);
    EXPECT_TRUE(buttons.GroupPress(5, 0).isEmpty());
    EXPECT_TRUE(buttons.GroupPress(0, 9).isEmpty());
}

TEST(SkinButtonsTest, PaintCopiesTheChosenImageInsideEachShape) {
    SkinButtons buttons;
    // The red channel holds x/10, so red 0..3 tells which of the four images at x 0, 10, 20 and 30
    // was copied. Example: target (3,5) in a disabled button maps to picture x 30+(3-2)=31, giving
    // red 3.
    buttons.picture = Image(40, 10, kOpaqueBlack);
    for (std::int32_t x = 0; x < 40; ++x) {
        for (std::int32_t y = 0; y < 10; ++y) {
            buttons.picture->setPixel(x, y, argb(255, static_cast<std::uint8_t>(x / 10), 0, 0));
        }
    }
    SkinButton b = button("B", {2, 2, 6, 6}, 40001);
    // The shape covers only columns 2..3 of the button's rectangle, so (4,2) lies in the button
    // but is not painted.
    b.shape = Region({2, 2, 4, 6});
    buttons.groups.push_back(group("G", GroupType::Simple, {b}));

    Image target(10, 10, kOpaqueWhite);
    ButtonsPaint(target, buttons);
    EXPECT_EQ(target.pixel(2, 2), argb(255, 0, 0, 0));  // normal image
    EXPECT_EQ(target.pixel(4, 2), kOpaqueWhite);        // outside the shape

    buttons.SetGroupEnabled("G", false);
    ButtonsPaint(target, buttons);
    EXPECT_EQ(target.pixel(3, 5), argb(255, 3, 0, 0));  // disabled image

    Image untouched(10, 10, kOpaqueWhite);
    buttons.SetGroupShown("G", false);
    ButtonsPaint(untouched, buttons);
    // A hidden group paints nothing at all.
    EXPECT_EQ(untouched, Image(10, 10, kOpaqueWhite));
}

TEST(SkinButtonsTest, OperationAndTypeNamesCompareExactly) {
    // Operation names match only in exact upper case, with no extra blanks. Group type names are
    // matched with their exact case too.
    EXPECT_EQ(operationCommand("STARTTOURNAMENT"), std::optional<std::uint16_t>(40110));
    EXPECT_EQ(operationCommand("MINIMIZE"), std::optional<std::uint16_t>(40090));
    EXPECT_EQ(operationCommand("COMPUTER2"), std::optional<std::uint16_t>(40009));
    EXPECT_EQ(operationCommand("GOOD"), std::optional<std::uint16_t>(40052));
    EXPECT_EQ(operationCommand("MASTER"), std::optional<std::uint16_t>(40053));
    EXPECT_FALSE(operationCommand("Master"));
    EXPECT_FALSE(operationCommand("new"));
    EXPECT_FALSE(operationCommand("NEW "));
    EXPECT_EQ(groupTypeNamed("Exclusive"), GroupType::Exclusive);
    EXPECT_FALSE(groupTypeNamed("radio"));
}

}  // namespace
}  // namespace tessarine::skin
