#pragma once

#include <cstdint>
#include <string_view>

namespace tessarine::game {

// The Yes/No questions the game asks; each is shown with the question icon, and No leaves
// everything as it was.
enum class Question : std::uint8_t {
    StartNewGame,
    RestartTournament,
    CancelTournamentForUndo,
    CancelTournamentForRedo,
    Quit,
};

struct QuestionText {
    std::string_view text;
    std::string_view caption;
};

constexpr QuestionText questionText(Question question) {
    switch (question) {
        case Question::StartNewGame:
            return {"Start new game ?", "Tessarine"};
        case Question::RestartTournament:
            return {"This action will restart Tournament.Continue ?", "New action"};
        case Question::CancelTournamentForUndo:
            return {"This action will cancel Tournament.Continue ?", "Undo action"};
        case Question::CancelTournamentForRedo:
            return {"This action will cancel Tournament.Continue ?", "Redo action"};
        case Question::Quit:
            return {"Quit from Tessarine ?", "Tessarine"};
    }
    return {"", "Tessarine"};
}

// Asks the person at this computer. The desktop program shows a message box; tests script the
// answers.
class Prompter {
public:
    virtual ~Prompter() = default;
    virtual bool askYesNo(Question question) = 0;
};

}  // namespace tessarine::game
