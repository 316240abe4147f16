#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "skin/archive.h"
#include "skin/loaded_skin.h"
#include "skin/skin_ini.h"
#include "skin/skin_load_notes.h"
#include "skin/skin_pictures.h"

namespace tessarine::skin {

// The result of a skin load, numbered as the game's start-up expects them.
enum class SkinLoadResult : int {
    Loaded = 0,           // look at SkinComplete before using the skin
    NotFound = 1,         // the archive or its skin.ini cannot be extracted
    NoArchiveReader = 2,  // the archive library cannot be loaded
};

// Receives each stage's progress text; an empty text, given when the load returns whatever its
// result, hides the status display.
using StatusCallback = std::function<void(std::string_view)>;

// The largest side a skin's window may have, and how far its mini map may dock from the main
// window: no screen is larger, and larger windows would be placed off every screen.
inline constexpr std::int32_t kMaxWindowSide = 8192;

// The skin archive of a name: "Skins/<name>.skn" below the base folder, the name put in
// unchanged.
std::filesystem::path skinArchivePath(const std::filesystem::path& baseFolder,
                                      std::string_view skinName);

// Loads the skin of that name into `skin`: every key of its description, its pictures, shapes,
// buttons, cursors and messages. SkinComplete is set at the start and cleared when a picture
// that shapes a window, a message or a button is missing, and when the skin asks for more
// pixels than a load may spend (kSkinPicturePixels decoded, kSkinMaskPiecePixels read for
// shapes) or a window's shape has more rectangles than a window may take
// (kMaxWindowShapeRects), which the program treats as any skin it cannot use. Numbers that set
// sizes, frame counts and delays are kept within bounds as they are read. On NotFound nothing of
// `skin` changes. The archive is opened once, and every entry is read from it into memory:
// nothing of the skin is written to disk.
//
// `notes`, when given, receives what the load noticed: the numbers it had to bound, what became
// of each picture, and which budget ran out.
SkinLoadResult SkinLoad(LoadedSkin& skin, std::string_view skinName,
                        const std::filesystem::path& baseFolder,
                        const StatusCallback& showStatus = {}, SkinLoadNotes* notes = nullptr);

// The same load out of the skin's archive that the caller has already opened (to weigh its
// size, say), so that it is not opened a second time. None loads as a missing archive.
SkinLoadResult SkinLoad(LoadedSkin& skin, std::string_view skinName,
                        std::optional<OpenArchive> archive, const StatusCallback& showStatus = {},
                        SkinLoadNotes* notes = nullptr);

// Releases the pictures, outlines, drag handle, map area, buttons and message shapes. The
// numbers, the cursors and the window shapes (main, field, mini map), which the windows hold
// while they use them, stay until the next load replaces them.
void SkinUnload(LoadedSkin& skin);

// Reads the groups and buttons of [ButtonsGroups], their pictures and shapes, and the mini
// map's button from [MiniMap], out of the load's pictures. Returns false when the masks picture
// is missing, which leaves every shape none and makes the skin incomplete.
bool ButtonsLoad(SkinButtons& buttons, const SkinIni& ini, SkinPictures& pictures);

// Releases the shapes, hit areas and pictures of the buttons.
void ButtonsRelease(SkinButtons& buttons);

}  // namespace tessarine::skin
