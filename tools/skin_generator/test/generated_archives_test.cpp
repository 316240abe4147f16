// The archives the build generates, read back as the game reads them: every entry skin.ini
// names is there and decodes, every picture is large enough for what is cut out of it, the
// plates that tell who plays show around their buttons, each larger size of a skin is that skin
// drawn at its size, and the seven sounds are WAV files the player can play.

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "skin/bmp_decoder.h"
#include "skin/cursor_file.h"
#include "skin/image.h"
#include "skin/loaded_skin.h"
#include "skin/skin_load.h"
#include "skin/system_cursor.h"
#include "vocabulary/skin_message.h"

namespace {

using Entries = std::map<std::string, std::vector<std::uint8_t>>;

std::string skinPath(const std::string& name) {
    return std::string(TESSARINE_ASSET_DIR) + "/Skins/" + name + ".skn";
}

// Reads every entry of the zip archive into a map from entry name to its bytes. When the archive
// cannot be opened the map comes back empty, so a missing or misnamed archive shows up as the
// missing skin.ini that SetUp asserts on. An entry whose stat fails or that cannot be opened is
// left out of the map.
Entries readArchive(const std::string& path) {
    Entries entries;
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (archive == nullptr) {
        return entries;
    }
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0) {
            continue;
        }
        // The buffer is sized from the stat's size, the entry's uncompressed length, so the bytes
        // are the entry as the game would read it.
        std::vector<std::uint8_t> bytes(stat.size);
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        if (file != nullptr) {
            zip_fread(file, bytes.data(), bytes.size());
            zip_fclose(file);
            entries[stat.name] = std::move(bytes);
        }
    }
    zip_close(archive);
    return entries;
}

// The game's reading of skin.ini: sections by "[", keys up to the first "=", nothing trimmed,
// carriage returns ignored, the first matching line wins.
class Ini {
public:
    // Collects characters up to each '\n' and only then interprets the line, so the last line
    // counts only if it ends with a newline. Lines that start with neither '[' nor contain '=' are
    // ignored, and keys before any section header fall under the empty section name.
    explicit Ini(const std::vector<std::uint8_t>& bytes) {
        std::string section;
        std::string line;
        for (const std::uint8_t byte : bytes) {
            if (byte == '\r') {
                continue;
            }
            if (byte != '\n') {
                line += static_cast<char>(byte);
                continue;
            }
            if (!line.empty() && line[0] == '[') {
                // The section name is the text between '[' and the first ']', so "[Field]" gives
                // "Field"; with no ']' the npos count takes the rest of the line.
                section = line.substr(1, line.find(']') - 1);
            } else if (const auto eq = line.find('='); eq != std::string::npos) {
                // try_emplace keeps the first value for a repeated section and key, which is how
                // the first matching line wins; the key is untrimmed, so "Width = 5" stores the
                // key "Width " and the value " 5".
                m_values.try_emplace({section, line.substr(0, eq)}, line.substr(eq + 1));
            }
            line.clear();
        }
    }

    // Tells a missing key (nullopt) apart from a key whose value is empty.
    std::optional<std::string> text(const std::string& section, const std::string& key) const {
        const auto it = m_values.find({section, key});
        return it == m_values.end() ? std::nullopt : std::optional(it->second);
    }

    // The value's comma-separated numbers; empty when the key is missing.
    std::vector<int> numbers(const std::string& section, const std::string& key) const {
        std::vector<int> out;
        // A missing key reads as an empty stream and so yields no numbers. std::stoi skips leading
        // spaces and stops at the first non-digit, so "10, 20" gives {10, 20}, while an empty
        // piece such as the middle of "1,,2" throws and ends the test with an exception.
        std::istringstream in(text(section, key).value_or(""));
        for (std::string piece; std::getline(in, piece, ',');) {
            out.push_back(std::stoi(piece));
        }
        return out;
    }

    // The first number of the value, or -1 when the key is missing or empty; for "3,4" this is 3.
    // The -1 makes later size and bounds checks fail instead of reading out of range.
    int number(const std::string& section, const std::string& key) const {
        const auto values = numbers(section, key);
        return values.empty() ? -1 : values[0];
    }

private:
    // Values keyed by the pair (section, key), both exactly as written in the file.
    std::map<std::pair<std::string, std::string>, std::string> m_values;
};

// Whether the rectangle at (x, y) of the given size lies wholly within the image. For an image 100
// pixels wide, x 90 with width 10 fits and width 11 does not. A zero or negative size, such as a
// -1 from a missing key, is rejected.
bool contains(const tessarine::skin::Image& image, int x, int y, int width, int height) {
    return x >= 0 && y >= 0 && width > 0 && height > 0 && x + width <= image.width() &&
           y + height <= image.height();
}

// The parameter is a skin name, turned into an archive path by skinPath.
class SkinArchive : public testing::TestWithParam<const char*> {
protected:
    // A fatal failure here skips the test body, so every test body can rely on m_ini being set and
    // ini() being valid.
    void SetUp() override {
        m_entries = readArchive(skinPath(GetParam()));
        ASSERT_TRUE(m_entries.contains("skin.ini")) << GetParam();
        m_ini.emplace(m_entries.at("skin.ini"));
    }

    const Ini& ini() const { return *m_ini; }

    // The picture a key names, decoded by the game's own decoder.
    tessarine::skin::Image picture(const std::string& section, const std::string& key) const {
        // On a missing key, a missing entry or a picture that does not decode, this records a
        // failure and returns a default Image so the test keeps running and reports every problem;
        // checks against that image then fail through contains.
        const auto name = ini().text(section, key);
        EXPECT_TRUE(name.has_value()) << section << "/" << key;
        if (!name || !m_entries.contains(*name)) {
            ADD_FAILURE() << section << "/" << key << " names a missing entry";
            return {};
        }
        auto image = tessarine::skin::BitmapFromBmpImage(m_entries.at(*name));
        EXPECT_TRUE(image.has_value()) << *name << " does not decode";
        return image.value_or(tessarine::skin::Image{});
    }

    Entries m_entries;
    std::optional<Ini> m_ini;
};

TEST_P(SkinArchive, WindowsHaveMasksOfTheirSizeWithHandleAndInside) {
    // The window mask must be exactly the window's size, while the main picture need only be at
    // least that large.
    const int width = ini().number("XOSkin", "Width");
    const int height = ini().number("XOSkin", "Height");
    const auto main = picture("XOSkin", "MainBmp");
    const auto mask = picture("XOSkin", "FrameBmp");
    EXPECT_TRUE(contains(main, 0, 0, width, height));
    EXPECT_EQ(mask.width(), width);
    EXPECT_EQ(mask.height(), height);
    const auto mapMask = picture("MiniMap", "FrameBmp");
    EXPECT_EQ(mapMask.width(), ini().number("MiniMap", "Width"));
    EXPECT_EQ(mapMask.height(), ini().number("MiniMap", "Height"));
    EXPECT_TRUE(contains(picture("MiniMap", "Bmp"), 0, 0, mapMask.width(), mapMask.height()));

    // Both masks need the three kinds of pixels: outside, handle or map area, and the rest.
    for (const auto* m : {&mask, &mapMask}) {
        // Each mask pixel is classed by its brightest channel: 0 is outside, above 128 is bright,
        // 1 to 128 is inside. For example (0, 200, 0) is bright and (40, 40, 40) is inside.
        // Exactly three kinds must occur.
        std::set<std::string> kinds;
        for (const auto pixel : m->pixels()) {
            const auto rgb = tessarine::skin::rgbOf(pixel);
            const int top = std::max({rgb.red, rgb.green, rgb.blue});
            kinds.insert(top == 0 ? "outside" : top > 128 ? "bright" : "inside");
        }
        EXPECT_EQ(kinds.size(), 3u);
    }
}

TEST_P(SkinArchive, FieldFillsWholeCellsAndSpritesLieInThePicture) {
    // CheckSize is the side of one square cell, in pixels, in both the window and the field
    // picture.
    const int c = ini().number("Field", "CheckSize");
    const auto rect = ini().numbers("XOSkin", "FieldRect");
    ASSERT_EQ(rect.size(), 4u);
    // FieldRect's right and bottom are inclusive, hence the +1: from 10 to 409 is 400 pixels,
    // which with cells of 20 is 20 whole cells.
    EXPECT_EQ((rect[2] - rect[0] + 1) % c, 0);
    EXPECT_EQ((rect[3] - rect[1] + 1) % c, 0);

    const auto field = picture("Field", "Bmp");
    // SRCPAINT is taken to mean transparent sprites; any value other than SRCPAINT or SRCCOPY
    // fails the next check.
    const bool transparent = ini().text("XOSkin", "DrawOperation") == "SRCPAINT";
    EXPECT_TRUE(transparent || ini().text("XOSkin", "DrawOperation") == "SRCCOPY");
    struct Sprite {
        const char* key;
        const char* length;  // the number of frames, or nullptr for one
    };
    // Animated sprites name the key that holds their frame count; the others are one cell each.
    constexpr std::array<Sprite, 14> kSprites{{{"X", "lenX"},
                                               {"O", "lenO"},
                                               {"XVictory", "lenXVictory"},
                                               {"OVictory", "lenOVictory"},
                                               {"XLast", nullptr},
                                               {"OLast", nullptr},
                                               {"EmptyCheck", nullptr},
                                               {"Wall", nullptr},
                                               {"XHelp", nullptr},
                                               {"OHelp", nullptr},
                                               {"XDanger", nullptr},
                                               {"ODanger", nullptr},
                                               {"XLatest", nullptr},
                                               {"OLatest", nullptr}}};
    for (const Sprite& sprite : kSprites) {
        const auto cell = ini().numbers("Field", sprite.key);
        ASSERT_EQ(cell.size(), 2u) << sprite.key;
        // Frames lie side by side to the right of the sprite's cell, so a cell (3, 2) with 4
        // frames covers columns 3 to 6 and lastColumn is 6.
        const int frames = sprite.length ? ini().number("Field", sprite.length) : 1;
        EXPECT_GE(frames, 1) << sprite.key;
        const int lastColumn = cell[0] + frames - 1;
        // In pixels, with cells of 20 that sprite starts at (60, 40) and spans 80 by 20.
        EXPECT_TRUE(contains(field, cell[0] * c, cell[1] * c, frames * c, c)) << sprite.key;
        if (transparent) {
            // Transparent sprites have a region cache of 15 by 15 cells.
            EXPECT_LT(lastColumn, 15) << sprite.key;
            EXPECT_LT(cell[1], 15) << sprite.key;
        }
    }
    // Each display's 13 glyphs, numbered 0 to 12, sit side by side from BmpPosition, so a glyph
    // width of 9 needs 117 pixels.
    for (const char* display : {"XTimer", "OTimer", "Score"}) {
        const auto at = ini().numbers(display, "BmpPosition");
        ASSERT_EQ(at.size(), 2u);
        const int width = ini().number(display, "Width");
        EXPECT_TRUE(contains(field, at[0], at[1], 13 * width, ini().number(display, "Height")))
            << display << ": glyphs 0 to 12";
    }
}

TEST_P(SkinArchive, EveryMessageHasItsFramesAndMask) {
    // Message frames come from MessageBmp and their masks from MessageFrameBmp; each section gives
    // a position in both pictures.
    const auto images = picture("XOSkin", "MessageBmp");
    const auto masks = picture("XOSkin", "MessageFrameBmp");
    for (const auto& section : tessarine::skin::kSkinMessageSections) {
        const std::string name(section);
        const int width = ini().number(name, "Width");
        const int height = ini().number(name, "Height");
        const int frames = ini().number(name, "MaxFrame");
        const auto bmp = ini().numbers(name, "BmpPosition");
        const auto mask = ini().numbers(name, "MaskPosition");
        ASSERT_EQ(bmp.size(), 2u) << name;
        ASSERT_EQ(mask.size(), 2u) << name;
        // One frame each: an animated message would wake the waiting game at every tick.
        EXPECT_EQ(frames, 1) << name;
        // Ticks holds one number per frame.
        EXPECT_EQ(ini().numbers(name, "Ticks").size(), static_cast<std::size_t>(frames)) << name;
        // Frames lie side by side, while the mask is a single frame wide.
        EXPECT_TRUE(contains(images, bmp[0], bmp[1], frames * width, height)) << name;
        EXPECT_TRUE(contains(masks, mask[0], mask[1], width, height)) << name;
    }
}

TEST_P(SkinArchive, ButtonsCoverEveryOperationAndTheGroupsTheGameAddresses) {
    const auto images = picture("ButtonsGroups", "ButtonsBmp");
    const auto masks = picture("ButtonsGroups", "ButtonsFrameBmp");
    const std::set<std::string> kOperations{
        "QUIT",    "NEW",    "UNDO", "REDO",    "COMPUTER1",       "COMPUTER2",
        "HUMAN1",  "HUMAN2", "HINT", "OPTIONS", "PLAYBYX",         "PLAYBYO",
        "EASY",    "NORMAL", "GOOD", "MASTER",  "STARTTOURNAMENT", "STOPTOURNAMENT",
        "MINIMIZE"};
    std::set<std::string> operations;
    std::set<std::string> groups;
    // The group count must be 1 to 20, and so must each group's button count below.
    const int groupCount = ini().number("ButtonsGroups", "Number");
    ASSERT_TRUE(groupCount >= 1 && groupCount <= 20);
    for (int g = 1; g <= groupCount; ++g) {
        // Groups are the sections ButtonsGroup1 to ButtonsGroupN, and their buttons are sections
        // such as Button2Group1.
        const std::string group = "ButtonsGroup" + std::to_string(g);
        // A group without a Name is recorded under its section name, which matches none of the
        // names required below.
        groups.insert(ini().text(group, "Name").value_or(group));
        const auto type = ini().text(group, "Type");
        EXPECT_TRUE(type == "Radio" || type == "Simple" || type == "Exclusive") << group;
        const int count = ini().number(group, "Number");
        EXPECT_TRUE(count >= 1 && count <= 20) << group;
        for (int b = 1; b <= count; ++b) {
            const std::string button = "Button" + std::to_string(b) + "Group" + std::to_string(g);
            // A missing Operation becomes the empty string, which fails the membership check.
            const auto operation = ini().text(button, "Operation").value_or("");
            EXPECT_TRUE(kOperations.contains(operation)) << button << ": " << operation;
            operations.insert(operation);
            // Tooltips may be at most 39 bytes.
            EXPECT_LE(ini().text(button, "ToolTip").value_or("").size(), 39u) << button;
            const int width = ini().number(button, "Width");
            const int height = ini().number(button, "Height");
            // The normal, pressed, mouse-over and disabled looks each need a full button-sized
            // area in the buttons picture.
            for (const char* key :
                 {"NormalPosition", "PressedPosition", "OverPosition", "DisabledPosition"}) {
                const auto at = ini().numbers(button, key);
                ASSERT_EQ(at.size(), 2u) << button << "/" << key;
                EXPECT_TRUE(contains(images, at[0], at[1], width, height)) << button << key;
            }
            const auto mask = ini().numbers(button, "MaskPosition");
            ASSERT_EQ(mask.size(), 2u) << button;
            EXPECT_TRUE(contains(masks, mask[0], mask[1], width, height)) << button;
        }
    }
    // Set equality: every operation must be used by at least one button, and no button may use any
    // other.
    EXPECT_EQ(operations, kOperations);
    // Groups the game looks up by name must exist.
    for (const char* name : {"Undo", "Redo", "Hint", "XPlayer", "OPlayer", "ComputerLevel"}) {
        EXPECT_TRUE(groups.contains(name)) << name;
    }

    // The mini map's button is drawn from the same buttons picture and masks as the groups.
    const int width = ini().number("MiniMap", "ButtonWidth");
    const int height = ini().number("MiniMap", "ButtonHeight");
    for (const char* key : {"ButtonNormal", "ButtonPressed", "ButtonMouseOver"}) {
        const auto at = ini().numbers("MiniMap", key);
        ASSERT_EQ(at.size(), 2u) << key;
        EXPECT_TRUE(contains(images, at[0], at[1], width, height)) << key;
    }
    const auto mask = ini().numbers("MiniMap", "ButtonMask");
    ASSERT_EQ(mask.size(), 2u);
    EXPECT_TRUE(contains(masks, mask[0], mask[1], width, height));
}

TEST_P(SkinArchive, CursorFilesDecodeAndTheRestAreSystemNames) {
    // Ten cursor keys; each value is either a name systemCursorNamed recognises or the name of an
    // archive entry.
    constexpr std::array<const char*, 10> kKeys{
        "MainNormal",       "FieldNormal",         "MiniMapNormal", "XMove",         "OMove",
        "MainWindowMoving", "MiniMapWindowMoving", "FieldMoving",   "MiniMapMoving", "Wait"};
    int files = 0;
    for (const char* key : kKeys) {
        const auto value = ini().text("Cursors", key);
        ASSERT_TRUE(value.has_value()) << key;
        // System cursor names need no entry in the archive.
        if (tessarine::skin::systemCursorNamed(*value)) {
            continue;
        }
        ++files;
        ASSERT_TRUE(m_entries.contains(*value)) << key << ": " << *value;
        // Any other value must be an entry that decodes as a cursor file.
        EXPECT_TRUE(tessarine::skin::decodeCursorFile(m_entries.at(*value)).has_value()) << *value;
    }
    // At least two of the cursors must come from files.
    EXPECT_GE(files, 2);
    EXPECT_TRUE(m_entries.contains("SkinDesc.txt"));
}

// The latest move has sprites of its own, apart from the move before it and the winning line.
TEST_P(SkinArchive, LatestMovesHaveTheirOwnSprites) {
    // The cell side and the picture that square reads from.
    const int c = ini().number("Field", "CheckSize");
    const auto field = picture("Field", "Bmp");
    // Gathers the c by c pixels of a sprite's cell, row by row, moved right by framesAfter frames.
    // It records a failure and returns no pixels when the key is not two numbers or the cell lies
    // outside the picture.
    const auto square = [&](const char* key, int framesAfter = 0) {
        const auto cell = ini().numbers("Field", key);
        std::vector<tessarine::skin::Pixel> pixels;
        if (cell.size() != 2 || !contains(field, (cell[0] + framesAfter) * c, cell[1] * c, c, c)) {
            ADD_FAILURE() << key << " is not a cell of the field picture";
            return pixels;
        }
        for (int y = 0; y < c; ++y) {
            for (int x = 0; x < c; ++x) {
                pixels.push_back(field.pixel((cell[0] + framesAfter) * c + x, cell[1] * c + y));
            }
        }
        return pixels;
    };
    for (const auto& [latest, last, victory, frames] :
         {std::tuple{"XLatest", "XLast", "XVictory", "lenXVictory"},
          std::tuple{"OLatest", "OLast", "OVictory", "lenOVictory"}}) {
        const auto latestSquare = square(latest);
        EXPECT_NE(latestSquare, square(last)) << latest;
        // The winning-line sprite is compared at its last frame: with lenXVictory 4 that is 3
        // frames to the right.
        EXPECT_NE(latestSquare, square(victory, ini().number("Field", frames) - 1)) << latest;
        // The cells themselves must differ too, so two keys cannot point at one cell.
        EXPECT_NE(ini().numbers("Field", latest), ini().numbers("Field", last)) << latest;
    }
}

// Danger marks and the move before the latest read at a glance: the danger sprite stands out
// from an empty cell, and the previous move's sprite from the plain mark, over a good share of
// the cell, not in a faint dotted line or a mild tint.
TEST_P(SkinArchive, DangerAndPreviousMoveStandOut) {
    const int c = ini().number("Field", "CheckSize");
    const auto field = picture("Field", "Bmp");
    // The share, in percent, of the cell's pixels that differ clearly between two sprites.
    const auto differing = [&](const char* a, int aFrame, const char* b, int bFrame) {
        const auto first = ini().numbers("Field", a);
        const auto second = ini().numbers("Field", b);
        if (first.size() != 2 || second.size() != 2) {
            ADD_FAILURE() << a << " or " << b << " is not a cell of the field picture";
            return 0;
        }
        int count = 0;
        for (int y = 0; y < c; ++y) {
            for (int x = 0; x < c; ++x) {
                const auto p = tessarine::skin::rgbOf(
                    field.pixel((first[0] + aFrame) * c + x, first[1] * c + y));
                const auto q = tessarine::skin::rgbOf(
                    field.pixel((second[0] + bFrame) * c + x, second[1] * c + y));
                const int distance = std::abs(p.red - q.red) + std::abs(p.green - q.green) +
                                     std::abs(p.blue - q.blue);
                count += distance > 60 ? 1 : 0;
            }
        }
        return count * 100 / (c * c);
    };
    for (const auto& [danger, last, mark, frames] : {std::tuple{"XDanger", "XLast", "X", "lenX"},
                                                     std::tuple{"ODanger", "OLast", "O", "lenO"}}) {
        // A danger mark must differ clearly from an empty cell over at least 35 percent of the
        // cell.
        EXPECT_GE(differing(danger, 0, "EmptyCheck", 0), 35) << danger;
        // The previous move's sprite is compared with the plain mark's last frame, the one that
        // stays on the board after its animation.
        EXPECT_GE(differing(last, 0, mark, ini().number("Field", frames) - 1), 35) << last;
    }
}

// Every fixture test runs once for each of these five generated skins.
INSTANTIATE_TEST_SUITE_P(GeneratedSkins, SkinArchive,
                         testing::Values("MainSkin", "MainSkin Medium", "MainSkin Large", "Slate",
                                         "Slate Medium"));

// A skin as the program loads it.
class SkinAsLoaded : public testing::TestWithParam<const char*> {
protected:
    // Loads the skin through the program's own loader from the asset directory, and requires that
    // every part it needs was loaded.
    void SetUp() override {
        ASSERT_EQ(tessarine::skin::SkinLoad(m_skin, GetParam(), TESSARINE_ASSET_DIR),
                  tessarine::skin::SkinLoadResult::Loaded);
        ASSERT_TRUE(m_skin.SkinComplete);
    }

    // The first button with this name in any group, or nullptr when there is none.
    const tessarine::skin::SkinButton* button(const std::string& name) const {
        for (const auto& group : m_skin.buttons.groups) {
            for (const auto& b : group.buttons) {
                if (b.name == name) {
                    return &b;
                }
            }
        }
        return nullptr;
    }

    // Message settings are indexed by the enum's numeric value.
    const tessarine::skin::SkinMessageKeys& message(tessarine::skin::SkinMessage m) const {
        return m_skin.messages[static_cast<std::size_t>(m)];
    }

    tessarine::skin::LoadedSkin m_skin;
};

// Summed absolute channel differences of two pixels; red (255, 0, 0) against black is 255.
int channelDistance(tessarine::skin::Pixel a, tessarine::skin::Pixel b) {
    const auto p = tessarine::skin::rgbOf(a);
    const auto q = tessarine::skin::rgbOf(b);
    return std::abs(p.red - q.red) + std::abs(p.green - q.green) + std::abs(p.blue - q.blue);
}

// The buttons are painted over the messages, so a plate tells its choice only where it reaches
// out beyond its button: it must, on every side, in colours that stand out from the window.
TEST_P(SkinAsLoaded, PlatesAreLitAroundTheirButtonsOnEverySide) {
    using tessarine::skin::SkinMessage;
    // Each plate message is paired with the name of the button it sits behind.
    const std::array<std::pair<SkinMessage, const char*>, 8> kPlates{{
        {SkinMessage::MsgXHuman, "XHuman"},
        {SkinMessage::MsgXNetPlay, "XComputer"},
        {SkinMessage::MsgOHuman, "OHuman"},
        {SkinMessage::MsgONetPlay, "OComputer"},
        {SkinMessage::MsgEasy, "Easy"},
        {SkinMessage::MsgNormal, "Normal"},
        {SkinMessage::MsgGood, "Good"},
        {SkinMessage::MsgMaster, "Master"},
    }};
    ASSERT_TRUE(m_skin.mainPicture && m_skin.messagePicture);
    for (const auto& [which, name] : kPlates) {
        const auto* b = button(name);
        const auto& plate = message(which);
        ASSERT_TRUE(b && b->shape && plate.shape) << name;
        // The part of the plate that the button does not cover, the only part of it that shows.
        const auto outside = plate.shape->subtracted(*b->shape);
        const int midX = b->position.x + b->width / 2;
        const int midY = b->position.y + b->height / 2;
        // One probe on each side, two pixels out from the button's edge at the middle of that
        // side: left at x - 2 and right at x + width + 1.
        for (const auto& [x, y] :
             {std::pair{b->position.x - 2, midY}, std::pair{b->position.x + b->width + 1, midY},
              std::pair{midX, b->position.y - 2}, std::pair{midX, b->position.y + b->height + 1}}) {
            EXPECT_TRUE(outside.contains(x, y)) << name << " at " << x << "," << y;
            // The window point mapped into the message picture: a plate placed at x 100 and drawn
            // from x 300 shows its picture's x 320 at window x 120.
            const auto lit =
                m_skin.messagePicture->pixel(plate.bmpPosition.x + x - plate.position.x,
                                             plate.bmpPosition.y + y - plate.position.y);
            // The plate's colour there must differ by more than 90 from the main picture beneath
            // it.
            EXPECT_GT(channelDistance(lit, m_skin.mainPicture->pixel(x, y)), 90)
                << name << " at " << x << "," << y;
        }
    }
    // Who plays X and who plays O show at the same time: their plates never overlap.
    for (const SkinMessage x : {SkinMessage::MsgXHuman, SkinMessage::MsgXNetPlay}) {
        for (const SkinMessage o : {SkinMessage::MsgOHuman, SkinMessage::MsgONetPlay}) {
            // Each X plate is tested against each O plate.
            EXPECT_TRUE(message(x).shape->intersected(*message(o).shape).isEmpty());
        }
    }
}

// The loaded-skin test runs for the same five generated skins.
INSTANTIATE_TEST_SUITE_P(GeneratedSkins, SkinAsLoaded,
                         testing::Values("MainSkin", "MainSkin Medium", "MainSkin Large", "Slate",
                                         "Slate Medium"));

// A larger size of a skin is the skin drawn afresh at that size: every place and size grows by
// the factor, to the nearest pixel, the sprites keep their cells, and the pointer grows with its
// hot spot.
struct LargerSize {
    // The skin at its normal size.
    const char* normal;
    // The skin drawn at a larger size.
    const char* larger;
    // How much larger; the test suite uses 1.5 and 2.0.
    double factor;
};

class SkinSize : public testing::TestWithParam<LargerSize> {};

// Whether every number of `larger` is the one of `normal` times the factor, to the nearest
// pixel: within one pixel, and exact where the product is whole.
bool grownBy(const std::vector<int>& normal, const std::vector<int>& larger, double factor) {
    // Lists of different lengths never match, so a key missing from only one skin fails.
    if (normal.size() != larger.size()) {
        return false;
    }
    for (std::size_t i = 0; i < normal.size(); ++i) {
        // Each number must lie strictly within one pixel of the product: with factor 1.5, 25 may
        // become 37 or 38, but 20 must become exactly 30, since 29 is a whole pixel off.
        if (std::abs(larger[i] - normal[i] * factor) >= 1.0) {
            return false;
        }
    }
    return true;
}

TEST_P(SkinSize, IsTheSkinDrawnAtALargerSize) {
    const double factor = GetParam().factor;
    // Both archives are read directly, with no fixture.
    const Entries normalEntries = readArchive(skinPath(GetParam().normal));
    const Entries largeEntries = readArchive(skinPath(GetParam().larger));
    ASSERT_TRUE(normalEntries.contains("skin.ini") && largeEntries.contains("skin.ini"));
    const Ini normal(normalEntries.at("skin.ini"));
    const Ini large(largeEntries.at("skin.ini"));

    // The keys in this list, and those appended to it below, must scale by the factor in every
    // number.
    std::vector<std::pair<std::string, std::string>> twice{
        {"XOSkin", "Width"},        {"XOSkin", "Height"},
        {"Field", "CheckSize"},     {"MiniMap", "Width"},
        {"MiniMap", "Height"},      {"MiniMap", "Size"},
        {"MiniMap", "X"},           {"MiniMap", "O"},
        {"MiniMap", "DockRect"},    {"MiniMap", "DockPoint"},
        {"MiniMap", "DockTo"},      {"MiniMap", "ButtonPosition"},
        {"MiniMap", "ButtonWidth"}, {"MiniMap", "ButtonHeight"},
        {"ToolTip", "FontHeight"}};
    for (const char* display : {"XTimer", "OTimer", "Score"}) {
        for (const char* key : {"Position", "Width", "Height"}) {
            twice.emplace_back(display, key);
        }
    }
    for (const auto& section : tessarine::skin::kSkinMessageSections) {
        for (const char* key : {"Position", "Width", "Height"}) {
            twice.emplace_back(std::string(section), key);
        }
    }
    // Button sections are listed from the normal skin's counts, and the larger skin must have the
    // same number of groups.
    const int groups = normal.number("ButtonsGroups", "Number");
    EXPECT_EQ(large.number("ButtonsGroups", "Number"), groups);
    for (int g = 1; g <= groups; ++g) {
        const int buttons = normal.number("ButtonsGroup" + std::to_string(g), "Number");
        for (int b = 1; b <= buttons; ++b) {
            for (const char* key : {"Position", "Width", "Height"}) {
                twice.emplace_back("Button" + std::to_string(b) + "Group" + std::to_string(g), key);
            }
        }
    }
    for (const auto& [section, key] : twice) {
        // The normal skin must have the key, since grownBy would accept two empty lists.
        ASSERT_FALSE(normal.numbers(section, key).empty()) << section << "/" << key;
        EXPECT_TRUE(grownBy(normal.numbers(section, key), large.numbers(section, key), factor))
            << section << "/" << key;
    }
    // The field rectangle includes its right and bottom edges; its cells grow with it.
    auto field = normal.numbers("XOSkin", "FieldRect");
    auto largeField = large.numbers("XOSkin", "FieldRect");
    ASSERT_EQ(field.size(), 4u);
    ASSERT_EQ(largeField.size(), 4u);
    // Making right and bottom exclusive lets the width scale: 10 to 409 becomes 10 to 410, which
    // at 1.5 must be 15 to 615.
    ++field[2], ++field[3], ++largeField[2], ++largeField[3];
    EXPECT_TRUE(grownBy(field, largeField, factor));
    const int cell = normal.number("Field", "CheckSize");
    const int largeCell = large.number("Field", "CheckSize");
    // Both sizes must hold the same number of cells: (410 - 10) / 20 and (615 - 15) / 30 are both
    // 20.
    EXPECT_EQ((largeField[2] - largeField[0]) / largeCell, (field[2] - field[0]) / cell);
    EXPECT_EQ((largeField[3] - largeField[1]) / largeCell, (field[3] - field[1]) / cell);
    for (const char* sprite :
         {"X", "O", "XVictory", "OVictory", "XLast", "OLast", "XLatest", "OLatest", "EmptyCheck",
          "Wall", "XHelp", "OHelp", "XDanger", "ODanger"}) {
        // Sprites keep their cell coordinates, since each cell grows with the picture.
        EXPECT_EQ(large.numbers("Field", sprite), normal.numbers("Field", sprite)) << sprite;
    }
    EXPECT_EQ(large.text("XOSkin", "DrawOperation"), normal.text("XOSkin", "DrawOperation"));

    // The move cursors are files in both archives; their names come from the normal skin and are
    // looked up in both.
    for (const char* key : {"XMove", "OMove"}) {
        const auto name = normal.text("Cursors", key).value_or("");
        ASSERT_TRUE(normalEntries.contains(name) && largeEntries.contains(name)) << key;
        const auto small = tessarine::skin::decodeCursorFile(normalEntries.at(name));
        const auto big = tessarine::skin::decodeCursorFile(largeEntries.at(name));
        ASSERT_TRUE(small && big) << key;
        // Image width and height and the hot spot must all scale by the factor.
        EXPECT_TRUE(grownBy(
            {small->image.width(), small->image.height(), small->hotSpot.x, small->hotSpot.y},
            {big->image.width(), big->image.height(), big->hotSpot.x, big->hotSpot.y}, factor))
            << key;
    }
}

INSTANTIATE_TEST_SUITE_P(GeneratedSkins, SkinSize,
                         testing::Values(LargerSize{"MainSkin", "MainSkin Medium", 1.5},
                                         LargerSize{"MainSkin", "MainSkin Large", 2.0},
                                         LargerSize{"Slate", "Slate Medium", 1.5}),
                         [](const testing::TestParamInfo<LargerSize>& param) {
                             // Test names are the larger skin's name with spaces replaced, since
                             // gtest parameter names may hold only letters, digits and
                             // underscores.
                             std::string name = param.param.larger;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// Reads an unsigned little-endian value of 1 to 4 bytes starting at `at`, from the last byte down:
// 22050 is stored as 0x22 then 0x56. The caller must keep at + bytes within the data.
std::uint32_t le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = (value << 8) | b[at + static_cast<std::size_t>(i)];
    }
    return value;
}

TEST(SoundArchive, HoldsTheSevenSoundsAsShortQuietEdgedPcm) {
    // The sound archive sits directly in the asset directory.
    const Entries entries = readArchive(std::string(TESSARINE_ASSET_DIR) + "/Quorlin.snd");
    for (const char* name : {"Won.wav", "Loss.wav", "End.wav", "XMove.wav", "OMove.wav",
                             "ButtonPressed.wav", "NewChampion.wav"}) {
        ASSERT_TRUE(entries.contains(name)) << name;
        const auto& wav = entries.at(name);
        // 44 bytes is a RIFF header with a 16-byte fmt chunk followed at once by the data chunk's
        // header, which the fixed offsets below assume.
        ASSERT_GE(wav.size(), 44u) << name;
        EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF") << name;
        EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ") << name;
        // The RIFF size counts everything after its own 8 bytes.
        EXPECT_EQ(le(wav, 4, 4), wav.size() - 8) << name;
        // Format 1 is integer PCM, with one channel, 22050 samples per second and 16 bits per
        // sample.
        EXPECT_EQ(le(wav, 20, 2), 1u) << name << ": PCM";
        EXPECT_EQ(le(wav, 22, 2), 1u) << name << ": mono";
        EXPECT_EQ(le(wav, 24, 4), 22050u) << name;
        EXPECT_EQ(le(wav, 34, 2), 16u) << name;
        EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data") << name;
        const std::uint32_t data = le(wav, 40, 4);
        // The data chunk must fill the rest of the file.
        EXPECT_EQ(data, wav.size() - 44) << name;
        // 16-bit mono at 22050 Hz is 44100 bytes per second, so 1.5 s is 66150 bytes.
        EXPECT_LE(data, 2u * 22050u * 3 / 2) << name << ": at most 1.5 s";
        // Sounds start and end at silence, so they never click.
        const auto sample = [&](std::size_t i) {
            // Sample i is the i-th 16-bit word after the header, read as signed.
            return static_cast<std::int16_t>(le(wav, 44 + 2 * i, 2));
        };
        // An odd trailing byte is not counted as a sample.
        const std::size_t count = data / 2;
        ASSERT_GT(count, 0u);
        // The first and the last sample must both have a magnitude below 200.
        EXPECT_LT(std::abs(sample(0)), 200) << name;
        EXPECT_LT(std::abs(sample(count - 1)), 200) << name;
    }
}

}  // namespace
