/*
 * Finds the X work area for the launcher's early skin load. x11WorkArea connects to the display
 * the environment names, steps to the default screen and builds the full screen rectangle, and
 * narrowedToWorkArea then intersects it with the first four values of the root window's
 * _NET_WORKAREA property. The reply helpers feed these steps, and every reply is freed through
 * ReplyPtr. The connection is opened and closed within the one call, so nothing stays open between
 * calls.
 */
#include "launch/x11_work_area.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace tessarine::launch {
namespace {

// xcb hands back replies allocated with malloc, so they are released with std::free rather than
// delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// The only_if_exists flag of 1 means an atom the server has never heard of comes back as
// XCB_ATOM_NONE instead of being created; a failed reply also yields XCB_ATOM_NONE.
xcb_atom_t atomNamed(xcb_connection_t* connection, std::string_view name) {
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The CARDINAL values of a root window property, at most `count` of them.
ReplyPtr<xcb_get_property_reply_t> cardinals(xcb_connection_t* connection, xcb_window_t root,
                                             xcb_atom_t property, std::uint32_t count) {
    if (property == XCB_ATOM_NONE) {
        return nullptr;
    }
    ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, property, XCB_ATOM_CARDINAL, 0, count),
        nullptr));
    // Anything that is not a list of 32-bit CARDINALs, including an unset property, is treated as
    // absent.
    if (!reply || reply->format != 32 || reply->type != XCB_ATOM_CARDINAL) {
        return nullptr;
    }
    return reply;
}

// The screen narrowed to the work area the window manager names. Like the window system
// library, this takes the first desktop's: the work area rarely differs between desktops.
skin::Rect narrowedToWorkArea(xcb_connection_t* connection, xcb_window_t root,
                              const skin::Rect& screen) {
    const auto area = cardinals(connection, root, atomNamed(connection, "_NET_WORKAREA"), 4);
    // Sixteen bytes are the four 32-bit numbers x, y, width and height of the first desktop's
    // area.
    if (!area || xcb_get_property_value_length(area.get()) < 16) {
        return screen;
    }
    std::uint32_t numbers[4];
    std::memcpy(numbers, xcb_get_property_value(area.get()), sizeof numbers);
    // Sums are taken in 64 bits so that left plus a large width cannot wrap. For example, a
    // 1920x1080 screen with a work area of 0, 32, 1920, 1048 gives {0, 32, 1920, 1080}.
    const std::int64_t left = numbers[0];
    const std::int64_t top = numbers[1];
    const skin::Rect work{
        static_cast<std::int32_t>(std::max<std::int64_t>(screen.left, left)),
        static_cast<std::int32_t>(std::max<std::int64_t>(screen.top, top)),
        static_cast<std::int32_t>(std::min<std::int64_t>(screen.right, left + numbers[2])),
        static_cast<std::int32_t>(std::min<std::int64_t>(screen.bottom, top + numbers[3]))};
    // A work area that does not overlap the screen at all falls back to the whole screen.
    return work.isEmpty() ? screen : work;
}

}  // namespace

std::optional<skin::Rect> x11WorkArea() {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    // xcb_connect returns a connection object even when it fails, and it must still be
    // disconnected, so the guard is set up before the error check.
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> closing(connection,
                                                                                 xcb_disconnect);
    if (xcb_connection_has_error(connection) != 0) {
        return std::nullopt;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // The iterator starts at the first root; stepping screenNumber times reaches the default
    // screen. If the setup lists fewer screens, the loop stops early and the result is none.
    for (int skipped = 0; skipped < screenNumber && screens.rem > 0; ++skipped) {
        xcb_screen_next(&screens);
    }
    if (screens.rem == 0) {
        return std::nullopt;
    }
    const xcb_screen_t& screen = *screens.data;
    return narrowedToWorkArea(connection, screen.root,
                              {0, 0, screen.width_in_pixels, screen.height_in_pixels});
}

}  // namespace tessarine::launch
