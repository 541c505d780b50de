/*
 * Handles the death of the enemy that pays in coins: trail, kill count, splatter and sound, then
 * the shared death in CommonEnemy. The cause of death picks the splatter and the sound, and
 * reaches the kill count through a flag.
 */
#include "game/run/enemies/money_enemy.h"

#include "engine/prelude.h"
#include "game/data/data_manager.h"
#include "game/run/game.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/screens/effects/vfx_manager.h"

namespace hk {

HK_COMPONENT(MoneyEnemy);

void MoneyEnemy::Describe(Fields& fields)
{
    CommonEnemy::Describe(fields);
    HK_FIELDS(fields, _SplatterColor);
}

float MoneyEnemy::Height() const
{
    return Tuning().moneyEnemyHeight;
}

int MoneyEnemy::Coins() const
{
    return ToInt(Tuning().moneyEnemy_Coins);
}

void MoneyEnemy::Die(PlayerController* playerController, TypeNPCDie typeDie, bool deactivateEnemy)
{
    // The controller is dereferenced only for this cause, so a ByPlayer death must come with one.
    if (typeDie == TypeNPCDie::ByPlayer) {
        GiveDropletTrail(*playerController, _SplatterColor);
    }
    if (IsKill(typeDie)) {
        // GeneralDie takes no arguments, so the blast is passed through this member, which must be
        // set first.
        isEnemyBombExplosion = typeDie == TypeNPCDie::ByEnemy_Bomb_Explosion;
        GeneralDie();
    }
    // On a portal it spills no money, since it pays none.
    const bool isOnPortal = typeDie == TypeNPCDie::OnPortal;
    ShowSplatter(isOnPortal ? Vfx().Monster_Basic_Splatter : Vfx().Monster_Special_GreenMoney_Splatter, _SplatterColor);
    PlayKillSound(isOnPortal ? "Purple" : "Coin", playerController, typeDie);
    CommonEnemy::Die(playerController, typeDie, deactivateEnemy);
}

void MoneyEnemy::GeneralDie()
{
    CountKill(Level().moneyEnemiesHitCounter, &GameControl::GA_UA_Hit_Moneymonster, "jackbilletes",
              isEnemyBombExplosion ? kBombBlast : kNoBlast);
    // Cleared once used, so a later kill is not credited to the bomb.
    isEnemyBombExplosion = false;
}

} // namespace hk
