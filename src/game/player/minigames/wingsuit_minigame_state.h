#pragma once

#include "engine/content/template.h"
#include "game/player/minigames/minigame_state.h"

#include <vector>

namespace hk {

class RingBeheavior;
class WingsuitPack;

/// The wingsuit: the hero falls upwards, each tap pushes him down, and he must thread five rings, along trails of
/// coins. A missed ring, a rim or the ceiling ends the flight early.
class WingsuitMinigameState : public MinigameState {
public:
    WingsuitMinigameState() : MinigameState(Kind::Wingsuit) {}

    /// Where the next ring will appear.
    Vec2 spawnRingPos{};
    float ringsDistance = 15;
    float fallForce = 10;
    /// Until he is through a ring, taps below this height do nothing.
    float minTapHeightEnable = 4;

    /// Sends in the next ring, with the coins that lead to the one after.
    void ActivateRing();
    /// The last ring has gone by.
    void CalculateRewardForce();
    /// Ends the flight early. Does nothing once any ending has begun.
    void EndGame(bool enablePhysics);
    void AddCollectedItems(int amount) { collectedItems += amount; }
    void PlayerControl();

    void Describe(Fields& fields) override;
    void OnStartState() override;
    void OnRunningState() override;
    void OnFinishState(PlayerStateFinishType finishType) override;
    void OnPhysicsStep() override;
    void OnContact(Collider& other) override;

private:
    void CreateRings();
    void DrawNextRingPosition();
    void CreateCoinPath(Vec2 start, Vec2 end, RingBeheavior& parent, int count) const;
    float CoinSpacing() const;
    void DisableRings();
    Routine FinishGameCoolDown();
    /// Shows the coins `paid` already by the end that called it, with any that it pays itself.
    void TakeSuitOff(bool enablePhysics, int paid);
    /// Pays the coins collected by their share, once, and returns them; before anything that the end shows, which may
    /// fail to load.
    int PayForCoins();

    /// The speed, and the gravity scale during the last burst, for all five rings.
    float rewardForce = 20;
    float finalElevationReward = -0.5F;
    Template ringPrefab;
    Template coinPrefab;
    /// The coins before the first ring, and between two rings.
    int coinsPath_Initial = 10;
    int coinsPath = 5;
    float limitHeight = 15;
    /// The band of the rings. A fast flight lowers its top for the rest of the run.
    float maxHeight = 5;
    float minHeight = 0;
    float startRingPos = 20;
    float minVel = kSpeedFloor;
    /// The gravity scale before and after the first ring.
    float initialGravity = -1;
    float finalGravity = -2;

    std::vector<Ref<RingBeheavior>> rings;
    Vec3 initScale{1};
    Ref<WingsuitPack> wingsuitPack;
    int collectedItems = 0;
    int amountFullCollectedItems = 0;
    /// The rings sent in, and those flown through.
    int currentRing = 0;
    int ringGoal = 0;
    bool endMiniGame = true;
};

} // namespace hk
