#pragma once

#include <cstdint>
#include <string_view>

#include "vocabulary/shown_text.h"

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
            return {SHOWN_TEXT("Tessarine", "Start new game ?"), "Tessarine"};
        case Question::RestartTournament:
            return {SHOWN_TEXT("Tessarine", "This action will restart Tournament.Continue ?"),
                    SHOWN_TEXT("Tessarine", "New action")};
        case Question::CancelTournamentForUndo:
            return {SHOWN_TEXT("Tessarine", "This action will cancel Tournament.Continue ?"),
                    SHOWN_TEXT("Tessarine", "Undo action")};
        case Question::CancelTournamentForRedo:
            return {SHOWN_TEXT("Tessarine", "This action will cancel Tournament.Continue ?"),
                    SHOWN_TEXT("Tessarine", "Redo action")};
        case Question::Quit:
            return {SHOWN_TEXT("Tessarine", "Quit from Tessarine ?"), "Tessarine"};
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
