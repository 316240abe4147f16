#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "skin/geometry.h"
#include "skin/image.h"
#include "skin/region.h"

namespace tessarine::skin {

inline constexpr std::size_t kMaxButtonGroups = 20;
inline constexpr std::size_t kMaxButtonsPerGroup = 20;

// How pressing one button of a group affects the others. The numbers are the game's own.
enum class GroupType : std::uint8_t {
    Radio = 0,      // the last pressed button stays selected
    Simple = 1,     // each button only issues its command
    Exclusive = 2,  // one button shows at a time; pressing it shows its successor
};

struct SkinButton {
    std::string name;
    std::string nextButton;  // in an exclusive group, the name of the button shown after a press
    std::string toolTip;
    std::string operation;                 // as written in the skin
    std::optional<std::uint16_t> command;  // none for an operation the game does not know
    Point position;
    std::int32_t width = 0;
    std::int32_t height = 0;
    Point maskPosition;
    Point normalPosition;
    Point pressedPosition;
    Point overPosition;
    Point disabledPosition;
    std::optional<Region> shape;    // non-black mask pixels at Position: painting and repainting
    std::optional<Region> hitArea;  // mask pixels brighter than 128: presses and hovering
    bool selected = false;
    bool pressed = false;
    bool hot = false;
    bool shown = true;
};

struct ButtonGroup {
    GroupType type = GroupType::Simple;
    std::string name;
    bool groupEnabled = true;
    bool groupShown = true;
    std::vector<SkinButton> buttons;
};

// The mini map's own button; the mini map window follows the pointer over it and always issues
// the command that shows or hides the mini map.
struct MiniMapButton {
    Point mask;
    Point position;
    std::int32_t width = 0;
    std::int32_t height = 0;
    Point normalImage;
    Point pressedImage;
    Point overImage;
    std::string toolTip;
    std::optional<Region> shape;
    bool pressed = false;
    bool hot = false;
};

// What the tooltip window is asked to do, in the order the requests arise.
struct TooltipRequest {
    enum class Kind { Show, Hide };
    Kind kind = Kind::Hide;
    std::string text;  // Show only
    Point at;          // Show only: screen position, signed
};

// What a window must do after the buttons took an event. Nothing here calls a window: the
// front end repaints, posts the commands to the field window (playing the button sound and
// pausing 100 ms before each, as a click does) and forwards the tooltip requests.
struct ButtonReaction {
    std::vector<Region> repaint;  // shapes to repaint, in order
    bool repaintAll = false;      // every button is to be painted at once
    std::vector<std::uint16_t> commands;
    std::vector<TooltipRequest> tooltip;
    bool tookPress = false;  // a press landed on a button: the window starts no drag

    bool isEmpty() const {
        return repaint.empty() && !repaintAll && commands.empty() && tooltip.empty();
    }
};

// What the pointer's movement needs to know of the window around the buttons.
struct PointerContext {
    Point screenPosition;  // the pointer in screen coordinates
    bool tooltipVisible = false;
    bool windowHasCapture = false;
};

// The skin's buttons and their state, from one skin load to the next unload.
class SkinButtons {
public:
    std::optional<Image> picture;  // all button images, and the mini map button's
    std::vector<ButtonGroup> groups;
    MiniMapButton miniMap;

    // Left button down at a point of the main window.
    ButtonReaction press(Point point);
    // The pointer moved while no window drag goes on.
    ButtonReaction move(Point point, const PointerContext& context);
    // Left button up while no window drag goes on.
    ButtonReaction release(Point point);
    // The main window lost the mouse capture.
    ButtonReaction captureLost();

    // Applies the group behaviour to every button bound to the command, shown or not, in
    // groups enabled or not: this keeps the buttons in line with choices made elsewhere.
    ButtonReaction PressButton(std::uint16_t command);
    ButtonReaction SetGroupEnabled(std::string_view groupName, bool enabled);
    ButtonReaction SetGroupShown(std::string_view groupName, bool shown);
    // The group behaviour of a press of one button; nothing for indices out of range.
    ButtonReaction GroupPress(std::size_t group, std::size_t button);

    // Shown, in a group that is enabled and shown: painted and taking clicks.
    bool isLive(std::size_t group, std::size_t button) const;

private:
    void groupPress(std::size_t group, std::size_t button, ButtonReaction& reaction);
};

// The position in the buttons' picture of the image a button shows now.
Point buttonImage(const ButtonGroup& group, const SkinButton& button);

// Paints every shown button of every shown group onto the main window's picture, each clipped
// to its shape. Without the buttons' picture nothing is painted.
void ButtonsPaint(Image& target, const SkinButtons& buttons);

// Command numbers of the operations a button may name.
std::optional<std::uint16_t> operationCommand(std::string_view operation);

// The group type a Type value names; none for any other text.
std::optional<GroupType> groupTypeNamed(std::string_view type);

}  // namespace tessarine::skin
