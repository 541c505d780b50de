#pragma once

#include "engine/content/template.h"
#include "game/run/scrolling/moving_object.h"

#include <vector>

namespace hk {

class SpiderEnemy;
class SpiderMinigameState;

/// A drone of the spider minigame. The first carries the spider in; each later one flies in ahead of the hero and lays
/// a half circle of pickups under itself. It swings whoever hangs from it, and falls once he lets go.
class SpiderDron : public MovingObject {
public:
    bool rewardsCreated = false;
    bool isUsedToTransportSpiderEnemy = false;
    int amountItemsReward = 12;
    bool isSwinging = false;

    void InitialSpiderSwing(SpiderEnemy& spider);
    void StopInitialSpiderSwing();
    /// Hangs the hero from the drone, by as much web as there is between them now.
    void StartSwing(SpiderMinigameState& state, float swingSpeed);
    void Fall();
    bool IsFalling() const { return isFalling; }
    void HideCoins();
    void CreateRewards();
    /// Lays out a lower half circle from left to right. Its last item is the joystick or, on the last drone, the prize.
    void InstantiateInCircle(const Template& obj, Vec3 size, Vec3 location, int numberItems);
    /// Angle 0 is left of the centre, and 90 below it.
    static Vec3 OrbitPosition(Vec3 centerPoint, float radius, float angle);

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;
    void OnContact(Collider& other) override;
    void OnDestroy() override;

private:
    void Swing();
    Node* InstantiateLastItem(Vec3 place) const;

    /// Turns, with whoever hangs from it.
    Ref<Node> swingAnchor;
    Template dronControl;

    Ref<SpiderMinigameState> player_spiderMinigameState;
    /// Until the hero takes it.
    Ref<SpiderEnemy> spiderEnemy;
    float speedSwing = 0;
    /// The hero has been below the drone, so rising in front of it ends the swing.
    bool canEvaluateSwingCompleted = false;
    bool useBaseClassMovement = false;
    std::vector<Ref<Node>> coinsCollection;
    /// The height of the half circle's centre.
    float distanceCoins_Y = -3;
    float radiusCircleCoins = 3;
    /// Which drone this is; the spider's own is the first.
    int phaseCounter = 0;
    bool isFalling = false;
};

} // namespace hk
