#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tessarine::skin {

// The standard pointer shapes a skin may ask for by name instead of supplying a cursor file.
// The front end shows each with the closest shape its platform has.
enum class SystemCursor {
    Arrow,        // the normal arrow
    IBeam,        // text beam
    Wait,         // hourglass: busy
    Crosshair,    // cross
    UpArrow,      // vertical arrow pointing up
    Size,         // old four-way size shape
    Icon,         // old empty icon shape
    SizeNWSE,     // diagonal size, north-west to south-east
    SizeNESW,     // diagonal size, north-east to south-west
    SizeWE,       // horizontal size
    SizeNS,       // vertical size
    SizeAll,      // four-way size (move)
    No,           // slashed circle: not allowed
    AppStarting,  // arrow with hourglass: working in the background
};

struct SystemCursorName {
    std::string_view name;
    SystemCursor cursor;
};

// The names as a skin writes them in its [Cursors] section.
inline constexpr std::array<SystemCursorName, 14> kSystemCursorNames{{
    {"Arrow", SystemCursor::Arrow},
    {"IBeam", SystemCursor::IBeam},
    {"Wait", SystemCursor::Wait},
    {"Crosshair", SystemCursor::Crosshair},
    {"UpArrow", SystemCursor::UpArrow},
    {"Size", SystemCursor::Size},
    {"Icon", SystemCursor::Icon},
    {"SizeNWSE", SystemCursor::SizeNWSE},
    {"SizeNESW", SystemCursor::SizeNESW},
    {"SizeWE", SystemCursor::SizeWE},
    {"SizeNS", SystemCursor::SizeNS},
    {"SizeAll", SystemCursor::SizeAll},
    {"No", SystemCursor::No},
    {"AppStarting", SystemCursor::AppStarting},
}};

// The system cursor a [Cursors] value names. The comparison is exact, letter case included:
// "arrow" is no system name, and the loader then looks for an archive entry of that name.
constexpr std::optional<SystemCursor> systemCursorNamed(std::string_view name) {
    for (const SystemCursorName& entry : kSystemCursorNames) {
        if (entry.name == name) {
            return entry.cursor;
        }
    }
    return std::nullopt;
}

}  // namespace tessarine::skin
