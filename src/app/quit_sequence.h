#pragma once

#include <functional>

namespace tessarine::app {

// The order in which the program ends: a running tournament is stopped and its record stored
// (which may show its hi-scores), a network peer is told goodbye, and the windows close once the
// hi-scores have been closed and the goodbye has had time to leave. The settings are written
// after the windows have gone.
class QuitSequence {
public:
    // The program's parts the sequence steps through.
    class Steps {
    public:
        virtual ~Steps() = default;

        // Stops a running tournament and stores its record; its hi-scores may show.
        virtual void stopTournament() = 0;
        virtual bool peerConnected() = 0;
        virtual void sayGoodbye() = 0;
        // Runs `then` once a goodbye has had time to leave.
        virtual void afterGoodbye(std::function<void()> then) = 0;
        virtual bool hiScoresOpen() const = 0;
        virtual void closeWindows() = 0;
    };

    explicit QuitSequence(Steps& steps) : m_steps(steps) {}

    // The Quit command, after its question: the whole sequence, once.
    void quit();
    // Ends without asking or showing anything, as a logout or a signal wants it: the tournament
    // is stored without its hi-scores, the peer is told, and `ended` is called once the goodbye
    // has had time to leave (at once without a peer). A second call calls `ended` at once.
    void endWithoutQuestions(std::function<void()> ended);
    // The hi-score dialog has closed; returns true when the windows were closed for the quit.
    bool hiScoresClosed();
    // The windows are going: a running tournament is stopped and stored, without its hi-scores.
    void windowsGoing();

    bool quitting() const { return m_quitting; }
    // Whether hi-scores may still be shown: not while the program ends without questions.
    bool showsHiScores() const { return !m_closing; }

private:
    void closeUnlessHiScores();

    Steps& m_steps;
    bool m_quitting = false;
    bool m_closing = false;
    bool m_ending = false;
};

}  // namespace tessarine::app
