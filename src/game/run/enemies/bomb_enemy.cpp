/*
 * Defines what hitting a bomb pays and what its death sets off. A direct hit outside a minigame
 * blasts the neighbours and gives the killer a smoke trail, and the camera reacts unless the
 * killer is a bot. Each death then goes on to the sound and to `CommonEnemy::Die`.
 */
#include "game/run/enemies/bomb_enemy.h"

#include "engine/prelude.h"
#include "game/data/data_manager.h"
#include "game/player/player_controller.h"
#include "game/run/camera_control.h"
#include "game/run/game.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/screens/effects/vfx_manager.h"

namespace hk {
namespace {

constexpr float kZoomSize = 6.48F;
constexpr float kZoomHoldSeconds = 2.5F;
constexpr float kZoomRate = 1;
constexpr float kShakeStrength = 5;
constexpr float kShakeSeconds = 0.35F;

} // namespace

HK_COMPONENT(BombEnemy);

float BombEnemy::Height() const
{
    return Tuning().bombEnemy_Height;
}

int BombEnemy::Coins() const
{
    return ToInt(Tuning().bombEnemyRewardCoins);
}

float BombEnemy::Velocity() const
{
    return Tuning().bombEnemy_Speed * PartyModeSpeedFactor();
}

void BombEnemy::Die(PlayerController* playerController, TypeNPCDie typeDie, bool deactivateEnemy)
{
    // Shown first, since the shared portal crash looks for the effect kept here.
    ShowDeathEffect(Vfx().Monster_Special_Bomb_Explosion);
    if (typeDie == TypeNPCDie::ByPlayer && !playerController->isRunningMinigame) {
        Explosion(/*isBombEnemy=*/true, playerController);
        GiveTrail(*playerController, Vfx().Player_Trails_Smoke_Black);
        if (!playerController->isBot) {
            // From a size of 5, the rate of 1 takes 1.48 seconds to reach 6.48; the camera then
            // holds for 2.5 seconds before returning.
            GameCamera().ZoomAndReset(kZoomSize, kZoomHoldSeconds, kZoomRate);
            GameCamera().Shake(kShakeStrength, kShakeSeconds);
        }
    }
    if (IsKill(typeDie)) {
        GeneralDie();
    }
    PlayKillSound("Bomb", playerController, typeDie);
    CommonEnemy::Die(playerController, typeDie, deactivateEnemy);
}

void BombEnemy::GeneralDie()
{
    CountKill(Level().bombEnemiesHitCounter, &GameControl::GA_UA_Hit_Bomb, "boomster");
}

} // namespace hk
