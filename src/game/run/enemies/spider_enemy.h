#pragma once

#include "engine/content/template.h"
#include "game/run/enemies/base_enemy.h"

namespace hk {

class Drawable;
class LineRenderer;
class SpiderDron;
class SpiderMinigameState;

/// Starts the spider minigame. It comes in hanging from a drone; once the hero has taken it, it rides unseen in his
/// hand and is the source of the web that he shoots at the next drones. It is not pooled.
class SpiderEnemy : public BaseEnemy {
public:
    /// Degrees a second.
    float speedSwing = 3.5F;
    /// How far above the drones each swing throws the hero, and the speed that it adds. The last gives no less.
    float phaseBounce = 5;
    float phaseSpeed = 5;
    /// The last throw, with every pickup collected.
    float finalBounce = 10;
    float finalSpeed = 20;
    /// Where the first drone was made, and where the later ones come from.
    Vec3 initialDronPosition{};
    Ref<SpiderDron> currentDron;

    void HideEnemy();
    void StartSwing(SpiderMinigameState& player_minigameState, float speed);
    /// Does nothing while a shot is under way or the drone is still flying in.
    void LaunchSpiderWeb(SpiderMinigameState& player_minigameState);
    /// Lets go of the drone, which falls.
    void RetractSpiderWeb();
    void CreateDron(Vec3 position, Node* parent);
    void ThrowEnemy();
    bool IsCurrentDronActive() const { return static_cast<bool>(currentDron); }
    void ResetValues();
    static void SetFirstEncounter();

    void Die(PlayerController* playerController, TypeNPCDie typeDie, bool deactivateEnemy) override;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnAfterFrame() override;
    void OnDestroy() override;

protected:
    void Initialization() override;

private:
    void CreateSpiderElements();
    void ValidateEncounter();
    void MoveWebEnd();
    void TargetReached();

    /// A line whose first child is its end.
    Template spiderWeb;
    Template dron;
    /// The share of the remaining way that the web's end covers in a second.
    float speedSpiderWeb = 0;
    Ref<Drawable> body;
    Template enemy_fake;
    Color _SplatterColor = kWhite;

    Ref<LineRenderer> lineRendererSpiderWeb;
    Ref<Node> endSpiderWeb;
    /// What the web's end travels to: a drone, or the spider itself.
    Ref<Node> target;
    Ref<SpiderMinigameState> player_spiderMinigameState;
    bool isLaunchingSpiderWeb = false;
    bool drawSpiderWeb = false;
    /// The web still holds on to the drone that carried the spider in.
    bool firstDron = true;
};

} // namespace hk
