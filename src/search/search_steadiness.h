#pragma once

namespace tessarine::search {

// How settled the iterative deepening is, from one iteration to the next, as a stretch of the
// time it aims to spend: a best move that keeps changing or a score that falls means the
// position holds something the shallower searches missed, and deserves more time; a best move
// that has stood for several iterations deserves less.
class SearchSteadiness {
public:
    // After an iteration other than the first: whether its best move differs from the one
    // before, and how far its score fell below the one before (negative: it rose).
    void note(bool bestChanged, int scoreFall);
    // The aim's stretch in percent.
    int stretch() const;

private:
    int m_unsettled = 0;  // recent changes of the best move, each halved at every iteration
    int m_fall = 0;
    int m_sameBest = 0;  // iterations in a row with the same best move
};

}  // namespace tessarine::search
