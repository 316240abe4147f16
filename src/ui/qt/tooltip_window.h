#pragma once

#include <QFont>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "skin/loaded_skin.h"
#include "skin/skin_buttons.h"
#include "ui/tooltip.h"

namespace tessarine::ui {

// The small box with a skin button's tooltip: it appears after the skin's delay at the point it
// was asked for, opening from its top-left corner, in the skin's font and colours. The core's
// Tooltip decides when and tooltipGrowth the frames of the opening; this window shows them one
// per pause on a timer.
class TooltipWindow : public QWidget {
public:
    TooltipWindow(const skin::LoadedSkin& skin, QWidget* owner);

    void request(const skin::TooltipRequest& request);
    bool tooltipVisible() const { return m_state.visible(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void apply(const TooltipActions& actions);
    void showAndGrow();
    void showGrowthFrame();

    const skin::LoadedSkin& m_skin;
    Tooltip m_state;
    QTimer m_delay;
    QTimer m_growthPause;
    TooltipGrowth m_growth;
    std::size_t m_frame = 0;  // the growth frame shown next; past the last, the full size
    QFont m_font;
    QString m_text;
};

}  // namespace tessarine::ui
