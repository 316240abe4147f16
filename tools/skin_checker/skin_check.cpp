#include "skin_checker/skin_check.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <sstream>
#include <variant>

#include "skin/archive.h"
#include "skin/bmp_decoder.h"
#include "skin/skin_ini.h"
#include "skin/skin_load.h"
#include "skin/skin_load_notes.h"
#include "skin/skin_pictures.h"
#include "skin/window_shapes.h"
#include "vocabulary/button_group_names.h"
#include "vocabulary/commands.h"

namespace tessarine::skin_check {

namespace {

using namespace tessarine::skin;
using game::Command;

// Beyond these cells the field drawing cannot paint a sprite transparently.
constexpr std::int32_t kPaintCells = 15;

template <typename... Parts>
std::string text(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

std::string pointText(Point p) {
    return text(p.x, ",", p.y);
}

class Checker {
public:
    Checker(const SkinIni& ini, const LoadedSkin& skin, const SkinLoadNotes& notes,
            CheckReport& report)
        : m_ini(ini), m_skin(skin), m_notes(notes), m_report(report) {}

    void run() {
        clampedValues();
        sizes();
        pictures();
        fieldSprites();
        glyphRows();
        messages();
        buttons();
        masterStrength();
        cursors();
        toolTip();
        windowShapes();
    }

private:
    void fact(std::string line) { m_report.facts.push_back(std::move(line)); }
    void warn(std::string line) { m_report.warnings.push_back(std::move(line)); }

    // The picture's size as the load found it, or a warning naming the key that wanted it.
    // The load has already decoded (or refused) every picture, so none is read again here.
    std::optional<PictureSize> picture(std::string_view key, bool shapes) {
        const auto record = std::find_if(m_notes.pictures.begin(), m_notes.pictures.end(),
                                         [&](const PictureRecord& r) { return r.key == key; });
        if (record == m_notes.pictures.end()) {
            return std::nullopt;
        }
        const std::string_view refused = shapes ? " (the program refuses the skin)" : "";
        switch (record->outcome) {
            case PictureOutcome::Missing:
                warn(text(key, ": picture \"", record->entry, "\" is missing from the archive",
                          refused));
                return std::nullopt;
            case PictureOutcome::Unreadable:
                warn(text(key, ": \"", record->entry,
                          "\" is not a BMP picture the program can read", refused));
                return std::nullopt;
            case PictureOutcome::OverBudget:
                warn(text(key, ": \"", record->entry, "\" ",
                          record->width > 0 ? text(record->width, "x", record->height, " ") : "",
                          "was not decoded: the skin's pictures pass the pixel budget"));
                return std::nullopt;
            case PictureOutcome::Decoded:
                break;
        }
        fact(text(key, ": \"", record->entry, "\" ", record->width, "x", record->height));
        return PictureSize{record->width, record->height};
    }

    void clampedValues() {
        for (const ClampedValue& c : m_notes.clamped) {
            warn(text("[", c.section, "] ", c.key, " ", c.written, " lies outside ", c.low, " to ",
                      c.high, ": the program uses ", c.used));
        }
    }

    void sizeAtLeast(std::string_view what, const std::optional<PictureSize>& image,
                     std::int32_t width, std::int32_t height) {
        if (image && (image->width < width || image->height < height)) {
            warn(text(what, " is ", image->width, "x", image->height, ", smaller than the ", width,
                      "x", height, " it must cover"));
        }
    }

    void sizes() {
        const MainWindowKeys& main = m_skin.main;
        fact(text("main window ", main.width, "x", main.height, ", field rectangle ",
                  main.fieldRect.left, ",", main.fieldRect.top, " to ", main.fieldRect.right, ",",
                  main.fieldRect.bottom, ", cell size ", m_skin.field.checkSize));
        fact(text("mini map ", m_skin.miniMap.width, "x", m_skin.miniMap.height, ", cell size ",
                  m_skin.miniMap.size, ", docks at ", pointText(m_skin.miniMap.dockTo)));
        fact(text("draw operation ", main.drawOperationText, ", tick ", main.tickTime,
                  " ms, animation delays ", main.animationSpeed[0], ",", main.animationSpeed[1],
                  ",", main.animationSpeed[2], ",", main.animationSpeed[3], " ms"));
        if (main.border) {
            fact(text("field border colour ", int{main.borderColour.red}, ",",
                      int{main.borderColour.green}, ",", int{main.borderColour.blue}));
        } else {
            fact("no field border");
        }
        // Widths and heights below 1 are among the clamped values.
        if (m_skin.miniMap.size <= 0) {
            warn("[MiniMap] Size must be above 0");
        }
        if (m_skin.field.checkSize <= 0) {
            warn("[Field] CheckSize must be above 0");
        }
        if (main.drawOperation == DrawOperation::Unknown) {
            warn(text("[XOSkin] DrawOperation \"", main.drawOperationText,
                      "\" is neither SRCCOPY nor SRCPAINT; the field is drawn as SRCCOPY"));
        }
    }

    void pictures() {
        const std::optional<PictureSize> main = picture("[XOSkin] MainBmp", false);
        sizeAtLeast("the main picture", main, m_skin.main.width, m_skin.main.height);
        const std::optional<PictureSize> frame = picture("[XOSkin] FrameBmp", true);
        sizeAtLeast("the main window's mask", frame, m_skin.main.width, m_skin.main.height);
        if (m_skin.mainDragHandle && m_skin.mainDragHandle->isEmpty()) {
            warn("[XOSkin] FrameBmp has no pixel brighter than 128: the window cannot be dragged");
        }
        m_field = picture("[Field] Bmp", false);
        if (m_skin.field.frameBmp != "None") {
            picture("[Field] FrameBmp", false);
        }
        const std::optional<PictureSize> mini = picture("[MiniMap] Bmp", false);
        sizeAtLeast("the mini map picture", mini, m_skin.miniMap.width, m_skin.miniMap.height);
        picture("[MiniMap] FrameBmp", true);
        m_messages = picture("[XOSkin] MessageBmp", true);
        picture("[XOSkin] MessageFrameBmp", true);
        m_buttons = picture("[ButtonsGroups] ButtonsBmp", false);
        picture("[ButtonsGroups] ButtonsFrameBmp", true);
    }

    void sprite(std::string_view key, Point cell, std::int32_t frames) {
        const std::int32_t size = m_skin.field.checkSize;
        const std::int64_t lastColumn = std::int64_t{cell.x} + std::max(frames, 1) - 1;
        if (cell.x < 0 || cell.y < 0) {
            warn(text("[Field] ", key, " lies at a negative cell"));
            return;
        }
        if (m_skin.main.drawOperation == DrawOperation::SrcPaint &&
            (lastColumn >= kPaintCells || cell.y >= kPaintCells)) {
            warn(text("[Field] ", key, " reaches past the first ", kPaintCells, "x", kPaintCells,
                      " cells, which SRCPAINT drawing cannot use"));
        }
        if (m_field && size > 0 &&
            ((lastColumn + 1) * size > m_field->width ||
             (std::int64_t{cell.y} + 1) * size > m_field->height)) {
            warn(text("[Field] ", key, " lies outside the field picture"));
        }
    }

    void fieldSprites() {
        const FieldKeys& f = m_skin.field;
        sprite("X/lenX", f.x.cell, f.x.length);
        sprite("O/lenO", f.o.cell, f.o.length);
        sprite("XLast", f.xLast, 1);
        sprite("OLast", f.oLast, 1);
        sprite("XLatest", f.xLatest, 1);
        sprite("OLatest", f.oLatest, 1);
        sprite("XVictory/lenXVictory", f.xVictory.cell, f.xVictory.length);
        sprite("OVictory/lenOVictory", f.oVictory.cell, f.oVictory.length);
        sprite("EmptyCheck", f.emptyCheck, 1);
        sprite("Wall", f.wall, 1);
        sprite("XHelp", f.xHelp, 1);
        sprite("OHelp", f.oHelp, 1);
        sprite("XDanger", f.xDanger, 1);
        sprite("ODanger", f.oDanger, 1);
        if (f.x.length <= 0 || f.o.length <= 0) {
            warn("[Field] lenX and lenO must be at least 1: a placed mark needs a picture");
        }
    }

    void glyphRow(std::string_view section, const GlyphRow& row, std::int32_t glyphs) {
        fact(text("[", section, "] at ", pointText(row.position), ", glyphs ", row.width, "x",
                  row.height));
        if (row.width <= 0 || row.height <= 0) {
            warn(text("[", section, "] Width and Height must be above 0"));
            return;
        }
        if (m_field &&
            (std::int64_t{row.bmpPosition.x} + std::int64_t{glyphs} * row.width > m_field->width ||
             std::int64_t{row.bmpPosition.y} + row.height > m_field->height)) {
            warn(text("[", section, "] its ", glyphs, " glyphs do not fit in the field picture"));
        }
    }

    void glyphRows() {
        glyphRow("XTimer", m_skin.xTimer, 11);
        glyphRow("OTimer", m_skin.oTimer, 11);
        glyphRow("Score", m_skin.score, 13);
    }

    void messages() {
        for (std::size_t m = 0; m < m_skin.messages.size(); ++m) {
            const SkinMessageKeys& message = m_skin.messages[m];
            const std::string_view section = kSkinMessageSections[m];
            if (isOptionalMessage(static_cast<SkinMessage>(m)) && !m_ini.hasSection(section)) {
                fact(text("no [", section, "]: ", absentMeaning(static_cast<SkinMessage>(m))));
                continue;
            }
            fact(text("[", section, "] ", message.width, "x", message.height, " at ",
                      pointText(message.position), ", ", message.maxFrame, " frame(s)"));
            if (message.width <= 0 || message.height <= 0) {
                warn(text("[", section, "] has no size: the message never shows"));
                continue;
            }
            if (message.shape && message.shape->isEmpty()) {
                warn(text("[", section, "] its mask at ", pointText(message.maskPosition),
                          " is all black"));
            }
            if (m_messages &&
                (std::int64_t{message.bmpPosition.x} +
                         std::int64_t{message.maxFrame} * message.width >
                     m_messages->width ||
                 std::int64_t{message.bmpPosition.y} + message.height > m_messages->height)) {
                warn(text("[", section, "] its frames lie outside the message picture"));
            }
        }
    }

    void buttons() {
        const SkinButtons& buttons = m_skin.buttons;
        fact(text(buttons.groups.size(), " button group(s)"));
        for (std::size_t g = 0; g < buttons.groups.size(); ++g) {
            const ButtonGroup& group = buttons.groups[g];
            const std::string section = text("ButtonsGroup", g + 1);
            const std::string type = m_ini.lookup(section, "Type", "Simple", kNameCapacity);
            fact(text("group ", g + 1, " \"", group.name, "\" ", type, ": ", group.buttons.size(),
                      " button(s)"));
            if (!groupTypeNamed(type)) {
                warn(text("[", section, "] Type \"", type, "\" is unknown; taken as Simple"));
            }
            for (std::size_t b = 0; b < group.buttons.size(); ++b) {
                button(group, text("Button", b + 1, "Group", g + 1), group.buttons[b]);
            }
        }
        for (std::string_view name : {group::Undo, group::Redo, group::Hint, group::XPlayer,
                                      group::OPlayer, group::ComputerLevel}) {
            bool found = false;
            for (const ButtonGroup& g : buttons.groups) {
                found = found || g.name == name;
            }
            if (!found) {
                warn(text("no button group named \"", name,
                          "\": the game cannot enable, disable or show it"));
            }
        }
    }

    // What a skin without the message offers; a skin drawn before the message existed.
    static std::string_view absentMeaning(SkinMessage message) {
        if (message == SkinMessage::MsgMaster) {
            return "the Level plate offers three strengths";
        }
        return "the message never shows";
    }

    // The Master strength needs both its button and its message: a skin with one of them shows
    // a strength it cannot choose, or lets it be chosen without ever telling it.
    void masterStrength() {
        bool button = false;
        for (const ButtonGroup& group : m_skin.buttons.groups) {
            for (const SkinButton& b : group.buttons) {
                button = button || b.command == static_cast<std::uint16_t>(Command::SkillMaster);
            }
        }
        const bool message = m_ini.hasSection(
            kSkinMessageSections[static_cast<std::size_t>(SkinMessage::MsgMaster)]);
        if (button && !message) {
            warn(
                "a button's Operation is MASTER but there is no [MsgMaster]: the Master "
                "strength, once chosen, has no message to show");
        } else if (message && !button) {
            warn(
                "[MsgMaster] is there but no button's Operation is MASTER: the Master strength "
                "can be chosen only in the Options dialog");
        }
    }

    void button(const ButtonGroup& group, const std::string& section, const SkinButton& b) {
        fact(text("  [", section, "] \"", b.name, "\" ", b.operation, " at ", pointText(b.position),
                  " ", b.width, "x", b.height, b.toolTip.empty() ? "" : " tip \"", b.toolTip,
                  b.toolTip.empty() ? "" : "\""));
        if (!b.command) {
            warn(text("[", section, "] Operation \"", b.operation,
                      "\" is unknown: the button issues nothing"));
        }
        if (b.hitArea && b.hitArea->isEmpty()) {
            warn(text("[", section, "] its mask has no pixel brighter than 128: it cannot be ",
                      "clicked"));
        }
        if (group.type == GroupType::Exclusive) {
            bool found = false;
            for (const SkinButton& other : group.buttons) {
                found = found || other.name == b.nextButton;
            }
            if (!found) {
                warn(text("[", section, "] NextButton \"", b.nextButton,
                          "\" names no button of its group: pressing it hides the group"));
            }
        }
        if (m_buttons) {
            for (Point image :
                 {b.normalPosition, b.pressedPosition, b.overPosition, b.disabledPosition}) {
                if (image.x < 0 || image.y < 0 ||
                    std::int64_t{image.x} + b.width > m_buttons->width ||
                    std::int64_t{image.y} + b.height > m_buttons->height) {
                    warn(text("[", section, "] an image at ", pointText(image),
                              " lies outside the buttons' picture"));
                }
            }
        }
    }

    void cursors() {
        for (std::size_t i = 0; i < m_skin.cursors.size(); ++i) {
            const std::string_view key = kSkinCursorKeys[i].key;
            const SkinCursorSlot& slot = m_skin.cursors[i];
            if (const auto* system = std::get_if<SystemCursor>(&slot)) {
                for (const SystemCursorName& entry : kSystemCursorNames) {
                    if (entry.cursor == *system) {
                        fact(text("cursor ", key, ": system ", entry.name));
                    }
                }
            } else if (const auto* image = std::get_if<CursorImage>(&slot)) {
                fact(text("cursor ", key, ": ", image->image.width(), "x", image->image.height(),
                          " hot spot ", pointText(image->hotSpot)));
            } else {
                warn(text(
                    "[Cursors] ", key, " \"",
                    m_ini.lookup("Cursors", key, kSkinCursorKeys[i].defaultValue, kLongCapacity),
                    "\" is neither a system cursor nor a readable cursor file"));
            }
        }
    }

    void toolTip() {
        const ToolTipStyle& style = m_skin.toolTip;
        fact(text("tooltip font \"", style.fontName, "\" ", style.fontWidth, "x", style.fontHeight,
                  ", delay ", style.delay, " ms"));
        if (style.backgroundColor == style.textColor) {
            warn("[ToolTip] TextColor equals BackgroundColor: tooltips are unreadable");
        }
    }

    // How many rectangles each window's shape sends to the window system, and which are too
    // many.
    void windowShapes() {
        for (const ShapeRecord& record : m_notes.shapes) {
            const std::string_view name = shapeName(record.shape);
            const std::string_view bound =
                record.shape == WindowShape::DockedOutline ? "up to " : "";
            fact(text(name, ": ", bound, record.rects, " rectangle(s)"));
            if (record.rects > kMaxWindowShapeRects) {
                warn(text(name, " has ", bound, record.rects, " rectangles, more than the ",
                          kMaxWindowShapeRects, " a window's shape may have (",
                          shapeSource(record.shape), " is too finely patterned)"));
            }
        }
    }

    static std::string_view shapeName(WindowShape shape) {
        switch (shape) {
            case WindowShape::Main:
                return "the main window's shape";
            case WindowShape::Field:
                return "the field's shape";
            case WindowShape::MiniMap:
                return "the mini map's shape";
            case WindowShape::MainOutline:
                return "the main window's drag outline";
            case WindowShape::MiniMapOutline:
                return "the mini map's drag outline";
            case WindowShape::DockedOutline:
                return "the drag outline of the main window with the docked mini map";
        }
        return {};
    }

    static std::string_view shapeSource(WindowShape shape) {
        switch (shape) {
            case WindowShape::Main:
            case WindowShape::MainOutline:
                return "[XOSkin] FrameBmp";
            case WindowShape::Field:
                return "[Field] FrameBmp";
            case WindowShape::MiniMap:
            case WindowShape::MiniMapOutline:
                return "[MiniMap] FrameBmp";
            case WindowShape::DockedOutline:
                return "[XOSkin] FrameBmp with [MiniMap] FrameBmp";
        }
        return {};
    }

    const SkinIni& m_ini;
    const LoadedSkin& m_skin;
    const SkinLoadNotes& m_notes;
    CheckReport& m_report;
    std::optional<PictureSize> m_field;
    std::optional<PictureSize> m_messages;
    std::optional<PictureSize> m_buttons;
};

// Why the program would refuse a skin whose load ran out of a budget.
std::string budgetWarning(const SkinLoadNotes& notes) {
    switch (notes.spentBudget) {
        case SpentBudget::Pictures:
            return text("the skin's pictures need more than ", kSkinPicturePixels, " pixels (",
                        kSkinPicturePixels * 4 >> 20,
                        " MB) to decode: the program refuses this skin");
        case SpentBudget::MaskPieces:
            return text("the shapes of the buttons and messages read more than ",
                        kSkinMaskPiecePixels,
                        " pixels of their masks picture: the program refuses this skin");
        case SpentBudget::WindowShapes:
            return text("a window's shape has more than ", kMaxWindowShapeRects,
                        " rectangles, more than one request to the window system may carry: the "
                        "program refuses this skin");
        case SpentBudget::None:
            break;
    }
    return {};
}

}  // namespace

CheckReport checkSkin(const std::filesystem::path& baseFolder, std::string_view skinName) {
    CheckReport report;
    const std::filesystem::path archive = skinArchivePath(baseFolder, skinName);
    LoadedSkin skin;
    SkinLoadNotes notes;
    if (SkinLoad(skin, skinName, baseFolder, {}, &notes) != SkinLoadResult::Loaded) {
        report.warnings.push_back(
            text(archive.string(), ": cannot open the archive or its skin.ini"));
        return report;
    }
    const std::optional<MemoryImage> description = ExtractToMemory(archive, "skin.ini");
    const SkinIni ini(description ? std::string(description->text(), description->length())
                                  : std::string());
    report.facts.push_back(text("skin \"", skin.CurrentSkinName, "\" from ", archive.string()));
    Checker(ini, skin, notes, report).run();
    report.loadable = skin.SkinComplete;
    if (notes.spentBudget != SpentBudget::None) {
        report.warnings.push_back(budgetWarning(notes));
    } else if (!report.loadable) {
        report.warnings.push_back(
            "a shape mask or the message picture is missing: the program "
            "refuses this skin");
    }
    return report;
}

}  // namespace tessarine::skin_check
