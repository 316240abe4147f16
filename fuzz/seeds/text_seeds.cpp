// Seeds for the readers of text: skin descriptions, game records, the settings file, an
// engine's replies and a manager's commands.

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "board/move.h"
#include "records/psq_writer.h"
#include "seeds/seeds.h"
#include "settings/registry_file.h"
#include "settings/registry_keys.h"
#include "settings/settings_store.h"
#include "skin/minimal_skin.h"

namespace tessarine::fuzz {
namespace {

// The skin_ini target takes a capacity byte before the text.
Seed iniInput(std::uint8_t capacity, std::string_view text) {
    // The skin_ini target maps this byte to a capacity: byte % 4 == 0 gives kNameCapacity, 1 gives
    // kLongCapacity, and any other byte gives byte % 90. So 30 gives a capacity of 30, and 4 gives
    // kNameCapacity.
    Seed seed{capacity};
    seed.insert(seed.end(), text.begin(), text.end());
    return seed;
}

// The line targets take the byte that cuts the input into pieces first.
Seed linesInput(std::uint8_t cut, std::string_view text) {
    // The line targets take the same layout of one leading byte and then the text. That byte seeds
    // the piece cutter; for pbrain its bit 0x80 also selects the Master program.
    return iniInput(cut, text);
}

std::string psqOf(const std::vector<board::Move>& moves) {
    // An empty string when writePsq refuses the moves, which makes an empty seed.
    return records::writePsq(moves).text.value_or("");
}

// Holds a string with backslashes and quotes, a default value with an empty name, an Other value
// kept as raw text, the largest 32-bit number, and two subkeys. The result is formatted by the
// store itself, so the seed is text the store writes.
std::string settingsText() {
    settings::RegistryKeys keys;
    const std::string game = "HKEY_CURRENT_USER\\Software\\Corvantis\\Tessarine\\Version 2.4";
    const auto text = [](std::string value) {
        return settings::StoredValue{settings::ValueType::String, std::move(value), 0};
    };
    const auto number = [](std::uint32_t value) {
        return settings::StoredValue{settings::ValueType::Number, {}, value};
    };
    keys.set(game, "Skin", text("MainSkin"));
    keys.set(game, "Animation Speed", number(1));
    keys.set(game, "Player Name", text("C:\\Games\\\"x\""));
    // The empty name stands for the key's default value.
    keys.set(game, "", text("default"));
    keys.set(game + "\\Engines", "X Engine", text("/usr/bin/pbrain-x"));
    keys.set(game + "\\Engines", "Binary", {settings::ValueType::Other, "hex:01,02,ff", 0});
    keys.set(game + "\\Last Connection", "Port", number(0xFFFFFFFF));
    return settings::formatRegistryFile(keys);
}

}  // namespace

std::vector<TargetSeeds> textSeeds() {
    std::vector<TargetSeeds> all;

    // Capacity bytes 0 and 1 pick the two named capacities; 30 and 4 give 30 and kNameCapacity.
    // The third text mixes a byte order mark, CR LF, an unclosed section, a key-less line, text
    // after a section's bracket and numbers out of 32-bit range. The fourth repeats a key and a
    // section.
    all.push_back({"skin_ini",
                   {iniInput(0, skin::test::kMinimalIni), iniInput(1, skin::test::kMinimalIni),
                    iniInput(30,
                             "\xEF\xBB\xBF[XOSkin]\r\nWidth= -12 ,+7,x\r\n[Field\nX=1,0\n"
                             "=no key\n[]\nk=v\n[MiniMap]extra\nDockTo=2147483648,-99999999999\n"),
                    iniInput(4, "lonely=before sections\n[A]\nB=1\nB=2\n[A]\nB=3\n")}});

    TargetSeeds psq{"psq", {}};
    psq.seeds.push_back(seedOf(psqOf({{0, 0}, {1, 0}, {1, 1}, {2, 2}, {0, 1}})));
    // The loop gives (0,0), (0,3), (1,0), (1,3), ..., (3,3), (4,0): nine moves. The first player
    // completes five in a row on y = 0 with the last move, so the record carries a winner.
    std::vector<board::Move> win;
    for (std::int32_t i = 0; i < 5; ++i) {
        win.push_back({i, 0});
        if (i < 4) {
            win.push_back({i, 3});
        }
    }
    psq.seeds.push_back(seedOf(psqOf(win)));
    // Cells far from the origin and from each other, which tests how the writer places a game on
    // its board.
    psq.seeds.push_back(seedOf(psqOf({{40, -30}, {41, -30}, {-20, 25}})));
    // Written by hand with a byte order mark, CR LF, a blank line, moves with and without a third
    // field, and trailing lines after the moves.
    psq.seeds.push_back(
        seedOf("\xEF\xBB\xBFPiskvorky 15x15, 11:11, 0\r\n8,8,0\r\n\r\n9,8,1523\r\n"
               "8,9\r\nPlayer One\r\nPlayer Two\r\n1\r\n"));
    psq.seeds.push_back(seedOf("Piskvorky 128x128, 0:4, 1\n1,1,0\n128,128,0\n64,64\n-1\n"));
    all.push_back(std::move(psq));

    all.push_back(
        {"settings",
         {seedOf(settingsText()),
          seedOf("\xEF\xBB\xBFREGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\A]\r\n"
                 "\"Data\"=hex:01,02,\\\r\n  03,04\r\n\"Speed\"=DWORD:A\r\n@=\"x\"\r\n"
                 "[-HKEY_CURRENT_USER\\Software\\Gone]\r\n\"Odd\"=hex(2):41,00\r\n"
                 "junk line\r\n\"Nine\"=dword:123456789\r\n\"Loose\"=\"C:\\Games\"\r\n"),
          seedOf("[HKEY_CURRENT_USER\\A\\B]\n\"x\"=\"1\"\n[hkey_current_user\\a\\b]\n\"X\"=\"2\"\n"
                 "[HKEY_CURRENT_USER\\A]\n\"\"=\"\"\n\r[HKEY_CURRENT_USER\\C\\\\D]\n")}});

    // Cut bytes 1, 9 and 77. The texts mix reply kinds, spaces around coordinates, an info line
    // with escaped and unclosed quotes, a 5000-byte line and a coordinate one past the largest
    // 32-bit value.
    all.push_back({"engine_reply",
                   {linesInput(1,
                               "OK\r\nERROR unsupported size\r\nMESSAGE hello there\n"
                               "DEBUG depth 3\nUNKNOWN what\nSUGGEST 3,4\n10,10\r\n 7 , 8 \n"),
                    linesInput(9,
                               "name=\"pbrain-x\", version=\"1.0\", author=\"A \\\"B\\\"\", "
                               "country=\"CZ\"\nname=\"unterminated\nok\n"),
                    linesInput(77, std::string(5000, 'M') + "\n-1,2147483648\n")}});

    // 0x81 sets bit 0x80, so the second seed drives the Master program. The third uses lower-case
    // commands, repeats and bad values, and a 5000-byte line. It ends with ABOUT and no LF, so
    // only the splitter's finish() hands over that last line.
    all.push_back({"pbrain",
                   {linesInput(3,
                               "START 20\r\nINFO timeout_turn 1000\r\nINFO rule 1\r\nBEGIN\r\n"
                               "TURN 10,10\r\nTAKEBACK 10,10\r\nRESTART\r\nABOUT\r\nEND\r\n"),
                    linesInput(0x81,
                               "RECTSTART 20,15\nBOARD\n10,10,1\n10,11,2\n3,3,3\nDONE\nINFO "
                               "max_memory 0\nINFO time_left 5000\nTURN 0,0\nTURN 19,14\nEND\n"),
                    linesInput(5,
                               "start 15\nboard\n7,7,2\ndone\nturn 99,99\nbogus words\nSTART 0\n"
                               "INFO folder /tmp/x\nINFO\nBEGIN\nBEGIN\n" +
                                   std::string(5000, 'x') + "\nABOUT")}});
    return all;
}

}  // namespace tessarine::fuzz
