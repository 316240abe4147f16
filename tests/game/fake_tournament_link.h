#pragma once

#include "game/tournament_link.h"

namespace tessarine::game::testing {

// A tournament that runs until the session stops it, counting what the session reports.
class FakeTournamentLink : public TournamentLink {
public:
    bool runs = true;
    int stops = 0;
    int tallies = 0;

    bool tournamentRuns() const override { return runs; }
    void stopTournament() override {
        ++stops;
        runs = false;
    }
    void tallyTournamentGame() override { ++tallies; }
};

}  // namespace tessarine::game::testing
