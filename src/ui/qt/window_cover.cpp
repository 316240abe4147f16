/*
 * Tracks whether a top-level X11 window is wholly covered, which Qt does not report. watch adds
 * visibility changes to the window's event mask and installs this object as a native event filter.
 * nativeEventFilter then reads visibility notifications for that one window and calls onChanged
 * only when the covered state flips. Without TESSARINE_X11_VISIBILITY, or on any platform but xcb,
 * nothing is followed and covered stays false.
 */
#include "ui/qt/window_cover.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <memory>

#if defined(TESSARINE_X11_VISIBILITY)
#include <xcb/xcb.h>
#endif

namespace tessarine::ui {

WindowCover::~WindowCover() {
    // The filter is installed only once a window is followed, and the application may already be
    // gone during teardown.
    if (m_window != 0 && QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

void WindowCover::watch(QWidget& window) {
#if defined(TESSARINE_X11_VISIBILITY)
    // A second call, or any platform but xcb, changes nothing.
    if (m_window != 0 || QGuiApplication::platformName() != QStringLiteral("xcb")) {
        return;
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return;
    }
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    // The events Qt selected stay selected: the mask is read once, when the window is first
    // shown, and the visibility changes are added to it.
    const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id),
                                        nullptr),
        &std::free);
    // If the attributes cannot be read, no window is followed and the window keeps counting as
    // uncovered.
    if (!attributes) {
        return;
    }
    const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
    xcb_change_window_attributes(connection, id, XCB_CW_EVENT_MASK, &mask);
    // Flushing sends the changed mask to the server now rather than at Qt's next flush.
    xcb_flush(connection);
    m_window = id;
    QCoreApplication::instance()->installNativeEventFilter(this);
#else
    (void)window;
#endif
}

bool WindowCover::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
#if defined(TESSARINE_X11_VISIBILITY)
    if (eventType != "xcb_generic_event_t" || message == nullptr) {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit of response_type marks an event sent by another client, so it is masked off
    // before the comparison.
    if ((event->response_type & 0x7f) != XCB_VISIBILITY_NOTIFY) {
        return false;
    }
    const auto* visibility = static_cast<const xcb_visibility_notify_event_t*>(message);
    if (visibility->window != m_window) {
        return false;
    }
    // Only a fully obscured state counts as covered; a partly obscured window counts as in view.
    const bool covered = visibility->state == XCB_VISIBILITY_FULLY_OBSCURED;
    if (covered != m_covered) {
        m_covered = covered;
        if (onChanged) {
            onChanged();
        }
    }
#else
    (void)eventType;
    (void)message;
#endif
    // Returning false lets Qt handle every event as well.
    return false;
}

}  // namespace tessarine::ui
