#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <vector>

namespace hk {

class Canvas;
class Rig;
class SpriteMask;
struct TrackEntry;

/// The villain who carries Tobbin off. One copy taunts the hero at every portal and flees into it; another meets him
/// after the last, for a duel that the hero's speed decides. Even hits wear him down from run to run.
class BossController : public Component {
public:
    enum class BossState { Idle, Laugh, Run, Hit_player, Defeat };
    enum class AnimationState { Idle, Laugh, Laugh_Idle, Run, Punch, Punch_Laugh, Punch_Lose, Punch_Win };

    /// Below the first speed the hero loses, above the second he wins, and from one to the other both are hit.
    float BossResistanceMin = 444;
    float BossResistanceMax = 452;

    void SetBossState(BossState state);
    /// Null for a value that is no animation.
    TrackEntry* SetAnimationState(AnimationState animationState, bool queuesAnimation = false);

    /// Hides whatever of him has flown past that mask's edge.
    void VanishBehind(SpriteMask& mask);

    /// Comes at the hero after that many seconds, until `Stop`.
    void Move(float delay);
    void MoveCoolDown();
    void Stop();
    /// Takes an even hit, and returns how many more he can take.
    int Damage();
    void Defetead();
    void DropTobbin();

    /// The point of the canvas that is seen `yOffset` above a point of the world, as far above it on the screen
    /// beside the world at every shape as on a 16:9 one.
    Vec3 worldToUISpace(const Canvas& parentCanvas, Vec3 worldPos) const;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;
    void OnContact(Collider& other) override;

private:
    void HideInPortal();

    Ref<Rig> skeletonAnimation;
    /// Effects that end when he is beaten.
    std::vector<Ref<Node>> particles;
    int health = 5;
    Ref<Node> tobbinStatic;

    /// The copy at the portal, and not that of the duel.
    bool isInsidePortal = false;
    Ref<Node> portal;
    Vec2 initPosition{};
    /// He has begun to flee.
    bool active = false;
    /// The light that he has reached in his flight.
    Ref<Node> portalLight;

    Ref<Node> barHealth;
    Ref<Canvas> myCanvas;
    /// In units of the canvas as it is at 16:9.
    float yOffset = 0;
};

} // namespace hk
