#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/run/type_npc_die.h"

#include <string>

namespace hk {

class MovingObject;
class PlayerController;
class Rig;
class Template;

/// Anything in the world that the hero can hit. It tells him what the hit pays, scrolls with the level, and has the
/// death that all kinds share. A copy that goes back to its pool comes out of it alive.
class BaseEnemy : public Component {
public:
    /// Of several enemies touched at once, the highest rank is the one that was hit.
    int rank = 0;

    /// The hero's bounce after a hit, or the height to which a ride carries him.
    virtual float Height() const { return 0; }
    virtual int Coins() const { return 0; }
    /// The change of the level's speed.
    virtual float Velocity() const { return 0; }

    /// `playerController` is the killer; only a death on a portal may come without one.
    virtual void Die(PlayerController* playerController, TypeNPCDie typeDie, bool deactivateEnemy);
    bool IsDie() const { return isDie; }

    MovingObject& GetMovingObject() const;
    void StopMovement();
    void ContinueMovement();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

protected:
    virtual void Initialization();
    /// At game over the living leave to the right and the dead stand still.
    virtual void Movement();
    virtual void Restart();
    /// The kind's bookkeeping for a kill.
    virtual void GeneralDie() {}
    virtual void InstantiatePortalHitParticle();

    /// Kills the ordinary enemies around this one, and pays the hero for those that do no harm.
    void Explosion(bool isBombEnemy, PlayerController* playerController);
    /// Only a picture: the hero's contact code pays the coins.
    void InstantiateCoinParticle(PlayerController* playerController);
    /// `position` is an offset from the enemy. The sign rides on `parent`, by default the enemy.
    void InstantiateInterestParticle(Vec3 position, Node* parent = nullptr);
    void InstantiateWarningParticle(Vec3 position, Node* parent = nullptr);
    void DestroySignParticle();

    /// Shows the death effect where the enemy is, and keeps it as `dieParticleInstantiated`.
    Node& ShowDeathEffect(const Template& effect, Vec3 offset = {});
    void ShowSplatter(const Template& effect, Color color, Vec3 offset = {});
    /// Lets the death effect scroll on with the portal that the enemy crashed into, and shows the crash.
    void CrashOnPortal();
    /// Hands the killer a trail.
    void GiveTrail(PlayerController& killer, const Template& trail);
    void GiveDropletTrail(PlayerController& killer, Color color);
    /// The hero cheers a direct hit of his own, outside the minigames.
    void PlayKillSound(const std::string& word, const PlayerController* killer, TypeNPCDie typeDie);

    /// Whether that death is the doing of a character, by a hit, a smash or a blast.
    static bool IsKill(TypeNPCDie typeDie);
    /// The player himself, and in no minigame.
    static bool IsHeroInFreeFlight(const PlayerController& character);

    Ref<MovingObject> myMovingObject;
    Ref<Collider> myCollider2D;
    /// The first rig on or under the node, if there is one.
    Ref<Rig> myAnimator;
    Ref<Node> dieParticleInstantiated;
    Ref<Node> signParticle;
    Vec3 initialScale{1};
    bool isDie = false;

private:
    void ShowSign(const Template& sign, Vec3 offset, Node* parent);
};

} // namespace hk
