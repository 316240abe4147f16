#include "ui/tooltip.h"

#include <algorithm>

namespace tessarine::ui {

namespace {

constexpr std::int32_t kMaxGrowthFrames = 100;

}  // namespace

std::string cutWindowText(std::string_view text) {
    return std::string(text.substr(0, std::min(text.size(), kMaxWindowText)));
}

TooltipActions Tooltip::show(skin::Point at, std::string_view text,
                             const skin::ToolTipStyle& style) {
    TooltipActions actions;
    m_at = at;
    m_pendingText = cutWindowText(text);
    if (m_pendingText.empty()) {
        actions.stopTimer = m_pending;
        m_pending = false;
        actions.hideWindow = true;
        m_visible = false;
        m_shown.clear();
        return actions;
    }
    actions.startTimerMs = std::max(0, style.delay);
    m_pending = true;
    return actions;
}

TooltipActions Tooltip::hide() {
    m_pending = false;
    m_visible = false;
    return {true, true, std::nullopt, false};
}

TooltipActions Tooltip::timerFired() {
    TooltipActions actions;
    actions.stopTimer = true;
    if (m_pending) {
        m_pending = false;
        m_shown = m_pendingText;
        m_visible = true;
        actions.showAndGrow = true;
    }
    return actions;
}

TooltipGrowth tooltipGrowth(BoxSize text, std::int32_t drawDelay) {
    TooltipGrowth growth;
    const std::int32_t fullWidth = std::clamp(text.width, 0, 1 << 20) + 6;
    const std::int32_t fullHeight = std::clamp(text.height, 0, 1 << 20) + 6;
    growth.full = {fullWidth, fullHeight};
    growth.initial = {fullWidth, 0};
    growth.pauseMs = std::max(0, drawDelay);

    const auto atLeast = [](std::int32_t full) {
        return (full + kMaxGrowthFrames - 1) / kMaxGrowthFrames;
    };
    const std::int32_t widthStep = std::max({1, fullWidth / fullHeight, atLeast(fullWidth)});
    const std::int32_t heightStep = std::max(1, atLeast(fullHeight));
    BoxSize size{1, 1};
    bool widthRunning = true;
    bool heightRunning = true;
    while (widthRunning || heightRunning) {
        growth.frames.push_back(size);
        if (widthRunning) {
            size.width += widthStep;
            if (size.width > fullWidth) {
                size.width = fullWidth;
                widthRunning = false;
            }
        }
        if (heightRunning) {
            size.height += heightStep;
            if (size.height > fullHeight) {
                size.height = fullHeight;
                heightRunning = false;
            }
        }
    }
    return growth;
}

}  // namespace tessarine::ui
