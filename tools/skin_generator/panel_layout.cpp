#include "panel_layout.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tessarine::skingen {

namespace {

ButtonSpec button(std::string name, std::string operation, QString label, std::string toolTip,
                  QRect rect) {
    ButtonSpec made;
    made.section = std::move(name);
    made.operation = std::move(operation);
    made.label = std::move(label);
    made.toolTip = std::move(toolTip);
    made.rect = rect;
    return made;
}

MessageSpec message(std::string section, QRect rect, QString text) {
    MessageSpec made;
    made.section = std::move(section);
    made.rect = rect;
    made.text = std::move(text);
    return made;
}

MessageSpec turnMessage(const SkinDesign& design, std::string section, QRect rect, QString text,
                        bool isX, MessageStyle style) {
    MessageSpec made = message(std::move(section), rect, std::move(text));
    made.style = style;
    made.markIsX = isX;
    made.markColour = isX ? design.palette.x : design.palette.o;
    return made;
}

// A lit plate reaching `design.plateRing` around the button at `buttonRect`, with its label
// inside, under the button.
MessageSpec plate(const SkinDesign& design, std::string section, QRect buttonRect, QString label) {
    const int ring = design.plateRing;
    MessageSpec made = message(std::move(section), buttonRect.adjusted(-ring, -ring, ring, ring),
                               std::move(label));
    made.style = MessageStyle::Plate;
    return made;
}

}  // namespace

void layoutControlColumn(SkinDesign& design, QPoint origin, int width) {
    const int x = origin.x();
    int y = origin.y();
    const QSize digits(5 * design.glyph.width(), design.glyph.height());
    auto& captions = design.captions;
    auto& messages = design.messages;

    // Clocks: the side's mark and its clock, centred in their panel.
    design.panels.push_back(QRect(x, y, width, 2 * digits.height() + 30));
    const int clockLeft = x + (width - 30 - digits.width()) / 2;
    for (const bool isX : {true, false}) {
        const int row = y + 9 + (isX ? 0 : digits.height() + 12);
        design.decals.push_back({QRect(clockLeft, row + digits.height() / 2 - 10, 20, 20), isX});
        (isX ? design.xTimer : design.oTimer) = QRect(QPoint(clockLeft + 30, row), digits);
    }
    y += 2 * digits.height() + 40;

    // Whose turn, or who won: one place, since only one of them shows at a time.
    const QRect status(x, y, width, 28);
    messages.push_back(
        turnMessage(design, "MsgXMove", status, "X to move", true, MessageStyle::Turn));
    messages.push_back(
        turnMessage(design, "MsgOMove", status, "O to move", false, MessageStyle::Turn));
    messages.push_back(
        turnMessage(design, "MsgXWon", status, "X wins!", true, MessageStyle::Victory));
    messages.push_back(
        turnMessage(design, "MsgOWon", status, "O wins!", false, MessageStyle::Victory));
    y += 32;
    MessageSpec pressNew =
        message("MsgPressNew", QRect(x + 10, y, width - 20, 20), "Press New to play");
    pressNew.style = MessageStyle::Blink;
    messages.push_back(pressNew);
    y += 28;

    const int half = (width - 6) / 2;
    design.groups.push_back({"Game",
                             "Simple",
                             {button("New", "NEW", "New", "New game (F2)", QRect(x, y, half, 28)),
                              button("Options", "OPTIONS", "Options", "Options (F9)",
                                     QRect(x + width - half, y, half, 28))}});
    y += 34;
    const int third = (width - 12) / 3;
    design.groups.push_back(
        {"Undo",
         "Simple",
         {button("Undo", "UNDO", "Undo", "Take back a move (Backspace)", QRect(x, y, third, 26))}});
    design.groups.push_back({"Redo",
                             "Simple",
                             {button("Redo", "REDO", "Redo", "Replay a move (Insert)",
                                     QRect(x + third + 6, y, third, 26))}});
    design.groups.push_back({"Hint",
                             "Simple",
                             {button("Hint", "HINT", "Hint", "Show a good move (H)",
                                     QRect(x + width - third, y, width - 2 * third - 12, 26))}});
    y += 38;

    // Who plays each side. A lit plate around a button tells who plays; in network play the
    // buttons hide and the plates, which they covered, read "You" and "Peer".
    const int ring = design.plateRing;
    design.panels.push_back(QRect(x, y, width, 96));
    captions.push_back({QRect(x + 10, y + 3, width - 20, 18), "Players", 12, true,
                        Qt::AlignLeft | Qt::AlignVCenter});
    for (const bool isX : {true, false}) {
        const int row = y + 27 + (isX ? 0 : 24 + 2 * ring + 2);
        design.decals.push_back({QRect(x + 7, row + 2, 20, 20), isX});
        const int left = x + 33;
        const int room = x + width - 8 - left - 2 * ring;
        const int human = room * 45 / 100;
        const QRect humanRect(left, row, human, 24);
        const QRect computerRect(left + human + 2 * ring, row, room - human, 24);
        const std::string side = isX ? "X" : "O";
        design.groups.push_back(
            {isX ? "XPlayer" : "OPlayer",
             "Radio",
             {button(side + "Human", isX ? "HUMAN1" : "HUMAN2", "Human",
                     side + " is played by a person", humanRect),
              button(side + "Computer", isX ? "COMPUTER1" : "COMPUTER2", "Computer",
                     side + " is played by the computer", computerRect)}});
        messages.push_back(plate(design, "Msg" + side + "Human", humanRect, "You"));
        messages.push_back(plate(design, "Msg" + side + "NetPlay", computerRect, "Peer"));
    }
    y += 104;
    design.groups.push_back({"PlayAs",
                             "Simple",
                             {button("PlayAsX", "PLAYBYX", "Play X", "Play X against the computer",
                                     QRect(x, y, half, 26)),
                              button("PlayAsO", "PLAYBYO", "Play O", "Play O against the computer",
                                     QRect(x + width - half, y, half, 26))}});
    design.groups.back().buttons[0].icon = ButtonIcon::MarkX;
    design.groups.back().buttons[1].icon = ButtonIcon::MarkO;
    y += 34;

    // The computer's strength: the buttons choose it; while the computer plays, a lit plate
    // around one of them tells it. Four labels as long as "Normal" and "Master" are too wide for
    // a quarter of the column at a readable size, so the buttons stand two by two, the caption
    // beside them.
    const int levelHeight = 72;
    design.panels.push_back(QRect(x, y, width, levelHeight));
    const int captionWidth = 46;
    captions.push_back({QRect(x + 8, y, captionWidth, levelHeight), "Level", 12, true,
                        Qt::AlignLeft | Qt::AlignVCenter});
    // Only one level plate shows at a time, so a gap need only hold one ring and some air; the
    // plates keep a margin inside the panel and clear of the caption.
    const int margin = ring + 2;
    const int gap = ring + 3;
    const int left = x + 8 + captionWidth + ring;
    const int level = (x + width - margin - left - gap) / 2;
    const int right = x + width - margin - level;
    const int top = y + (levelHeight - 2 * 24 - gap) / 2;
    const int bottom = top + 24 + gap;
    // The strengths rise down the columns, so Good stands where the right end of the row of
    // three stood, and a player's (or a script's) click there still chooses it.
    const QRect easy(left, top, level, 24);
    const QRect normal(left, bottom, level, 24);
    const QRect good(right, top, level, 24);
    const QRect master(right, bottom, level, 24);
    design.groups.push_back(
        {"ComputerLevel",
         "Radio",
         {button("Easy", "EASY", "Easy", "The computer plays easy", easy),
          button("Normal", "NORMAL", "Normal", "The computer plays well", normal),
          button("Good", "GOOD", "Good", "The computer plays its best", good),
          button("Master", "MASTER", "Master", "The computer plays hardest, taking time",
                 master)}});
    messages.push_back(plate(design, "MsgEasy", easy, "Easy"));
    messages.push_back(plate(design, "MsgNormal", normal, "Normal"));
    messages.push_back(plate(design, "MsgGood", good, "Good"));
    messages.push_back(plate(design, "MsgMaster", master, "Master"));
    y += levelHeight + 8;

    // The mode of play, the tournament score and the tournament button.
    const QRect mode(x, y, width, 22);
    messages.push_back(message("MsgTraining", mode, "Training"));
    messages.push_back(message("MsgTournament", mode, "Tournament"));
    messages.push_back(message("MsgNetPlay", mode, "Network game"));
    y += 30;
    design.score = QRect(QPoint(x + width - digits.width() - 6, y + 2), digits);
    messages.push_back(message(
        "MsgScore", QRect(x, y + 2, width - digits.width() - 22, digits.height()), "Score"));
    y += digits.height() + 12;
    design.groups.push_back({"Tournament",
                             "Exclusive",
                             {button("Start", "STARTTOURNAMENT", "Start tournament",
                                     "Start a tournament (F5)", QRect(x, y, width, 28)),
                              button("Stop", "STOPTOURNAMENT", "Stop tournament",
                                     "End the tournament (F6)", QRect(x, y, width, 28))}});
    design.groups.back().buttons[0].nextButton = "Stop";
    design.groups.back().buttons[1].nextButton = "Start";
}

void sortMessages(SkinDesign& design) {
    static constexpr std::array<std::string_view, 18> kOrder{
        "MsgFocus",      "MsgPressNew", "MsgXWon",     "MsgOWon",   "MsgXMove",    "MsgOMove",
        "MsgTournament", "MsgTraining", "MsgEasy",     "MsgNormal", "MsgGood",     "MsgScore",
        "MsgNetPlay",    "MsgXHuman",   "MsgXNetPlay", "MsgOHuman", "MsgONetPlay", "MsgMaster"};
    const auto rank = [](const MessageSpec& m) {
        return std::find(kOrder.begin(), kOrder.end(), m.section) - kOrder.begin();
    };
    std::stable_sort(design.messages.begin(), design.messages.end(),
                     [&](const MessageSpec& a, const MessageSpec& b) { return rank(a) < rank(b); });
}

}  // namespace tessarine::skingen
