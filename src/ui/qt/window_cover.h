#pragma once

#include <QAbstractNativeEventFilter>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace tessarine::ui {

// Whether a top-level window is wholly covered by other windows. X11 tells a window that asks
// for it (a visibility notification), but Qt neither asks nor passes it on, so a covered window
// counts as exposed and goes on painting what nobody sees. Where the window system is not X11,
// or will not say, the window never counts as covered.
class WindowCover final : public QAbstractNativeEventFilter {
public:
    WindowCover() = default;
    ~WindowCover() override;
    WindowCover(const WindowCover&) = delete;
    WindowCover& operator=(const WindowCover&) = delete;

    // Follows the native window of `window`, which must exist (a shown window has one). Only the
    // first call does anything.
    void watch(QWidget& window);

    bool covered() const { return m_covered; }

    // The window became wholly covered, or came partly or wholly into view again.
    std::function<void()> onChanged;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::uint32_t m_window = 0;  // the X window, 0 while none is followed
    bool m_covered = false;
};

}  // namespace tessarine::ui
