#pragma once

#include <cstdint>

#include "skin/geometry.h"
#include "vocabulary/skin_cursor.h"

namespace tessarine::ui {

// The field window as the field's core sees it: a surface that shows the pixels the core
// composed, runs the frame timer and carries the mouse pointer.
class FieldSurface {
public:
    virtual ~FieldSurface() = default;

    // The field's picture changed inside `area` (field-window pixels).
    virtual void showFieldPixels(const skin::Rect& area) = 0;
    // Call FieldPresenter::advance once `delayMs` have passed (replacing an earlier request).
    virtual void scheduleFrames(std::int32_t delayMs) = 0;
    // Put the mouse pointer on a pixel of the field window.
    virtual void movePointerTo(skin::Point fieldPixel) = 0;
    virtual void setFieldPointer(skin::SkinCursor pointer) = 0;
    // The field window itself, hidden while the Options dialog stands over a game between two
    // humans.
    virtual void setFieldShown(bool shown) = 0;
};

}  // namespace tessarine::ui
