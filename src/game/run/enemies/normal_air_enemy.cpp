/*
 * Handles the orange flyer's tuning and death. Die shows the effects, works out whether a rainbow
 * blast made the kill, counts it and ends in CommonEnemy's shared death.
 */
#include "game/run/enemies/normal_air_enemy.h"

#include "engine/prelude.h"
#include "game/data/data_manager.h"
#include "game/player/player_controller.h"
#include "game/run/game.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/screens/effects/vfx_manager.h"

namespace hk {

HK_COMPONENT(NormalAirEnemy);

void NormalAirEnemy::Describe(Fields& fields)
{
    CommonEnemy::Describe(fields);
    HK_FIELDS(fields, _SplatterColor);
}

float NormalAirEnemy::Height() const
{
    return Tuning().normalAirEnemyHeight;
}

int NormalAirEnemy::Coins() const
{
    return ToInt(Tuning().normalAirEnemyRewardCoins);
}

float NormalAirEnemy::Velocity() const
{
    return Tuning().normalAirEnemy_Speed;
}

void NormalAirEnemy::Die(PlayerController* playerController, TypeNPCDie typeDie, bool deactivateEnemy)
{
    ShowSplatter(Vfx().Monster_Basic_Splatter, _SplatterColor);
    // Assigned for every cause, so no old value survives into this death. GeneralDie reads it and
    // must run afterwards.
    isEnemyRainbowExplosion = typeDie == TypeNPCDie::ByEnemy_Rainbow_Explosion;
    if (typeDie == TypeNPCDie::ByPlayer) {
        GiveDropletTrail(*playerController, _SplatterColor);
        // A flyer struck by the hero himself also counts as a rainbow kill while he is in the
        // rocket state: ByPlayer then reports kRainbowBlast, and in other states kNoBlast.
        isEnemyRainbowExplosion = Hero().CurrentState() == PlayerController::CharacterState::RocketEnemyState;
    }
    if (IsKill(typeDie)) {
        GeneralDie();
    }
    PlayKillSound("Orange", playerController, typeDie);
    CommonEnemy::Die(playerController, typeDie, deactivateEnemy);
}

void NormalAirEnemy::GeneralDie()
{
    CountKill(Level().orangeEnemiesHitCounter, &GameControl::GA_UA_Hit_Orange, "volador",
              isEnemyRainbowExplosion ? kRainbowBlast : kNoBlast);
    isEnemyRainbowExplosion = false;
}

} // namespace hk
