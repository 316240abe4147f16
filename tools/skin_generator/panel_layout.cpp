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
    if (style == MessageStyle::Turn) {
        made.frames = 4;
        made.ticks = "4,2,4,2";
    } else {
        made.frames = 8;
        made.ticks = "2,1,1,1,1,1,1,12";  // the shine passes quickly, then the plate rests
    }
    return made;
}

}  // namespace

void layoutControlColumn(SkinDesign& design, QPoint origin, int width) {
    const int x = origin.x();
    int y = origin.y();
    const QSize digits(5 * design.glyph.width(), design.glyph.height());
    auto& captions = design.captions;
    auto& messages = design.messages;

    // Clocks: a mark, the clock, and the network role of that side.
    design.panels.push_back(QRect(x, y, width, 2 * digits.height() + 30));
    for (const bool isX : {true, false}) {
        const int row = y + 9 + (isX ? 0 : digits.height() + 12);
        design.decals.push_back({QRect(x + 8, row + digits.height() / 2 - 10, 20, 20), isX});
        const QRect clock(QPoint(x + 38, row), digits);
        (isX ? design.xTimer : design.oTimer) = clock;
        const QRect role(x + width - 58, row + digits.height() / 2 - 10, 50, 20);
        messages.push_back(message(isX ? "MsgXHuman" : "MsgOHuman", role, "You"));
        messages.push_back(message(isX ? "MsgXNetPlay" : "MsgONetPlay", role, "Peer"));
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
    pressNew.frames = 6;
    pressNew.ticks = "5,1,1,3,1,1";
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

    // Who plays each side.
    design.panels.push_back(QRect(x, y, width, 88));
    captions.push_back({QRect(x + 10, y + 3, width - 20, 18), "Players", 12, true,
                        Qt::AlignLeft | Qt::AlignVCenter});
    for (const bool isX : {true, false}) {
        const int row = y + 24 + (isX ? 0 : 30);
        design.decals.push_back({QRect(x + 8, row + 2, 20, 20), isX});
        const int human = (width - 42) * 45 / 100;
        const QRect humanRect(x + 34, row, human, 24);
        const QRect computerRect(x + 38 + human, row, width - 46 - human, 24);
        const std::string side = isX ? "X" : "O";
        design.groups.push_back(
            {isX ? "XPlayer" : "OPlayer",
             "Radio",
             {button(side + "Human", isX ? "HUMAN1" : "HUMAN2", "Human",
                     side + " is played by a person", humanRect),
              button(side + "Computer", isX ? "COMPUTER1" : "COMPUTER2", "Computer",
                     side + " is played by the computer", computerRect)}});
    }
    y += 96;
    design.groups.push_back({"PlayAs",
                             "Simple",
                             {button("PlayAsX", "PLAYBYX", "Play X", "Play X against the computer",
                                     QRect(x, y, half, 26)),
                              button("PlayAsO", "PLAYBYO", "Play O", "Play O against the computer",
                                     QRect(x + width - half, y, half, 26))}});
    design.groups.back().buttons[0].icon = ButtonIcon::MarkX;
    design.groups.back().buttons[1].icon = ButtonIcon::MarkO;
    y += 34;

    // The computer's strength: the buttons choose it, the message names it while it plays.
    design.panels.push_back(QRect(x, y, width, 60));
    captions.push_back(
        {QRect(x + 10, y + 3, 60, 18), "Level", 12, true, Qt::AlignLeft | Qt::AlignVCenter});
    const QRect levelName(x + width - 96, y + 4, 88, 18);
    messages.push_back(message("MsgEasy", levelName, "Easy"));
    messages.push_back(message("MsgNormal", levelName, "Normal"));
    messages.push_back(message("MsgGood", levelName, "Good"));
    const int level = (width - 16 - 8) / 3;
    design.groups.push_back({"ComputerLevel",
                             "Radio",
                             {button("Easy", "EASY", "Easy", "The computer plays easy",
                                     QRect(x + 8, y + 28, level, 24)),
                              button("Normal", "NORMAL", "Normal", "The computer plays well",
                                     QRect(x + 12 + level, y + 28, level, 24)),
                              button("Good", "GOOD", "Good", "The computer plays its best",
                                     QRect(x + width - 8 - level, y + 28, level, 24))}});
    y += 68;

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
    static constexpr std::array<std::string_view, 17> kOrder{
        "MsgFocus",      "MsgPressNew", "MsgXWon",     "MsgOWon",   "MsgXMove",   "MsgOMove",
        "MsgTournament", "MsgTraining", "MsgEasy",     "MsgNormal", "MsgGood",    "MsgScore",
        "MsgNetPlay",    "MsgXHuman",   "MsgXNetPlay", "MsgOHuman", "MsgONetPlay"};
    const auto rank = [](const MessageSpec& m) {
        return std::find(kOrder.begin(), kOrder.end(), m.section) - kOrder.begin();
    };
    std::stable_sort(design.messages.begin(), design.messages.end(),
                     [&](const MessageSpec& a, const MessageSpec& b) { return rank(a) < rank(b); });
}

}  // namespace tessarine::skingen
