#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/prompter.h"
#include "ui/field_host.h"
#include "ui/field_presenter.h"
#include "ui/field_sound.h"

namespace tessarine::ui::testing {

// Keeps what the field's core asked of the windows, in every role: a log of the requests in
// order, the pending frame timer and the posted commands. Pixel updates are counted, not logged.
class RecordingHost : public FieldSurface,
                      public FieldSound,
                      public MainPanel,
                      public MiniMapPanel,
                      public GameLoop,
                      public ProgramWindows,
                      public ProgramControl,
                      public game::Prompter {
public:
    // Every role at once, for the presenter and for the commands.
    FieldPresenter::Roles presenterRoles() { return {*this, *this, *this, *this, *this}; }
    FieldHost roles() { return {*this, *this, *this, *this, *this, *this}; }

    std::vector<std::string> log;
    std::optional<std::int32_t> timer;  // the frame timer's delay, while it runs
    std::deque<game::Command> posted;
    int pixelUpdates = 0;
    int newGameResets = 0;
    int wakes = 0;
    int withdrawals = 0;
    std::optional<FieldCells> fieldCells;
    bool answer = true;
    std::function<void()> onAsk;  // runs while a question is open
    bool miniMapVisible = true;
    std::vector<std::string> savedRecords;  // the texts handed over to be saved, in order

    bool logged(const std::string& entry) const {
        for (const auto& e : log) {
            if (e == entry) {
                return true;
            }
        }
        return false;
    }
    // The position of an entry in the log, or -1.
    int indexOf(const std::string& entry) const {
        for (std::size_t i = 0; i < log.size(); ++i) {
            if (log[i] == entry) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    void showFieldPixels(const skin::Rect&) override { ++pixelUpdates; }
    void scheduleFrames(std::int32_t delayMs) override { timer = delayMs; }
    void movePointerTo(skin::Point p) override {
        log.push_back("pointer " + std::to_string(p.x) + "," + std::to_string(p.y));
    }
    void setFieldPointer(skin::SkinCursor pointer) override {
        log.push_back("cursor " + std::to_string(static_cast<int>(pointer)));
    }
    void feedback(settings::FeedbackEvent event) override {
        log.push_back("feedback " + std::to_string(static_cast<int>(event)));
    }
    void playSound(sound::SoundEntry sound) override {
        log.push_back("sound " + std::to_string(static_cast<int>(sound)));
    }
    void showMessage(skin::SkinMessage message, bool shown) override {
        log.push_back(std::string(shown ? "show " : "hide ") +
                      std::to_string(static_cast<int>(message)));
    }
    void drawClock(int, std::uint32_t) override {}
    void setGroupEnabled(std::string_view group, bool enabled) override {
        log.push_back("group " + std::string(group) + (enabled ? " on" : " off"));
    }
    void setGroupShown(std::string_view group, bool shown) override {
        log.push_back("group " + std::string(group) + (shown ? " shown" : " hidden"));
    }
    void pressButton(game::Command command) override {
        log.push_back("press " + std::to_string(game::commandNumber(command)));
    }
    void repaintMiniMap() override { log.push_back("minimap"); }
    void showFieldCells(const FieldCells& cells) override { fieldCells = cells; }
    void centreMiniMapOn(board::Move cell) override {
        log.push_back("centre minimap " + std::to_string(cell.x) + "," + std::to_string(cell.y));
    }
    void toggleMiniMap() override { log.push_back("toggle minimap"); }
    void showMiniMap() override { log.push_back("show minimap"); }
    void dockMiniMap() override { log.push_back("dock minimap"); }
    bool miniMapShown() const override { return miniMapVisible; }
    void hideMiniMap() override { log.push_back("hide minimap"); }
    void setFieldShown(bool shown) override { log.push_back(shown ? "show field" : "hide field"); }
    void focusMainWindow() override { log.push_back("focus main"); }
    void openOptions(bool miniMapNote) override {
        log.push_back(std::string("options ") + (miniMapNote ? "map shown" : "map hidden"));
    }
    void openInternetPlay() override { log.push_back("internet play"); }
    void openEngines() override { log.push_back("engines"); }
    void openEngineLog() override { log.push_back("engine log"); }
    void saveGameRecord(std::string text) override {
        log.push_back("save record");
        savedRecords.push_back(std::move(text));
    }
    void openGameRecord() override { log.push_back("open record"); }
    void showRecordProblem(std::string_view text) override {
        log.push_back("record problem " + std::string(text));
    }
    void postCommand(game::Command command) override { posted.push_back(command); }
    void postNewGameReset() override { ++newGameResets; }
    void wakeComputer() override {
        ++wakes;
        log.push_back("wake");
    }
    void withdrawComputer() override { ++withdrawals; }
    void quitSoon() override { log.push_back("quit"); }
    void minimise() override { log.push_back("minimise"); }
    void showHelp() override { log.push_back("help"); }
    void showAbout() override { log.push_back("about"); }

    bool askYesNo(game::Question question) override {
        log.push_back("ask " + std::to_string(static_cast<int>(question)));
        if (onAsk) {
            onAsk();
        }
        return answer;
    }
};

}  // namespace tessarine::ui::testing
