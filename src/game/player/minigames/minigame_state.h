#pragma once

#include "game/player/states/base_player_state.h"

#include <limits>

namespace hk {

/// What the five minigames share: the way in, the taps, the statistics, the rewards and the way out.
///
/// They unlock one another in the order of `Kind`. A state lives as long as the hero, so its fields last from one play
/// to the next.
class MinigameState : public BasePlayerState {
public:
    enum class Kind : std::uint8_t { Wingsuit, Spider, Jetpack, Spaceship, Plane };

    /// Draws the play's prize.
    void OnStartState() override;
    /// For a game that ends at once: the prize of a won jetpack, spaceship or plane that has not been dropped yet is
    /// counted for him, without the coin that would have flown to him.
    void HandOverWonPrize();

protected:
    /// The least level speed at which the flying minigames are played.
    static constexpr float kSpeedFloor = 25;

    explicit MinigameState(Kind kind) : kind(kind) {}

    const MinigameData& Rewards() const;

    /// Opens the minigame's card unless it has been seen, and tells whether it did.
    bool ShowCard() const;
    /// The card the first time, and a moment of slow motion from then on.
    void Introduce() const;
    static void SlowDownForAMoment();
    static void RaiseSpeedTo(float floor);
    /// The statistics, achievement, analytics and unlock of a start.
    void CountStart() const;
    /// The same for a win. The jetpack, the spaceship and the plane are paid their soft coins here.
    void CountWin();

    /// The finger came down in this frame, and not on a widget.
    bool IsTapped() const;
    /// Replaces the hero's velocity by an upward impulse, which is stronger right after the last one.
    void Push(float force);

    /// The part of the pickups collected, rounded down to a whole percent; 0 when there were none.
    static float Share(int collected, int total);
    /// Drops the prize, if there is one left, at that offset from the hero, whom it follows.
    void DropPrize(Vec3 offset);
    /// Adds `boost` to the level's speed, then takes `speedDrain` off it a second for `boost / drain` seconds.
    static Routine SpeedBurst(float boost, float drain, float speedDrain);
    /// Gives gravity back, with a bounce as from the ground.
    void BounceOffGround();
    /// Eases the camera back to its usual size and offset.
    static void RestoreCamera();
    /// Hands the hero back to the normal state, falling, and disables this one.
    void ReturnToNormalState();

private:
    Kind kind;
    float lastTapTime = -std::numeric_limits<float>::infinity();
};

} // namespace hk
