#pragma once

namespace tessarine::game {

// The tournament accounting as the game sees it. The tournament module implements it; while
// none is attached to the session, no tournament runs.
class TournamentLink {
public:
    virtual ~TournamentLink() = default;

    virtual bool tournamentRuns() const = 0;
    // Ends the running tournament; the game in progress goes on as a training game.
    virtual void stopTournament() = 0;
    // Counts the game that has just been won. Called only while a tournament runs.
    virtual void tallyTournamentGame() = 0;
};

}  // namespace tessarine::game
