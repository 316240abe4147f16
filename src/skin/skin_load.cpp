#include "skin/skin_load.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "skin/archive.h"
#include "skin/cursor_file.h"
#include "skin/mask_region.h"
#include "skin/skin_pictures.h"
#include "skin/skin_values.h"
#include "skin/whole_file.h"
#include "skin/window_shapes.h"
#include "vocabulary/shown_text.h"

namespace tessarine::skin {

namespace {

// Bounds of the numbers that set how long the program animates, waits or how large a window
// is; a skin's number beyond them is taken as the nearest bound.
//
// The field draws a placing or winning animation with a pause after each frame, holding the
// board until it ends; the generated skins use 5 and 6 frames, and 0 draws no frame.
constexpr std::int32_t kMaxAnimationFrames = 32;
// Field animations, the messages' ticks and the tooltip's delay are waits of at most a second.
constexpr std::int32_t kMaxDelayMs = 1000;
// The main window's timer never runs faster than every 10 ms, whatever the skin asks.
constexpr std::int32_t kMinTickMs = 10;
// The tooltip pauses after each of its (at most about 100) growth steps while the window waits.
constexpr std::int32_t kMaxGrowthPauseMs = 20;
// A tooltip font taller or wider than this would open a box beyond any screen, step by step.
constexpr std::int32_t kMaxTooltipFont = 128;
// Reads keys of one section into values that keep their previous numbers where the text lacks
// them.
class KeyReader {
public:
    KeyReader(const SkinIni& ini, std::string_view section, SkinLoadNotes* notes = nullptr)
        : m_ini(ini), m_section(section), m_notes(notes) {}

    std::string text(std::string_view key, std::string_view defaultValue,
                     std::size_t capacity = kNameCapacity) const {
        return m_ini.lookup(m_section, key, defaultValue, capacity);
    }
    void number(std::string_view key, std::string_view defaultValue, std::int32_t& value) const {
        parseNumber(text(key, defaultValue), value);
    }
    void point(std::string_view key, std::string_view defaultValue, Point& value) const {
        parsePoint(text(key, defaultValue), value);
    }
    void rect(std::string_view key, std::string_view defaultValue, SkinRect& value) const {
        std::int32_t numbers[4] = {value.left, value.top, value.right, value.bottom};
        parseNumbers(text(key, defaultValue), numbers);
        value = {numbers[0], numbers[1], numbers[2], numbers[3]};
    }
    void numbers(std::string_view key, std::string_view defaultValue,
                 std::span<std::int32_t> values) const {
        parseNumbers(text(key, defaultValue), values);
    }
    // Three numbers red, green, blue, each taken modulo 256; a missing one keeps its value.
    void colour(std::string_view key, std::string_view defaultValue, Rgb& value,
                std::size_t capacity) const {
        std::int32_t numbers[3] = {value.red, value.green, value.blue};
        parseNumbers(text(key, defaultValue, capacity), numbers);
        value = {static_cast<std::uint8_t>(numbers[0]), static_cast<std::uint8_t>(numbers[1]),
                 static_cast<std::uint8_t>(numbers[2])};
    }

    // Keeps a number read from `key` within [low, high], noting a number that had to change.
    void bound(std::string_view key, std::int32_t low, std::int32_t high,
               std::int32_t& value) const {
        const std::int32_t used = std::clamp(value, low, high);
        if (used != value && m_notes != nullptr) {
            m_notes->clamped.push_back(
                {std::string(m_section), std::string(key), value, used, low, high});
        }
        value = used;
    }
    void boundedNumber(std::string_view key, std::string_view defaultValue, std::int32_t low,
                       std::int32_t high, std::int32_t& value,
                       std::size_t capacity = kNameCapacity) const {
        parseNumber(text(key, defaultValue, capacity), value);
        bound(key, low, high, value);
    }

private:
    const SkinIni& m_ini;
    std::string_view m_section;
    SkinLoadNotes* m_notes;
};

// The skin's description. One too large to be a description reads as empty, every key taking
// its default, as the file of that size would; none when the archive has no readable skin.ini.
std::optional<std::string> readDescription(const OpenArchive& archive) {
    if (const std::optional<MemoryImage> text = archive.extract("skin.ini", kMaxWholeFileSize)) {
        return std::string(text->text(), text->length());
    }
    const std::optional<std::uint64_t> size = archive.entrySize("skin.ini");
    if (size && *size > kMaxWholeFileSize) {
        return std::string();
    }
    return std::nullopt;
}

// The steps' names are marked texts, shown in the player's language.
void show(const StatusCallback& showStatus, const char* text) {
    if (showStatus) {
        showStatus(*text == '\0' ? std::string() : shownText(text));
    }
}

void readGlyphRow(const SkinIni& ini, std::string_view section, GlyphRow& row) {
    const KeyReader keys(ini, section);
    keys.point("Position", "0,0", row.position);
    keys.point("BmpPosition", "0,0", row.bmpPosition);
    keys.number("Width", "0", row.width);
    keys.number("Height", "0", row.height);
}

void readFieldAndWindowKeys(const SkinIni& ini, LoadedSkin& skin, SkinLoadNotes& notes) {
    const KeyReader xo(ini, "XOSkin", &notes);
    const KeyReader mini(ini, "MiniMap", &notes);
    const KeyReader field(ini, "Field", &notes);
    xo.boundedNumber("Width", "0", 1, kMaxWindowSide, skin.main.width);
    xo.boundedNumber("Height", "0", 1, kMaxWindowSide, skin.main.height);
    mini.boundedNumber("Width", "0", 1, kMaxWindowSide, skin.miniMap.width);
    mini.boundedNumber("Height", "0", 1, kMaxWindowSide, skin.miniMap.height);
    mini.number("Size", "0", skin.miniMap.size);
    mini.point("X", "0,0", skin.miniMap.x);
    mini.point("O", "0,0", skin.miniMap.o);
    FieldKeys& f = skin.field;
    field.point("X", "0,0", f.x.cell);
    field.boundedNumber("lenX", "0", 0, kMaxAnimationFrames, f.x.length);
    field.point("O", "0,0", f.o.cell);
    field.boundedNumber("lenO", "0", 0, kMaxAnimationFrames, f.o.length);
    field.point("XLast", "0,0", f.xLast);
    field.point("OLast", "0,0", f.oLast);
    const auto pointKey = [](Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); };
    field.point("XLatest", pointKey(f.xLast), f.xLatest);
    field.point("OLatest", pointKey(f.oLast), f.oLatest);
    field.point("XVictory", "0,0", f.xVictory.cell);
    field.boundedNumber("lenXVictory", "0", 0, kMaxAnimationFrames, f.xVictory.length);
    field.point("OVictory", "0,0", f.oVictory.cell);
    field.boundedNumber("lenOVictory", "0", 0, kMaxAnimationFrames, f.oVictory.length);
    field.point("EmptyCheck", "0,0", f.emptyCheck);
    field.point("Wall", "0,0", f.wall);
    field.point("XHelp", "0,0", f.xHelp);
    field.point("OHelp", "0,0", f.oHelp);
    field.point("XDanger", "0,0", f.xDanger);
    field.point("ODanger", "0,0", f.oDanger);
    xo.rect("FieldRect", "0,0", skin.main.fieldRect);
    field.number("CheckSize", "16", f.checkSize);
    xo.boundedNumber("TickTime", "100", kMinTickMs, kMaxDelayMs, skin.main.tickTime);
    xo.numbers("AnimationSpeed", "0,25,75,125", skin.main.animationSpeed);
    constexpr std::array<std::string_view, 4> kSpeeds{
        "AnimationSpeed (None)", "AnimationSpeed (Fast)", "AnimationSpeed (Normal)",
        "AnimationSpeed (Slow)"};
    for (std::size_t i = 0; i < kSpeeds.size(); ++i) {
        xo.bound(kSpeeds[i], 0, kMaxDelayMs, skin.main.animationSpeed[i]);
    }
    skin.main.drawOperationText = xo.text("DrawOperation", "SRCCOPY");
    if (skin.main.drawOperationText == "SRCCOPY") {
        skin.main.drawOperation = DrawOperation::SrcCopy;
    } else if (skin.main.drawOperationText == "SRCPAINT") {
        skin.main.drawOperation = DrawOperation::SrcPaint;
    } else {
        skin.main.drawOperation = DrawOperation::Unknown;
    }
    skin.main.frameBmp = xo.text("FrameBmp", "frame.bmp");
    skin.main.mainBmp = xo.text("MainBmp", "main.bmp");
    f.bmp = field.text("Bmp", "data.bmp");
}

// A cursor of the skin, decoded from memory; none when its entry is missing, larger than a
// cursor file can be, or does not decode. A name that could reach outside a folder is refused,
// as it is when the entry is extracted.
std::optional<CursorImage> archiveCursor(const OpenArchive& archive, std::string_view entry) {
    if (!isSafeEntryName(entry)) {
        return std::nullopt;
    }
    const std::optional<MemoryImage> bytes = archive.extract(entry, kMaxWholeFileSize);
    if (!bytes || bytes->length() == 0) {
        return std::nullopt;
    }
    return decodeCursorFile(bytes->bytes());
}

void readCursors(const SkinIni& ini, SkinPictures& pictures, LoadedSkin& skin) {
    for (std::size_t i = 0; i < kSkinCursorKeys.size(); ++i) {
        const std::string value = ini.lookup("Cursors", kSkinCursorKeys[i].key,
                                             kSkinCursorKeys[i].defaultValue, kLongCapacity);
        if (const std::optional<SystemCursor> system = systemCursorNamed(value)) {
            skin.cursors[i] = *system;
            continue;
        }
        std::optional<CursorImage> image;
        if (!pictures.overBudget()) {
            image = archiveCursor(pictures.archive(), value);
        }
        // A cursor is at most 256 by 256 pixels, decoded before it can be weighed.
        if (image &&
            pictures.chargeDecoded(std::int64_t{image->image.width()} * image->image.height())) {
            skin.cursors[i] = std::move(*image);
        } else {
            skin.cursors[i] = std::monostate{};
        }
    }
}

void readMessages(const SkinIni& ini, SkinPictures& pictures, LoadedSkin& skin) {
    const KeyReader xo(ini, "XOSkin");
    skin.main.messageBmp = xo.text("MessageBmp", "message.bmp");
    skin.messagePicture = pictures.picture("[XOSkin] MessageBmp", skin.main.messageBmp);
    if (!skin.messagePicture) {
        skin.SkinComplete = false;
    }
    skin.main.messageFrameBmp = xo.text("MessageFrameBmp", "BFrame.bmp");
    const std::optional<Image> masks =
        pictures.picture("[XOSkin] MessageFrameBmp", skin.main.messageFrameBmp);

    for (std::size_t m = 0; m < kSkinMessageSections.size(); ++m) {
        const KeyReader keys(ini, kSkinMessageSections[m]);
        SkinMessageKeys& message = skin.messages[m];
        // A skin drawn before a message existed leaves its section out: the message then has no
        // shape and the skin is still whole. Once written, it must be as sound as any other.
        const bool absent = isOptionalMessage(static_cast<SkinMessage>(m)) &&
                            !ini.hasSection(kSkinMessageSections[m]);
        keys.point("MaskPosition", "0,0", message.maskPosition);
        keys.point("BmpPosition", "0,0", message.bmpPosition);
        keys.point("Position", "0,0", message.position);
        keys.number("Width", "0", message.width);
        keys.number("Height", "0", message.height);
        message.shape.reset();
        if (masks && !absent) {
            message.shape = pictures.maskPiece(*masks, message.maskPosition, message.width,
                                               message.height, kExactTolerance, message.position);
        }
        if (!message.shape && !absent) {
            skin.SkinComplete = false;
        }
        message.shown = false;
        message.currentFrame = 0;
        message.ticksSpent = {};
        keys.number("MaxFrame", "1", message.maxFrame);
        // Fewer than one frame would leave a message with nothing to show.
        message.maxFrame = std::clamp(message.maxFrame, 1, kMaxMessageFrames);

        const std::string ticks = keys.text("Ticks", "1");
        std::size_t start = 0;
        for (std::int32_t frame = 0; frame < message.maxFrame && start <= ticks.size(); ++frame) {
            const std::size_t comma = std::min(ticks.find(',', start), ticks.size());
            std::int32_t& count = message.ticks[static_cast<std::size_t>(frame)];
            parseNumber(std::string_view(ticks).substr(start, comma - start), count);
            count = std::clamp(count, 0, 127);
            start = comma + 1;
        }
    }
}

void readToolTipStyle(const SkinIni& ini, ToolTipStyle& style, SkinLoadNotes& notes) {
    const KeyReader keys(ini, "ToolTip", &notes);
    keys.boundedNumber("FontWidth", "5", -kMaxTooltipFont, kMaxTooltipFont, style.fontWidth,
                       kLongCapacity);
    keys.boundedNumber("FontHeight", "5", -kMaxTooltipFont, kMaxTooltipFont, style.fontHeight,
                       kLongCapacity);
    style.fontName = keys.text("FontName", "MS Sans Serif", kLongCapacity);
    keys.colour("BackgroundColor", "0,0,0", style.backgroundColor, kLongCapacity);
    keys.colour("TextColor", "0,0,0", style.textColor, kLongCapacity);
    keys.boundedNumber("Delay", "500", 0, kMaxDelayMs, style.delay, kLongCapacity);
    keys.boundedNumber("DrawDelay", "5", 0, kMaxGrowthPauseMs, style.drawDelay, kLongCapacity);
}

// The shape (non-black pixels) and inner area (pixels with a channel above 128) of a window
// mask; both none when the mask is missing.
void shapesFromMask(const std::optional<Image>& mask, std::optional<Region>& shape,
                    std::optional<Region>& inner) {
    if (mask) {
        shape = RegionFromMask(*mask, kBlackKey, kExactTolerance);
        inner = RegionFromMask(*mask, kBlackKey, kDarkTolerance);
    } else {
        shape.reset();
        inner.reset();
    }
}

// The outline drawn while a window of that shape is dragged. A shape too large for a window
// refuses the skin anyway, and its outline would cost as much again to make.
std::optional<Region> dragOutline(const std::optional<Region>& shape, std::int32_t width,
                                  std::int32_t height) {
    if (shape && shape->rectCount() > kMaxWindowShapeRects) {
        return std::nullopt;
    }
    return RegionOutline(shape, width, height);
}

// The border drawn around the field window, if the skin asks for one.
void readBorder(const SkinIni& ini, LoadedSkin& skin) {
    const KeyReader xo(ini, "XOSkin");
    const std::string border = xo.text("Border", "None");
    skin.main.border = border != "None";
    if (skin.main.border) {
        xo.colour("Border", "None", skin.main.borderColour, kNameCapacity);
    }
}

// The field's picture, the main window's shape and drag handle, and the field's own shape.
void readField(const SkinIni& ini, SkinPictures& pictures, LoadedSkin& skin) {
    skin.fieldPicture = pictures.picture("[Field] Bmp", skin.field.bmp);
    shapesFromMask(pictures.picture("[XOSkin] FrameBmp", skin.main.frameBmp), skin.mainShape,
                   skin.mainDragHandle);
    if (!skin.mainShape) {
        skin.SkinComplete = false;
    }
    skin.field.frameBmp = ini.lookup("Field", "FrameBmp", "None", kNameCapacity);
    skin.fieldShape.reset();
    if (skin.field.frameBmp != "None") {
        // A named field mask that is missing leaves the field rectangular.
        if (const std::optional<Image> mask =
                pictures.picture("[Field] FrameBmp", skin.field.frameBmp)) {
            skin.fieldShape = RegionFromMask(*mask, kBlackKey, kExactTolerance);
        }
    }
}

// The mini map's picture, shape, outline and docking place.
void readMiniMap(const SkinIni& ini, SkinPictures& pictures, LoadedSkin& skin,
                 SkinLoadNotes& notes) {
    const KeyReader mini(ini, "MiniMap", &notes);
    skin.miniMap.bmp = mini.text("Bmp", "OMain.bmp");
    skin.miniMapPicture = pictures.picture("[MiniMap] Bmp", skin.miniMap.bmp);
    skin.miniMap.frameBmp = mini.text("FrameBmp", "OFrame.bmp");
    shapesFromMask(pictures.picture("[MiniMap] FrameBmp", skin.miniMap.frameBmp), skin.miniMapShape,
                   skin.miniMapArea);
    if (!skin.miniMapShape) {
        skin.SkinComplete = false;
    }
    skin.miniMapOutline = dragOutline(skin.miniMapShape, skin.miniMap.width, skin.miniMap.height);
    mini.rect("DockRect", "0,0,0,0", skin.miniMap.dockRect);
    mini.point("DockPoint", "0,0", skin.miniMap.dockPoint);
    mini.point("DockTo", "5,5", skin.miniMap.dockTo);
    // The mini map docks beside the main window, never farther from it than a window is large.
    mini.bound("DockTo x", -kMaxWindowSide, kMaxWindowSide, skin.miniMap.dockTo.x);
    mini.bound("DockTo y", -kMaxWindowSide, kMaxWindowSide, skin.miniMap.dockTo.y);
}

}  // namespace

std::filesystem::path skinArchivePath(const std::filesystem::path& baseFolder,
                                      std::string_view skinName) {
    return baseFolder / "Skins" / (std::string(skinName) + ".skn");
}

SkinLoadResult SkinLoad(LoadedSkin& skin, std::string_view skinName,
                        const std::filesystem::path& baseFolder, const StatusCallback& showStatus,
                        SkinLoadNotes* notesOut) {
    return SkinLoad(skin, skinName, OpenArchive::open(skinArchivePath(baseFolder, skinName)),
                    showStatus, notesOut);
}

SkinLoadResult SkinLoad(LoadedSkin& skin, std::string_view skinName,
                        std::optional<OpenArchive> archive, const StatusCallback& showStatus,
                        SkinLoadNotes* notesOut) {
    SkinLoadNotes ownNotes;
    SkinLoadNotes& notes = notesOut != nullptr ? *notesOut : ownNotes;
    notes = {};
    const auto finish = [&](SkinLoadResult result) {
        show(showStatus, "");
        return result;
    };

    show(showStatus, SHOWN_TEXT("Tessarine", "Loading skin parametrs ... "));
    if (!LoadArchiveLibrary()) {
        return finish(SkinLoadResult::NoArchiveReader);
    }
    // The archive is opened once for the whole load, and everything is read from it into
    // memory: nothing of the skin passes through a file.
    const std::optional<std::string> description =
        archive ? readDescription(*archive) : std::nullopt;
    if (!description) {
        ReleaseArchiveLibrary();
        return finish(SkinLoadResult::NotFound);
    }
    const SkinIni ini(*description);

    skin.SkinComplete = true;
    SkinPictures pictures(*archive, notes);
    readFieldAndWindowKeys(ini, skin, notes);

    show(showStatus, SHOWN_TEXT("Tessarine", "Loading timer ... "));
    readGlyphRow(ini, "XTimer", skin.xTimer);
    readGlyphRow(ini, "OTimer", skin.oTimer);

    show(showStatus, SHOWN_TEXT("Tessarine", "Loading score display ... "));
    readGlyphRow(ini, "Score", skin.score);

    // Names are held in 39 characters.
    skin.CurrentSkinName = std::string(skinName.substr(0, kNameCapacity - 1));

    show(showStatus, SHOWN_TEXT("Tessarine", "Loading buttons ... "));
    if (!ButtonsLoad(skin.buttons, ini, pictures)) {
        skin.SkinComplete = false;
    }

    show(showStatus, SHOWN_TEXT("Tessarine", "Loading cursors ... "));
    readCursors(ini, pictures, skin);

    show(showStatus, SHOWN_TEXT("Tessarine", "Loading messages ... "));
    readMessages(ini, pictures, skin);

    show(showStatus, SHOWN_TEXT("Tessarine", "Loading tooltips ... "));
    readToolTipStyle(ini, skin.toolTip, notes);

    readBorder(ini, skin);

    show(showStatus, SHOWN_TEXT("Tessarine", "Loading field ... "));
    readField(ini, pictures, skin);

    show(showStatus, SHOWN_TEXT("Tessarine", "Loading main bitmap ... "));
    skin.mainPicture = pictures.picture("[XOSkin] MainBmp", skin.main.mainBmp);
    skin.mainOutline = dragOutline(skin.mainShape, skin.main.width, skin.main.height);

    show(showStatus, SHOWN_TEXT("Tessarine", "Loading minimap ... "));
    readMiniMap(ini, pictures, skin, notes);
    // A load past a budget is refused whole, whichever picture found the budget spent.
    if (pictures.overBudget()) {
        skin.SkinComplete = false;
    }
    // A shape the window system cannot take in one request would end the program when a window
    // takes it; the skin is refused as any skin the program cannot use.
    if (!weighWindowShapes(skin, notes)) {
        skin.SkinComplete = false;
    }

    ReleaseArchiveLibrary();
    return finish(SkinLoadResult::Loaded);
}

void SkinUnload(LoadedSkin& skin) {
    skin.miniMapPicture.reset();
    skin.fieldPicture.reset();
    skin.mainPicture.reset();
    skin.mainOutline.reset();
    skin.mainDragHandle.reset();
    skin.miniMapOutline.reset();
    skin.miniMapArea.reset();
    ButtonsRelease(skin.buttons);
    skin.messagePicture.reset();
    for (SkinMessageKeys& message : skin.messages) {
        message.shape.reset();
    }
}

}  // namespace tessarine::skin
