#include "skin/skin_load.h"

#include <algorithm>
#include <string>

#include "skin/archive.h"
#include "skin/mask_piece.h"
#include "skin/mask_region.h"
#include "skin/skin_values.h"
#include "skin/whole_file.h"

namespace tessarine::skin {

namespace {

// Reads keys of one section into values that keep their previous numbers where the text lacks
// them.
class KeyReader {
public:
    KeyReader(const SkinIni& ini, std::string_view section) : m_ini(ini), m_section(section) {}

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

private:
    const SkinIni& m_ini;
    std::string_view m_section;
};

void show(const StatusCallback& showStatus, std::string_view text) {
    if (showStatus) {
        showStatus(text);
    }
}

void readGlyphRow(const SkinIni& ini, std::string_view section, GlyphRow& row) {
    const KeyReader keys(ini, section);
    keys.point("Position", "0,0", row.position);
    keys.point("BmpPosition", "0,0", row.bmpPosition);
    keys.number("Width", "0", row.width);
    keys.number("Height", "0", row.height);
}

void readFieldAndWindowKeys(const SkinIni& ini, LoadedSkin& skin) {
    const KeyReader xo(ini, "XOSkin");
    const KeyReader mini(ini, "MiniMap");
    const KeyReader field(ini, "Field");
    xo.number("Width", "0", skin.main.width);
    xo.number("Height", "0", skin.main.height);
    mini.number("Width", "0", skin.miniMap.width);
    mini.number("Height", "0", skin.miniMap.height);
    mini.number("Size", "0", skin.miniMap.size);
    mini.point("X", "0,0", skin.miniMap.x);
    mini.point("O", "0,0", skin.miniMap.o);
    FieldKeys& f = skin.field;
    field.point("X", "0,0", f.x.cell);
    field.number("lenX", "0", f.x.length);
    field.point("O", "0,0", f.o.cell);
    field.number("lenO", "0", f.o.length);
    field.point("XLast", "0,0", f.xLast);
    field.point("OLast", "0,0", f.oLast);
    field.point("XVictory", "0,0", f.xVictory.cell);
    field.number("lenXVictory", "0", f.xVictory.length);
    field.point("OVictory", "0,0", f.oVictory.cell);
    field.number("lenOVictory", "0", f.oVictory.length);
    field.point("EmptyCheck", "0,0", f.emptyCheck);
    field.point("Wall", "0,0", f.wall);
    field.point("XHelp", "0,0", f.xHelp);
    field.point("OHelp", "0,0", f.oHelp);
    field.point("XDanger", "0,0", f.xDanger);
    field.point("ODanger", "0,0", f.oDanger);
    xo.rect("FieldRect", "0,0", skin.main.fieldRect);
    field.number("CheckSize", "16", f.checkSize);
    xo.number("TickTime", "100", skin.main.tickTime);
    xo.numbers("AnimationSpeed", "0,25,75,125", skin.main.animationSpeed);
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

void readCursors(const SkinIni& ini, const std::filesystem::path& archive,
                 const ScratchFolder& scratch, LoadedSkin& skin) {
    for (std::size_t i = 0; i < kSkinCursorKeys.size(); ++i) {
        const std::string value = ini.lookup("Cursors", kSkinCursorKeys[i].key,
                                             kSkinCursorKeys[i].defaultValue, kLongCapacity);
        if (const std::optional<SystemCursor> system = systemCursorNamed(value)) {
            skin.cursors[i] = *system;
        } else if (std::optional<CursorImage> image = LoadArchiveCursor(archive, value, scratch)) {
            skin.cursors[i] = std::move(*image);
        } else {
            skin.cursors[i] = std::monostate{};
        }
    }
}

void readMessages(const SkinIni& ini, const std::filesystem::path& archive, LoadedSkin& skin) {
    const KeyReader xo(ini, "XOSkin");
    skin.main.messageBmp = xo.text("MessageBmp", "message.bmp");
    skin.messagePicture = LoadArchiveBitmap(archive, skin.main.messageBmp);
    if (!skin.messagePicture) {
        skin.SkinComplete = false;
    }
    skin.main.messageFrameBmp = xo.text("MessageFrameBmp", "BFrame.bmp");
    const std::optional<Image> masks = LoadArchiveBitmap(archive, skin.main.messageFrameBmp);

    for (std::size_t m = 0; m < kSkinMessageSections.size(); ++m) {
        const KeyReader keys(ini, kSkinMessageSections[m]);
        SkinMessageKeys& message = skin.messages[m];
        keys.point("MaskPosition", "0,0", message.maskPosition);
        keys.point("BmpPosition", "0,0", message.bmpPosition);
        keys.point("Position", "0,0", message.position);
        keys.number("Width", "0", message.width);
        keys.number("Height", "0", message.height);
        if (masks) {
            message.shape = RegionFromMask(maskPiece(*masks, message.maskPosition, message.width,
                                                     message.height),
                                           kBlackKey, kExactTolerance)
                                .translated(message.position.x, message.position.y);
        } else {
            message.shape.reset();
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

void readToolTipStyle(const SkinIni& ini, ToolTipStyle& style) {
    const KeyReader keys(ini, "ToolTip");
    parseNumber(keys.text("FontWidth", "5", kLongCapacity), style.fontWidth);
    parseNumber(keys.text("FontHeight", "5", kLongCapacity), style.fontHeight);
    style.fontName = keys.text("FontName", "MS Sans Serif", kLongCapacity);
    keys.colour("BackgroundColor", "0,0,0", style.backgroundColor, kLongCapacity);
    keys.colour("TextColor", "0,0,0", style.textColor, kLongCapacity);
    parseNumber(keys.text("Delay", "500", kLongCapacity), style.delay);
    parseNumber(keys.text("DrawDelay", "5", kLongCapacity), style.drawDelay);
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

}  // namespace

std::filesystem::path skinArchivePath(const std::filesystem::path& baseFolder,
                                      std::string_view skinName) {
    return baseFolder / "Skins" / (std::string(skinName) + ".skn");
}

SkinLoadResult SkinLoad(LoadedSkin& skin, std::string_view skinName,
                        const std::filesystem::path& baseFolder, const StatusCallback& showStatus) {
    const auto finish = [&](SkinLoadResult result) {
        show(showStatus, "");
        return result;
    };

    show(showStatus, "Loading skin parametrs ... ");
    if (!LoadArchiveLibrary()) {
        return finish(SkinLoadResult::NoArchiveReader);
    }
    std::optional<ScratchFolder> scratch = ScratchFolder::create();
    const std::filesystem::path archive = skinArchivePath(baseFolder, skinName);
    if (!scratch || ExtractToScratch(archive, "skin.ini", *scratch) != ExtractStatus::Extracted) {
        ReleaseArchiveLibrary();
        return finish(SkinLoadResult::NotFound);
    }
    const std::filesystem::path descriptionPath = scratch->path() / "skin.ini";
    WholeFile description = ReadWholeFile(descriptionPath);
    const SkinIni ini(description.bytes);

    skin.SkinComplete = true;
    readFieldAndWindowKeys(ini, skin);

    show(showStatus, "Loading timer ... ");
    readGlyphRow(ini, "XTimer", skin.xTimer);
    readGlyphRow(ini, "OTimer", skin.oTimer);

    show(showStatus, "Loading score display ... ");
    readGlyphRow(ini, "Score", skin.score);

    // Names are held in 39 characters.
    skin.CurrentSkinName = std::string(skinName.substr(0, kNameCapacity - 1));

    show(showStatus, "Loading buttons ... ");
    if (!ButtonsLoad(skin.buttons, ini, archive)) {
        skin.SkinComplete = false;
    }

    show(showStatus, "Loading cursors ... ");
    readCursors(ini, archive, *scratch, skin);

    show(showStatus, "Loading messages ... ");
    readMessages(ini, archive, skin);

    show(showStatus, "Loading tooltips ... ");
    readToolTipStyle(ini, skin.toolTip);

    const KeyReader xo(ini, "XOSkin");
    const std::string border = xo.text("Border", "None");
    skin.main.border = border != "None";
    if (skin.main.border) {
        xo.colour("Border", "None", skin.main.borderColour, kNameCapacity);
    }

    show(showStatus, "Loading field ... ");
    skin.fieldPicture = LoadArchiveBitmap(archive, skin.field.bmp);
    shapesFromMask(LoadArchiveBitmap(archive, skin.main.frameBmp), skin.mainShape,
                   skin.mainDragHandle);
    if (!skin.mainShape) {
        skin.SkinComplete = false;
    }
    skin.field.frameBmp = ini.lookup("Field", "FrameBmp", "None", kNameCapacity);
    skin.fieldShape.reset();
    if (skin.field.frameBmp != "None") {
        // A named field mask that is missing leaves the field rectangular.
        if (const std::optional<Image> mask = LoadArchiveBitmap(archive, skin.field.frameBmp)) {
            skin.fieldShape = RegionFromMask(*mask, kBlackKey, kExactTolerance);
        }
    }

    show(showStatus, "Loading main bitmap ... ");
    skin.mainPicture = LoadArchiveBitmap(archive, skin.main.mainBmp);
    skin.mainOutline = RegionOutline(skin.mainShape, skin.main.width, skin.main.height);

    show(showStatus, "Loading minimap ... ");
    const KeyReader mini(ini, "MiniMap");
    skin.miniMap.bmp = mini.text("Bmp", "OMain.bmp");
    skin.miniMapPicture = LoadArchiveBitmap(archive, skin.miniMap.bmp);
    skin.miniMap.frameBmp = mini.text("FrameBmp", "OFrame.bmp");
    shapesFromMask(LoadArchiveBitmap(archive, skin.miniMap.frameBmp), skin.miniMapShape,
                   skin.miniMapArea);
    if (!skin.miniMapShape) {
        skin.SkinComplete = false;
    }
    skin.miniMapOutline = RegionOutline(skin.miniMapShape, skin.miniMap.width, skin.miniMap.height);
    mini.rect("DockRect", "0,0,0,0", skin.miniMap.dockRect);
    mini.point("DockPoint", "0,0", skin.miniMap.dockPoint);
    mini.point("DockTo", "5,5", skin.miniMap.dockTo);

    ReleaseWholeFile(description);
    scratch->remove();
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
