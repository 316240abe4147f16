/*
 * Looks up a skin's cursor slot for a use and makes it a QCursor: a standard shape, a cursor
 * image, or the arrow when the slot holds neither.
 */
#include "ui/qt/skin_cursors.h"

#include <variant>

#include "ui/qt/qt_conversions.h"

namespace tessarine::ui {

QCursor skinCursor(const skin::LoadedSkin& skin, skin::SkinCursor which) {
    const skin::SkinCursorSlot& slot = skin.cursors[static_cast<std::size_t>(which)];
    if (const auto* system = std::get_if<skin::SystemCursor>(&slot)) {
        return QCursor(toCursorShape(*system));
    }
    if (const auto* image = std::get_if<skin::CursorImage>(&slot)) {
        return toQCursor(*image);
    }
    return QCursor(Qt::ArrowCursor);
}

}  // namespace tessarine::ui
