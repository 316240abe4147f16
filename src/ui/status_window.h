#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/version.h"
#include "skin/geometry.h"
#include "skin/pixel.h"
#include "ui/tooltip.h"

namespace tessarine::ui {

// The status window's fixed look; the front end makes the fonts and paints the texts.
namespace status_look {
inline constexpr const char* kTitleFont = "Arial";
inline constexpr std::int32_t kTitleFontHeight = 20;
inline constexpr std::int32_t kTitleFontWeight = 700;
inline constexpr const char* kTextFont = "MS Sans Serif";
inline constexpr std::int32_t kTextFontHeight = 17;
inline constexpr std::int32_t kTextFontWeight = 400;
inline constexpr skin::Rgb kBackground{131, 153, 177};
inline constexpr skin::Rgb kTitleColour{0, 0, 238};
inline constexpr skin::Rgb kTextColour{0, 0, 0};
inline constexpr std::int32_t kGrowthPauseMs = 5;
// A load that ends sooner shows no box at all.
inline constexpr std::int32_t kAppearDelayMs = 150;
inline constexpr const char* kTitle = game::kVersionText;
}  // namespace status_look

// The sizes of texts in the status window's two fonts, measured by the front end.
struct StatusMeasure {
    std::function<BoxSize(std::string_view)> title;
    std::function<BoxSize(std::string_view)> text;
};

// Where the parts of the status window go inside its client area.
struct StatusLayout {
    BoxSize client;
    skin::Point titleAt;  // (3, 3)
    skin::Point textAt;   // centred horizontally, top at title height + 9

    friend bool operator==(const StatusLayout&, const StatusLayout&) = default;
};

// What the status window must do after showStatus.
struct StatusUpdate {
    enum class Kind : std::uint8_t { Hide, Repaint, ShowAndGrow };
    Kind kind = Kind::Hide;
    skin::Rect window;  // its place on the screen at full size
    StatusLayout layout;
    // For ShowAndGrow: the window's rectangles, one after the other, each showing the full
    // content stretched to it, with kGrowthPauseMs after each; then the full size is painted.
    std::vector<skin::Rect> growth;
};

// The progress box shown while a skin loads: centred on the work area, grown out of its centre
// when it appears, resized and repainted in place by the following stages.
class StatusWindow {
public:
    StatusUpdate showStatus(std::string_view text, const StatusMeasure& measure,
                            const skin::Rect& workArea);
    // Hides the window; the text stays stored.
    void hide() { m_visible = false; }

    const std::string& text() const { return m_text; }
    bool visible() const { return m_visible; }

private:
    std::string m_text;
    bool m_visible = false;
};

// One picture of the status box over time.
struct StatusFrame {
    enum class Kind : std::uint8_t { None, Hide, Paint };
    Kind kind = Kind::None;
    skin::Rect window;    // the box's place and size on the screen in this frame
    StatusLayout layout;  // the content at full size, stretched to `window` while it grows
    std::string text;
    bool growing = false;  // another frame of the growth follows after kGrowthPauseMs

    friend bool operator==(const StatusFrame&, const StatusFrame&) = default;
};

// The status box of loads that run on another thread while the window thread stays free. The
// box appears only when a load outlasts kAppearDelayMs, with the newest stage reported
// by then, and grows one step per kGrowthPauseMs through the same rectangles as StatusWindow
// gives. A stage reported while it grows waits for the growth to end; earlier waiting stages
// are passed over, since they are already done. The end of the load (an empty text) hides the
// box at once, even in the middle of its growth.
class StatusPacer {
public:
    explicit StatusPacer(StatusMeasure measure);

    // A load begins; the box is centred on `workArea` and may appear after kAppearDelayMs.
    void loadStarted(const skin::Rect& workArea);
    StatusFrame stageReported(std::string_view text);
    StatusFrame appearDelayEnded();
    StatusFrame growthPauseEnded();

    bool growing() const { return m_step < m_growth.size(); }

private:
    StatusFrame show(std::string_view text);
    StatusFrame paint(const skin::Rect& window, bool growing) const;

    StatusWindow m_window;
    StatusMeasure m_measure;
    skin::Rect m_workArea;
    bool m_mayAppear = false;
    std::string m_newest;                  // the newest stage before the box may appear
    std::optional<std::string> m_waiting;  // a stage reported during the growth
    StatusLayout m_layout;
    skin::Rect m_full;
    std::vector<skin::Rect> m_growth;
    std::size_t m_step = 0;
};

// The growth of a box of full size `full` out of its centre: from 5 by 5 with steps of 20 and 7
// pixels, each step one smaller every time (never below 1).
std::vector<skin::Rect> statusGrowth(const skin::Rect& full);

}  // namespace tessarine::ui
