/*
 * Keeps a queue of timed presses and releases and carries out at most one a frame, the earliest
 * first.
 */
#include "drive/player/finger.h"

namespace hk {
namespace {

constexpr float kJitter = 0.025F;
constexpr float kTapSeconds = 0.04F;
constexpr float kDrumPause = 0.09F;
/// Clear of every control of a run.
constexpr Vec2 kOpenSky{0.5F, 0.4F};

} // namespace

void Finger::Tap()
{
    Hold(kTapSeconds);
}

void Finger::Hold(float seconds)
{
    Plan(kReaction, seconds);
}

void Finger::Drum()
{
    Plan(kDrumPause, kTapSeconds);
}

void Finger::LetGo()
{
    // A single move left means that the finger is down and only its release is waiting. It is only
    // ever brought forward: with a release due at 11.0, a call at 10.3 moves it to about 10.45,
    // and repeated calls do not push it back.
    if (moves.size() == 1 && moves.front().time > game.Elapsed() + kReaction + kJitter) {
        moves.front().time = game.Elapsed() + kReaction + game.Dice().Float(-kJitter, kJitter);
    }
}

void Finger::Plan(float delay, float seconds)
{
    if (!IsBusy()) {
        const double start = game.Elapsed() + delay + game.Dice().Float(-kJitter, kJitter);
        // The jitter shifts both ends alike, so the length of the hold stays exact.
        moves = {{start, true}, {start + seconds, false}};
    }
}

void Finger::Step()
{
    // A release that is already overdue still waits for the next frame, so even the shortest tap
    // is seen by the game.
    if (moves.empty() || moves.front().time > game.Elapsed()) {
        game.Step();
        return;
    }
    const Move move = moves.front();
    moves.pop_front();
    move.down ? game.Down(kOpenSky) : game.Up();
}

void Finger::Lift()
{
    moves.clear();
    if (game.IsDown()) {
        game.Up();
    }
}

} // namespace hk
