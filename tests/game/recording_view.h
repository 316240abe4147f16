#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "game/controls_view.h"
#include "game/game_options.h"
#include "game/game_view.h"
#include "game/prompter.h"
#include "ui/game_event_controls.h"
#include "ui/skin_status.h"

namespace tessarine::game::testing {

inline std::string cellText(board::Move cell) {
    return std::to_string(cell.x) + "," + std::to_string(cell.y);
}

inline const char* sideText(board::Side side) {
    return side == board::Side::X ? "X" : "O";
}

// Keeps what the session asked of its windows: a log in order, the latest state of every
// message, menu item and button group, and the queue of posted work.
class RecordingView : public GameView, public ControlsView {
public:
    struct NewGameReset {
        friend bool operator==(const NewGameReset&, const NewGameReset&) = default;
    };
    using Posted = std::variant<Command, NewGameReset>;

    std::vector<std::string> log;
    std::map<skin::SkinMessage, bool> messages;
    std::map<Command, ItemState> menu;
    std::map<std::string, bool, std::less<>> groups;
    std::deque<Posted> posted;
    int wakes = 0;
    int withdrawals = 0;
    // The animation speed in force at each placing animation, read from the session's options.
    const GameOptions* options = nullptr;
    std::vector<int> placingSpeeds;

    bool shown(skin::SkinMessage message) const {
        auto it = messages.find(message);
        return it != messages.end() && it->second;
    }
    bool enabled(Command item) const {
        auto it = menu.find(item);
        return it != menu.end() && it->second == ItemState::Enabled;
    }
    bool groupEnabled(std::string_view group) const {
        auto it = groups.find(group);
        return it != groups.end() && it->second;
    }
    bool logged(const std::string& entry) const {
        for (const auto& e : log) {
            if (e == entry) {
                return true;
            }
        }
        return false;
    }
    void clearLog() { log.clear(); }

    // The status is kept as the skin's messages the desktop program would show for it.
    StatusView& status() override { return m_status.status; }
    void drawPlacing(board::Move cell, board::Side side) override {
        log.push_back(std::string("placing ") + sideText(side) + " " + cellText(cell));
        placingSpeeds.push_back(options ? options->animationSpeed : -1);
    }
    void drawPastMove(board::Move cell, board::Side side, MarkLook look) override {
        const char* name = look == MarkLook::Latest       ? "latest "
                           : look == MarkLook::MostRecent ? "recent "
                                                          : "resting ";
        log.push_back(std::string(name) + sideText(side) + " " + cellText(cell));
    }
    void drawCell(board::Move cell, board::CellValue value) override {
        log.push_back("cell " + cellText(cell) + " " + std::to_string(static_cast<int>(value)));
    }
    void drawVictory() override { log.push_back("victory"); }
    void redrawField() override { log.push_back("field"); }
    void centerViewOn(board::Move cell) override { log.push_back("center " + cellText(cell)); }
    void scrollIntoView(board::Move cell) override { log.push_back("scroll " + cellText(cell)); }
    void pointerToCell(board::Move cell) override { log.push_back("pointer " + cellText(cell)); }
    void forgetHoverCell() override { log.push_back("forget hover"); }
    void drawDangerMarks(board::Side side, bool show) override {
        log.push_back(std::string("danger ") + sideText(side) + (show ? " on" : " off"));
    }
    void repaintMiniMap() override { log.push_back("minimap"); }
    void repaintMiniMapCell(board::Move cell) override {
        log.push_back("minimap cell " + cellText(cell));
    }
    void centerMiniMapOnView() override { log.push_back("minimap centre"); }
    void drawClock(int index, std::uint32_t milliseconds) override {
        log.push_back("clock " + std::to_string(index) + " " + std::to_string(milliseconds));
    }
    // The session's events become menu items and button groups as the field's presenter turns
    // them, so that the tests see the controls the player would.
    void report(GameEvent event) override { ui::showGameEvent(event, *this); }
    void setMenuItem(Command item, ItemState state) override { menu[item] = state; }
    void setGroupEnabled(std::string_view group, bool enabled) override {
        groups[std::string(group)] = enabled;
    }
    void feedback(settings::FeedbackEvent event) override {
        log.push_back("feedback " + std::to_string(static_cast<int>(event)));
    }
    void postCommand(Command command) override { posted.push_back(command); }
    void postNewGameReset() override { posted.push_back(NewGameReset{}); }
    void wakeComputer() override {
        ++wakes;
        log.push_back("wake");
    }
    void withdrawComputer() override { ++withdrawals; }

private:
    // Writes to this view's messages, also once the view is assigned a fresh one.
    struct OwnStatus {
        explicit OwnStatus(std::map<skin::SkinMessage, bool>& messages)
            : status([&messages](skin::SkinMessage message, bool shown) {
                  messages[message] = shown;
              }) {}
        OwnStatus(const OwnStatus&) = delete;
        OwnStatus& operator=(const OwnStatus&) { return *this; }
        ui::SkinStatus status;
    };
    OwnStatus m_status{messages};
};

// Answers the questions from a script, and keeps the questions asked.
class ScriptedPrompter : public Prompter {
public:
    std::deque<bool> answers;
    std::vector<Question> asked;

    bool askYesNo(Question question) override {
        asked.push_back(question);
        if (answers.empty()) {
            return false;
        }
        bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

}  // namespace tessarine::game::testing
