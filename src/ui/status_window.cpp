#include "ui/status_window.h"

#include <algorithm>
#include <utility>

#include "ui/picture_copy.h"

namespace tessarine::ui {

namespace {

BoxSize measured(const std::function<BoxSize(std::string_view)>& measure, std::string_view text) {
    if (!measure) {
        return {};
    }
    const BoxSize size = measure(text);
    return {std::clamp(size.width, 0, 1 << 20), std::clamp(size.height, 0, 1 << 20)};
}

}  // namespace

StatusUpdate StatusWindow::showStatus(std::string_view text, const StatusMeasure& measure,
                                      const skin::Rect& workArea) {
    StatusUpdate update;
    m_text = cutWindowText(text);
    if (m_text.empty()) {
        m_visible = false;
        return update;
    }
    const BoxSize title = measured(measure.title, status_look::kTitle);
    const BoxSize line = measured(measure.text, m_text);
    const BoxSize client{std::max(title.width, line.width) + 6, title.height + line.height + 12};
    update.layout = {client, {3, 3}, {(client.width - line.width) / 2, title.height + 9}};
    const skin::Point corner{clamp32(workArea.left + (workArea.width() - client.width) / 2),
                             clamp32(workArea.top + (workArea.height() - client.height) / 2)};
    update.window = areaAt(corner, client.width, client.height);
    if (m_visible) {
        update.kind = StatusUpdate::Kind::Repaint;
        return update;
    }
    m_visible = true;
    update.kind = StatusUpdate::Kind::ShowAndGrow;
    update.growth = statusGrowth(update.window);
    return update;
}

StatusPacer::StatusPacer(StatusMeasure measure) : m_measure(std::move(measure)) {}

void StatusPacer::loadStarted(const skin::Rect& workArea) {
    m_workArea = workArea;
    m_mayAppear = false;
    m_newest.clear();
    m_waiting.reset();
}

StatusFrame StatusPacer::stageReported(std::string_view text) {
    if (!m_mayAppear) {
        m_newest = cutWindowText(text);
        return {};
    }
    if (growing() && !text.empty()) {
        m_waiting = cutWindowText(text);
        return {};
    }
    m_waiting.reset();
    return show(text);
}

StatusFrame StatusPacer::appearDelayEnded() {
    if (m_mayAppear) {
        return {};
    }
    m_mayAppear = true;
    if (m_newest.empty()) {
        return {};
    }
    return show(std::exchange(m_newest, std::string()));
}

StatusFrame StatusPacer::growthPauseEnded() {
    if (!growing()) {
        return {};
    }
    ++m_step;
    if (m_step < m_growth.size()) {
        return paint(m_growth[m_step], true);
    }
    m_growth.clear();
    m_step = 0;
    if (m_waiting) {
        const std::string text = *std::exchange(m_waiting, std::nullopt);
        return show(text);
    }
    return paint(m_full, false);
}

StatusFrame StatusPacer::show(std::string_view text) {
    const StatusUpdate update = m_window.showStatus(text, m_measure, m_workArea);
    m_growth.clear();
    m_step = 0;
    if (update.kind == StatusUpdate::Kind::Hide) {
        m_waiting.reset();
        return {StatusFrame::Kind::Hide, {}, {}, {}, false};
    }
    m_layout = update.layout;
    m_full = update.window;
    if (update.kind == StatusUpdate::Kind::ShowAndGrow && !update.growth.empty()) {
        m_growth = update.growth;
        return paint(m_growth.front(), true);
    }
    return paint(m_full, false);
}

StatusFrame StatusPacer::paint(const skin::Rect& window, bool growing) const {
    return {StatusFrame::Kind::Paint, window, m_layout, m_window.text(), growing};
}

std::vector<skin::Rect> statusGrowth(const skin::Rect& full) {
    std::vector<skin::Rect> steps;
    const std::int64_t fullWidth = full.width();
    const std::int64_t fullHeight = full.height();
    std::int64_t width = 5;
    std::int64_t height = 5;
    std::int64_t stepX = 20;
    std::int64_t stepY = 7;
    while (width < fullWidth || height < fullHeight) {
        stepX = std::max<std::int64_t>(1, stepX - 1);
        stepY = std::max<std::int64_t>(1, stepY - 1);
        width = std::min(fullWidth, width + stepX);
        height = std::min(fullHeight, height + stepY);
        const skin::Point corner{clamp32(full.left + (fullWidth - width) / 2),
                                 clamp32(full.top + (fullHeight - height) / 2)};
        steps.push_back(areaAt(corner, width, height));
    }
    return steps;
}

}  // namespace tessarine::ui
