#include "ui/message_animation.h"

#include <algorithm>

namespace tessarine::ui {

skin::Region ShowMessage(skin::LoadedSkin& skin, skin::SkinMessage message, bool shown) {
    const auto index = static_cast<std::size_t>(message);
    if (index >= skin.messages.size()) {
        return {};
    }
    skin::SkinMessageKeys& keys = skin.messages[index];
    keys.shown = shown;
    keys.currentFrame = 0;
    keys.ticksSpent[0] = 0;
    return keys.shape.value_or(skin::Region{});
}

skin::Region focusChanged(skin::LoadedSkin& skin, bool hasFocus) {
    return ShowMessage(skin, skin::SkinMessage::MsgFocus, hasFocus);
}

std::vector<skin::SkinMessage> tickMessages(skin::LoadedSkin& skin) {
    std::vector<skin::SkinMessage> stepped;
    for (std::size_t m = 0; m < skin.messages.size(); ++m) {
        skin::SkinMessageKeys& keys = skin.messages[m];
        const std::int32_t frames = std::min(keys.maxFrame, skin::kMaxMessageFrames);
        if (!keys.shown || frames <= 1) {
            continue;
        }
        // A skin edited by hand could leave the frame out of range; start it over then.
        if (keys.currentFrame < 0 || keys.currentFrame >= frames) {
            keys.currentFrame = 0;
        }
        const auto frame = static_cast<std::size_t>(keys.currentFrame);
        keys.ticksSpent[frame] = std::min(keys.ticksSpent[frame] + 1, 127);
        if (keys.ticksSpent[frame] >= keys.ticks[frame]) {
            keys.currentFrame = (keys.currentFrame + 1) % frames;
            keys.ticksSpent[static_cast<std::size_t>(keys.currentFrame)] = 0;
            stepped.push_back(static_cast<skin::SkinMessage>(m));
        }
    }
    return stepped;
}

skin::Rect messageArea(const skin::LoadedSkin& skin, skin::SkinMessage message) {
    const auto index = static_cast<std::size_t>(message);
    if (index >= skin.messages.size() || !skin.messages[index].shape) {
        return {};
    }
    return skin.messages[index].shape->boundingRect();
}

}  // namespace tessarine::ui
