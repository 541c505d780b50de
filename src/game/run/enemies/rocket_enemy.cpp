/*
 * Runs the rainbow rocket from the hero's touch to its burst. HitEnemy stops it and starts the
 * ride, DieParticleWhileMovingUp hangs a firework on it and schedules the shrink, and Die sets off
 * the explosion if the top was reached. The firework is let go by whichever comes first, the end
 * of the shrink or Die. isHeightReached is only read and cleared by the code here, so whatever
 * drives the ride has to set it before Die.
 */
#include "game/run/enemies/rocket_enemy.h"

#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "game/data/data_manager.h"
#include "game/player/player_controller.h"
#include "game/run/camera_control.h"
#include "game/run/game.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/run/scrolling/particle_movement.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {
namespace {

constexpr float kZoomSize = 6;
constexpr float kZoomHoldSeconds = 2.5F;
constexpr float kZoomRate = 1;
constexpr float kShakeStrength = 5;
constexpr float kShakeSeconds = 0.15F;
constexpr float kShrinkFactor = 0.5F;
constexpr float kShrinkSeconds = 0.125F;

} // namespace

HK_COMPONENT(RocketEnemy);

void RocketEnemy::Describe(Fields& fields)
{
    CommonEnemy::Describe(fields);
    HK_FIELDS(fields, isHeightReached, verticalSpeed);
}

float RocketEnemy::Height() const
{
    return Tuning().rocketEnemy_Height;
}

int RocketEnemy::Coins() const
{
    return ToInt(Tuning().rocketEnemyRewardCoins);
}

float RocketEnemy::Velocity() const
{
    // During a party the tuned speed is cut to 0.4 of itself, so 5 becomes 2.
    return Tuning().rocketEnemy_Speed * PartyModeSpeedFactor();
}

void RocketEnemy::HitEnemy(PlayerController& playerController)
{
    Vfx().Player_Hit_RainbowMonster.Instantiate(GetNode().Position());
    if (!playerController.isBot) {
        Sfx().rainbow_hit.Post(GetNode());
    }
    myAnimator->SetTrigger("UP");
    StopMovement();
    if (Level().isChallengeModeEnable) {
        myCollider2D->SetEnabled(false);
    }
}

void RocketEnemy::DieParticleWhileMovingUp(float enemyScaleDuration)
{
    dieParticleInstantiated = firework = InstantiateExplosiveParticle();
    firework->SetParent(&GetNode());
    // Its own drift is held back while it hangs on the rocket, or it would slide away from it
    // during the climb.
    firework->Get<ParticleMovement>().SetEnabled(false);
    // The delay makes the shrink end exactly at enemyScaleDuration: for 1 s it waits 0.875 s and
    // shrinks for 0.125 s. The duration should therefore be no shorter than the shrink.
    shrinking = tween::Scale(GetNode(), GetNode().LocalScale() * kShrinkFactor, kShrinkSeconds)
                    .SetDelay(enemyScaleDuration - kShrinkSeconds)
                    .OnComplete(this, [this] {
                        GameCamera().Shake(kShakeStrength, kShakeSeconds);
                        ReleaseFirework();
                    });
}

void RocketEnemy::ReleaseFirework()
{
    // The exchange empties the member as it reads it, so a second call finds null and does
    // nothing. Both the tween and Die can call this in either order.
    if (const Ref<Node> released = std::exchange(firework, nullptr)) {
        released->SetParent(nullptr);
        // Back to full size, whatever the shrinking rocket did to its child.
        released->SetLocalScale(1);
        released->Get<ParticleMovement>().SetEnabled(true);
    }
}

Node& RocketEnemy::InstantiateExplosiveParticle()
{
    return Vfx().Monster_Special_Rainbow_FireworkExplosion.Instantiate(GetNode().Position());
}

Node& RocketEnemy::InstantiateDieParticle()
{
    return Vfx().Monster_Special_Rainbow_Explosion.Instantiate(GetNode().Position());
}

void RocketEnemy::Die(PlayerController* playerController, TypeNPCDie typeDie, bool deactivateEnemy)
{
    // Done first, so that the firework is no longer the rocket's child when the rocket goes.
    ReleaseFirework();
    // A ByPlayer death in a minigame skips the explosion, trail and zoom, and is tested by the
    // next branch instead.
    if (typeDie == TypeNPCDie::ByPlayer && !playerController->isRunningMinigame) {
        if (isHeightReached) {
            Explosion(/*isBombEnemy=*/false, playerController);
        }
        GiveTrail(*playerController, Vfx().Player_Trails_Smoke_Clouds);
        if (!playerController->isBot) {
            GameCamera().ZoomAndReset(kZoomSize, kZoomHoldSeconds, kZoomRate);
        }
    } else if (IsKill(typeDie) || typeDie == TypeNPCDie::OnPortal) {
        dieParticleInstantiated = InstantiateDieParticle();
    }
    if (IsKill(typeDie)) {
        // Tells GeneralDie which blast to report, so it is set before that call.
        isEnemyBombExplosion = typeDie == TypeNPCDie::ByEnemy_Bomb_Explosion;
        GeneralDie();
    }
    PlayKillSound("Rainbow", playerController, typeDie);
    CommonEnemy::Die(playerController, typeDie, deactivateEnemy);
}

void RocketEnemy::GeneralDie()
{
    CountKill(Level().rainbowEnemiesHitCounter, &GameControl::GA_UA_Hit_Rainbow, "arcoiris",
              isEnemyBombExplosion ? kBombBlast : kNoBlast);
    isEnemyBombExplosion = false;
}

void RocketEnemy::Restart()
{
    // Left running, it would shrink the copy in its pool.
    shrinking.Kill();
    CommonEnemy::Restart();
    // A reused rocket must climb again before its death can explode.
    isHeightReached = false;
}

} // namespace hk
