#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "game/status_view.h"
#include "vocabulary/skin_message.h"

namespace tessarine::ui {

// Shows the game's status with the skin's messages: each change becomes the messages it shows
// and hides, handed to `show` in that order (what a message hides is handed over first).
class SkinStatus final : public game::StatusView {
public:
    using Show = std::function<void(skin::SkinMessage message, bool shown)>;

    explicit SkinStatus(Show show) : m_show(std::move(show)) {}

    void showMode(game::PlayMode mode) override;
    void showTurn(std::optional<board::Side> side) override;
    void showWinner(board::Side side, bool shown) override;
    void showNewGamePrompt(bool shown) override;
    void showPlayers(bool xAtBoard, bool oAtBoard) override;
    void showStrength(ai::SkillLevel skill, bool shown) override;
    void showScore(bool shown) override;

private:
    Show m_show;
};

}  // namespace tessarine::ui
