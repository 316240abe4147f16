#include "records/psq_reader.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/board.h"
#include "board/victory.h"
#include "vocabulary/shown_text.h"

namespace tessarine::records {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A whole field as a decimal integer with an optional sign, of at most nine digits so that it
// fits 32 bits with room to spare.
std::optional<std::int32_t> integerField(std::string_view field) {
    field = trimmed(field);
    std::string_view digits = field;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
        digits.remove_prefix(1);
    }
    if (digits.empty() || digits.size() > 9) {
        return std::nullopt;
    }
    for (const char c : digits) {
        if (!isDigit(c)) {
            return std::nullopt;
        }
    }
    std::int32_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return field.front() == '-' ? -value : value;
}

// Splits `text` at every `separator`.
std::vector<std::string_view> fields(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(at + 1);
    }
}

// The header: a name, the size "WIDTHxHEIGHT", and optionally ", LEVEL1:LEVEL2, FIRST".
std::optional<PsqBoard> header(std::string_view line, std::string& why) {
    why = shownText(SHOWN_TEXT(
        "Tessarine",
        "the record does not start with a header such as \"Piskvorky 20x20, 11:11, 0\""));
    line = trimmed(line);
    const auto space = line.find_first_of(" \t");
    if (space == 0 || space == std::string_view::npos) {
        return std::nullopt;
    }
    const std::vector<std::string_view> parts = fields(trimmed(line.substr(space)), ',');
    if (parts.size() != 1 && parts.size() != 3) {
        return std::nullopt;
    }
    const auto times = parts[0].find_first_of("xX");
    if (times == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::int32_t> width = integerField(parts[0].substr(0, times));
    const std::optional<std::int32_t> height = integerField(parts[0].substr(times + 1));
    if (!width || !height) {
        return std::nullopt;
    }
    if (parts.size() == 3) {
        const std::vector<std::string_view> levels = fields(parts[1], ':');
        const std::optional<std::int32_t> first = integerField(parts[2]);
        if (levels.size() != 2 || !integerField(levels[0]) || !integerField(levels[1]) || !first) {
            return std::nullopt;
        }
        if (*first != 0 && *first != 1) {
            why = shownText(SHOWN_TEXT("Tessarine",
                                       "the header's last field, who moved first, must be 0 or 1"));
            return std::nullopt;
        }
    }
    if (*width < kSmallestReadBoard || *width > kLargestReadBoard || *height < kSmallestReadBoard ||
        *height > kLargestReadBoard) {
        why = fillText(shownText(SHOWN_TEXT("Tessarine",
                                            "the board is %1x%2; a record's board has %3 to %4 "
                                            "cells a side")),
                       {std::to_string(*width), std::to_string(*height),
                        std::to_string(kSmallestReadBoard), std::to_string(kLargestReadBoard)});
        return std::nullopt;
    }
    return PsqBoard{*width, *height};
}

// Whether a line is meant as a move: it starts with a number and holds a comma. Anything else
// (a player's name, the result code "-1") begins the closing lines.
bool looksLikeMove(std::string_view line) {
    if (line.find(',') == std::string_view::npos) {
        return false;
    }
    if (!line.empty() && (line.front() == '-' || line.front() == '+')) {
        line.remove_prefix(1);
    }
    return !line.empty() && isDigit(line.front());
}

// Whether a line holds nothing but two or more numbers, as a move written with the wrong
// separator would ("10 10 0", "10;10"). Such a line is refused rather than taken for a name.
bool looksLikeMisspeltMove(std::string_view line) {
    int numbers = 0;
    bool inNumber = false;
    for (const char c : line) {
        if (isDigit(c)) {
            numbers += inNumber ? 0 : 1;
            inNumber = true;
            continue;
        }
        if (c != ' ' && c != '\t' && c != ';' && c != '-' && c != '+') {
            return false;
        }
        inNumber = false;
    }
    return numbers >= 2;
}

PsqReadResult refused(std::int32_t line, std::string what) {
    return {std::nullopt, {line, std::move(what)}};
}

std::string cellText(PsqCell cell) {
    return std::to_string(cell.column) + "," + std::to_string(cell.row);
}

// The cell a move line names: column,row or column,row,time in whole numbers.
std::optional<PsqCell> moveLineCell(std::string_view line, bool moveLine) {
    const std::vector<std::string_view> parts = fields(line, ',');
    if (!moveLine || (parts.size() != 2 && parts.size() != 3)) {
        return std::nullopt;
    }
    const std::optional<std::int32_t> column = integerField(parts[0]);
    const std::optional<std::int32_t> row = integerField(parts[1]);
    if (!column || !row || (parts.size() == 3 && !integerField(parts[2]))) {
        return std::nullopt;
    }
    return PsqCell{*column, *row};
}

// The record's moves played one by one on a board of our own, so that a move on a taken cell,
// outside the record's board or after the win is refused with the line it came from.
class RecordReplay {
public:
    explicit RecordReplay(const PsqBoard& board)
        : m_takenOn(static_cast<std::size_t>(board.width) * board.height, 0) {
        game.board = board;
    }

    // Plays the move of line `lineNumber`, or tells why it cannot be played.
    std::optional<std::string> play(PsqCell cell, std::int32_t lineNumber) {
        if (!game.board.contains(cell)) {
            return fillText(
                shownText(SHOWN_TEXT("Tessarine", "the move %1 lies outside the %2x%3 board")),
                {cellText(cell), std::to_string(game.board.width),
                 std::to_string(game.board.height)});
        }
        if (m_wonOn != 0) {
            return fillText(
                shownText(SHOWN_TEXT("Tessarine", "a move after the game was won on line %1")),
                {std::to_string(m_wonOn)});
        }
        std::int32_t& taken = m_takenOn[static_cast<std::size_t>(cell.row - 1) * game.board.width +
                                        static_cast<std::size_t>(cell.column - 1)];
        if (taken != 0) {
            return fillText(
                shownText(SHOWN_TEXT("Tessarine", "the cell %1 was already played on line %2")),
                {cellText(cell), std::to_string(taken)});
        }
        if (static_cast<std::int32_t>(game.moves.size()) == kMaxRecordMoves) {
            return fillText(shownText(SHOWN_TEXT("Tessarine", "more than %1 moves")),
                            {std::to_string(kMaxRecordMoves)});
        }
        taken = lineNumber;

        const board::Move move = game.board.toGame(cell);
        const board::Side side = board::sideAtPly(static_cast<std::int32_t>(game.moves.size()));
        m_playing.setCell(move.x, move.y, board::markOf(side));
        game.moves.push_back(move);
        if (board::checkVictory(m_playing, side, move, m_victory)) {
            m_wonOn = lineNumber;
            game.winner = side;
        }
        return std::nullopt;
    }

    PsqGame game;

private:
    board::Board m_playing;
    board::VictoryRecord m_victory;
    // The line on which each cell of the record's board was taken, 0 while it is empty.
    std::vector<std::int32_t> m_takenOn;
    std::int32_t m_wonOn = 0;
};

}  // namespace

std::string PsqProblem::text() const {
    return line > 0 ? fillText(shownText(SHOWN_TEXT("Tessarine", "line %1: %2")),
                               {std::to_string(line), what})
                    : what;
}

PsqReadResult readPsq(std::string_view text) {
    if (text.size() > kMaxRecordBytes) {
        return refused(0, fillText(shownText(SHOWN_TEXT("Tessarine",
                                                        "the file is larger than %1 MiB, far more "
                                                        "than any game record")),
                                   {std::to_string(kMaxRecordBytes >> 20)}));
    }
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }

    std::optional<RecordReplay> replay;
    std::int32_t lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        ++lineNumber;

        if (lineNumber == 1) {
            std::string why;
            const std::optional<PsqBoard> board = header(line, why);
            if (!board) {
                return refused(1, why);
            }
            replay.emplace(*board);
            continue;
        }
        line = trimmed(line);
        if (line.empty()) {
            continue;
        }
        const bool moveLine = looksLikeMove(line);
        if (!moveLine && !looksLikeMisspeltMove(line)) {
            break;  // the closing lines
        }
        const std::optional<PsqCell> cell = moveLineCell(line, moveLine);
        if (!cell) {
            return refused(lineNumber,
                           fillText(shownText(SHOWN_TEXT("Tessarine",
                                                         "\"%1\" is not a move: a move is "
                                                         "column,row,time in whole numbers")),
                                    {std::string(line)}));
        }
        if (std::optional<std::string> why = replay->play(*cell, lineNumber)) {
            return refused(lineNumber, std::move(*why));
        }
    }
    if (lineNumber == 0) {
        return refused(1, shownText(SHOWN_TEXT("Tessarine", "the file is empty")));
    }
    return {std::move(replay->game), {}};
}

}  // namespace tessarine::records
