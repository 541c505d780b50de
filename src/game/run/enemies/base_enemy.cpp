/*
 * Carries the state that enemies share from spawn through death to reuse. `Initialization` caches
 * the components, `Die` sets the dead flag and turns the collider off, and `Restart` undoes both
 * whenever the node is disabled. Derived kinds show their own death effect first and then pass on
 * to the shared `Die`, which handles the portal crash or the coin. The remaining helpers supply
 * blasts, signs, trails and sounds for those overrides.
 */
#include "game/run/enemies/base_enemy.h"

#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "game/player/collider_name_comparer.h"
#include "game/player/player_controller.h"
#include "game/run/collectables/coin.h"
#include "game/run/enemies/common_enemy.h"
#include "game/run/game.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/run/portals/world_portal.h"
#include "game/run/scrolling/moving_object.h"
#include "game/run/scrolling/particle_movement.h"
#include "game/run/tags.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/screens/effects/vfx_modifiers.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {
namespace {

constexpr float kBlastRadius = 2.5F;

} // namespace

void BaseEnemy::Describe(Fields& fields)
{
    HK_FIELDS(fields, rank);
}

void BaseEnemy::OnCreate()
{
    Initialization();
}

void BaseEnemy::OnEnable()
{
    // Catches a copy that is still marked dead when it is switched on.
    if (isDie) {
        Restart();
    }
}

void BaseEnemy::OnFrame()
{
    Movement();
}

void BaseEnemy::OnDisable()
{
    Restart();
}

void BaseEnemy::Initialization()
{
    const Node& node = GetNode();
    myMovingObject = node.Get<MovingObject>();
    myCollider2D = node.Get<Collider>();
    myAnimator = node.FindInChildren<Rig>();
    initialScale = node.LocalScale();
    myMovingObject->ClampToLevelSpeedRange();
}

void BaseEnemy::Movement()
{
    if (!isDie) {
        myMovingObject->LeaveAtGameOver();
    } else if (Game().Status() == GameControl::GameStatus::GameOver) {
        StopMovement();
    }
}

MovingObject& BaseEnemy::GetMovingObject() const
{
    return *myMovingObject;
}

void BaseEnemy::StopMovement()
{
    myMovingObject->SetEnabled(false);
}

void BaseEnemy::ContinueMovement()
{
    myMovingObject->SetEnabled(true);
}

void BaseEnemy::Restart()
{
    isDie = false;
    ContinueMovement();
    myCollider2D->SetEnabled(true);
    GetNode().SetLocalScale(initialScale);
    // A sign may ride on another node, so it would not disappear along with the enemy.
    DestroySignParticle();
}

void BaseEnemy::Die(PlayerController* playerController, TypeNPCDie typeDie, bool deactivateEnemy)
{
    isDie = true;
    // With the collider off, a dead enemy that stays visible takes no further hits.
    myCollider2D->SetEnabled(false);
    if (typeDie == TypeNPCDie::OnPortal) {
        CrashOnPortal();
    } else if (IsKill(typeDie)) {
        InstantiateCoinParticle(playerController);
    }
    // Deactivation comes last, because `OnDisable` runs `Restart`, which clears `isDie` and turns
    // the collider on again.
    if (deactivateEnemy) {
        GetNode().SetActive(false);
    }
}

void BaseEnemy::Explosion(bool isBombEnemy, PlayerController* playerController)
{
    if (Level().isChallengeModeEnable) {
        return;
    }
    // The blast types count as kills but differ from `ByPlayer`, so a bomb caught in a blast does
    // not set off another.
    const TypeNPCDie typeDie = isBombEnemy ? TypeNPCDie::ByEnemy_Bomb_Explosion : TypeNPCDie::ByEnemy_Rainbow_Explosion;
    for (const Collider* collider :
         ColliderNameComparer::Distinct(Physics::OverlapCircle(GetNode().Position(), kBlastRadius, layers::kEnemy))) {
        auto* enemy = collider->GetNode().TryGet<CommonEnemy>();
        // Only a `CommonEnemy` is affected, and the name test keeps this enemy out of its own
        // blast.
        if (enemy == nullptr || enemy->GetNode().name == GetNode().name) {
            continue;
        }
        // A negative `Velocity` marks an enemy that slows the level: at -1 it still dies below,
        // but pays nothing.
        if (enemy->Velocity() >= 0) {
            Hero().ExecuteEnemyAbility(0, enemy->Coins(), enemy->Velocity());
        }
        enemy->Die(playerController, typeDie, /*deactivateEnemy=*/true);
    }
}

void BaseEnemy::InstantiateCoinParticle(PlayerController* playerController)
{
    if (Coins() <= 0) {
        return;
    }
    Node& coin = Vfx().Coin_Gold.Instantiate(GetNode().Position());
    // The target is set right after creation, before the coin's `OnStart` would choose the main
    // character instead.
    if (playerController != nullptr && playerController->isBot) {
        coin.Get<Coin>().characterToFollow = playerController;
    }
}

void BaseEnemy::CrashOnPortal()
{
    // Relies on the death effect having been shown before `Die` got here. Without one, or if it
    // has no `ParticleMovement`, only the crash is shown.
    if (auto* drift = dieParticleInstantiated ? dieParticleInstantiated->TryGet<ParticleMovement>() : nullptr) {
        drift->MoveParticleWithPortalSpeed();
    }
    InstantiatePortalHitParticle();
}

void BaseEnemy::InstantiatePortalHitParticle()
{
    // As a child of the portal, the effect travels along with it.
    Vfx().Monster_CrashOnPortal.Instantiate(GetNode().Position()).SetParent(&Level().worldPortal->GetNode());
}

void BaseEnemy::InstantiateInterestParticle(Vec3 position, Node* parent)
{
    ShowSign(Vfx().Special_Interest, position, parent);
}

void BaseEnemy::InstantiateWarningParticle(Vec3 position, Node* parent)
{
    ShowSign(Vfx().Special_Warning, position, parent);
}

void BaseEnemy::ShowSign(const Template& sign, Vec3 offset, Node* parent)
{
    signParticle = sign.Instantiate(GetNode().Position() + offset, parent != nullptr ? parent : &GetNode());
}

void BaseEnemy::DestroySignParticle()
{
    if (signParticle) {
        signParticle->Destroy();
    }
}

Node& BaseEnemy::ShowDeathEffect(const Template& effect, Vec3 offset)
{
    dieParticleInstantiated = effect.Instantiate(GetNode().Position() + offset);
    return *dieParticleInstantiated;
}

void BaseEnemy::ShowSplatter(const Template& effect, Color color, Vec3 offset)
{
    // The effect must carry a `VFXBaseModuleModifier`, which takes the colour.
    ShowDeathEffect(effect, offset).Get<VFXBaseModuleModifier>().SetStartColor(color);
}

void BaseEnemy::GiveTrail(PlayerController& killer, const Template& trail)
{
    killer.SetTrailMonsterParticle(trail.Instantiate(GetNode().Position()));
}

void BaseEnemy::GiveDropletTrail(PlayerController& killer, Color color)
{
    Node& trail = Vfx().Player_Trails_Droplets.Instantiate(GetNode().Position());
    trail.Get<VFXBaseModuleModifier>().SetStartColor(color);
    killer.SetTrailMonsterParticle(trail);
}

void BaseEnemy::PlayKillSound(const std::string& word, const PlayerController* killer, TypeNPCDie typeDie)
{
    // The order of the test matters: `killer` is dereferenced only for `ByPlayer`, so a portal
    // death may pass null.
    Sfx().PlaySoundKillEnemy(GetNode(), word, typeDie == TypeNPCDie::ByPlayer && IsHeroInFreeFlight(*killer));
}

bool BaseEnemy::IsKill(TypeNPCDie typeDie)
{
    // Depends on the order of the enum: each value from `ByPlayer` to `ByEnemy_Rainbow_Explosion`
    // counts as a kill, including one inserted between them.
    return typeDie >= TypeNPCDie::ByPlayer && typeDie <= TypeNPCDie::ByEnemy_Rainbow_Explosion;
}

bool BaseEnemy::IsHeroInFreeFlight(const PlayerController& character)
{
    return !character.isBot && !character.isRunningMinigame;
}

} // namespace hk
