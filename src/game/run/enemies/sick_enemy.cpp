/*
 * Runs an enemy on a repeating two-state beat and rewards a hit by the state it lands in. OnEnable
 * starts a chain of delayed calls: AwaitSneeze leads to ActivateAttack, that to DeactivateAttack,
 * and that back to AwaitSneeze. The chain shares currentState with Coins and Die, which reward the
 * player only in Idle. Restart breaks the chain.
 */
#include "game/run/enemies/sick_enemy.h"

#include "engine/animation/rig.h"
#include "engine/prelude.h"
#include "game/data/data_manager.h"
#include "game/run/game.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/screens/effects/vfx_manager.h"

namespace hk {
namespace {

constexpr float kEarliestSneeze = 0.5F;
constexpr Vec3 kSneezeOffset{0.85F, -0.35F, 0};

} // namespace

HK_COMPONENT(SickEnemy);

void SickEnemy::Describe(Fields& fields)
{
    CommonEnemy::Describe(fields);
    HK_FIELDS(fields, sneezeTime, activeCooldown, body, _SplatterColor);
    HK_ACTIONS(fields, Sneeze);
}

float SickEnemy::Height() const
{
    return Tuning().sickAirEnemyHeight;
}

int SickEnemy::Coins() const
{
    return currentState == SickEnemyState::Attack ? 0 : ToInt(Tuning().sickAirEnemyRewardCoins);
}

float SickEnemy::Velocity() const
{
    return Tuning().SickAirEnemyPenaltySpeed();
}

void SickEnemy::OnEnable()
{
    CommonEnemy::OnEnable();
    // The first wait is random, from 0.5 to sneezeTime seconds, so enemies enabled together need
    // not sneeze in step.
    AwaitSneeze(Rng().Float(kEarliestSneeze, sneezeTime));
    ValidateEncounter();
}

void SickEnemy::ValidateEncounter()
{
    WarnUntilMet(ProfileNames::encounters::sick);
}

void SickEnemy::SetFirstEncounter()
{
    RecordMeeting(ProfileNames::encounters::sick);
}

void SickEnemy::AwaitSneeze(float seconds)
{
    TrackEntry& idle = myAnimator->Play("Enemy_Sick_Idle");
    // Starts the clip late enough for its end to meet the sneeze: a 3-second clip and a 2-second
    // wait start it at 1. A clip shorter than the wait starts at 0.
    idle.time = std::max(idle.clip->length - seconds, 0.0F);
    CallLater("ActivateAttack", seconds, [this] { ActivateAttack(); });
}

void SickEnemy::ActivateAttack()
{
    myAnimator->Play("Enemy_Sick_Sneeze");
    currentState = SickEnemyState::Attack;
    CallLater("DeactivateAttack", activeCooldown, [this] { DeactivateAttack(); });
}

void SickEnemy::DeactivateAttack()
{
    currentState = SickEnemyState::Idle;
    AwaitSneeze(sneezeTime);
}

void SickEnemy::Sneeze()
{
    Vfx().Monster_Sick_Sneeze.Instantiate(GetNode().Position() + kSneezeOffset, &GetNode());
}

void SickEnemy::DieAfterPlayerDamage(PlayerController& playerController)
{
    HurtCharacter(playerController, "Orange");
    Vfx().Monster_Sick_SpikeHit.Instantiate(GetNode().Position(), &GetNode());
    SetFirstEncounter();
    canAttack = false;
}

void SickEnemy::Die(PlayerController* playerController, TypeNPCDie typeDie, bool deactivateEnemy)
{
    ShowSplatter(Vfx().Monster_Basic_Splatter, _SplatterColor);
    // A clean hit dereferences playerController, so a ByPlayer death in Idle must come with one.
    const bool isCleanHit = typeDie == TypeNPCDie::ByPlayer && currentState == SickEnemyState::Idle;
    if (isCleanHit) {
        GiveDropletTrail(*playerController, _SplatterColor);
        CountKill(Level().yellowEnemiesHitCounter, &GameControl::GA_UA_Hit_Yellow);
    }
    PlayKillSound("Orange", playerController, isCleanHit ? typeDie : TypeNPCDie::None);
    CommonEnemy::Die(playerController, typeDie, deactivateEnemy);
}

void SickEnemy::Restart()
{
    CommonEnemy::Restart();
    // A call left pending would otherwise change the state later, or start a second beat beside
    // the one from OnEnable.
    CancelAllCalls();
    currentState = SickEnemyState::Idle;
    canAttack = true;
}

} // namespace hk
