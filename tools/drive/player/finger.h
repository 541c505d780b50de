#pragma once

#include "drive/rehearsal.h"

#include <deque>

namespace hk {

/// A human finger: it lands about 150 ms after the decision, never quite on time, and does one thing at once.
class Finger {
public:
    static constexpr float kReaction = 0.15F;

    explicit Finger(Rehearsal& game) : game(game) {}

    /// These do nothing while the finger is busy.
    void Tap();
    void Hold(float seconds);
    /// Cuts a hold short.
    void LetGo();
    bool IsBusy() const { return !moves.empty(); }
    /// Taps as fast as a person can drum, without waiting to see each result. Call it every frame.
    void Drum();

    /// Runs one frame of the game, with the move that is due in it.
    void Step();
    /// Forgets what was planned, and comes off the screen.
    void Lift();

private:
    struct Move {
        double time;
        bool down;
    };

    void Plan(float delay, float seconds);

    Rehearsal& game;
    std::deque<Move> moves;
};

} // namespace hk
