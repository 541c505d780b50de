/*
 * Runs the walker, whose look and splatter colour follow the level and whose death takes time. A
 * kill does not go through CommonEnemy::Die: GeneralDie marks it dead, pays the coins and squashes
 * the feet, and only when that tween ends are the remains left and the node switched off. A portal
 * death takes the shared route at once. Restart undoes the squash for the next use.
 */
#include "game/run/enemies/normal_ground_enemy.h"

#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "game/data/data_manager.h"
#include "game/data/database.h"
#include "game/player/player_controller.h"
#include "game/run/game.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/run/scrolling/moving_object.h"
#include "game/run/spawning/spawn_manager.h"
#include "game/screens/effects/vfx_manager.h"

namespace hk {
namespace {

constexpr float kFirstRunMinSpeed = 3.5F;
constexpr float kFirstRunMaxSpeed = 4;
constexpr Vec3 kSplatterOffset{0, 0, -0.2F};
constexpr Vec3 kSquash{1, 0.75F, 1};
constexpr float kSquashSeconds = 0.1F;

} // namespace

HK_COMPONENT(NormalGroundEnemy);

void NormalGroundEnemy::Describe(Fields& fields)
{
    CommonEnemy::Describe(fields);
    HK_FIELDS(fields, feet, _FirstLevelColor, _SecondLevelColor, _ThirdLevelColor, _ForthLevelColor, _FifthLevelColor);
}

float NormalGroundEnemy::Height() const
{
    return Tuning().normalGroundEnemyHeight;
}

int NormalGroundEnemy::Coins() const
{
    return ToInt(Tuning().normalGroundEnemyRewardCoins);
}

float NormalGroundEnemy::Velocity() const
{
    return Tuning().normalGroundEnemy_Speed;
}

void NormalGroundEnemy::Initialization()
{
    CommonEnemy::Initialization();
    // With no completed sessions this is 1, the value OnEnable takes for a first run.
    currentSession = SaturatingAdd(DataBase::GetGamesSessionsFullyCompleted(), 1);
    feetInitialLocalScale = feet->LocalScale();
}

void NormalGroundEnemy::OnEnable()
{
    CommonEnemy::OnEnable();
    if (currentSession == 1) {
        // Set after the shared enabling, so that nothing done there can replace the gentler speed.
        myMovingObject->speed = Rng().Float(kFirstRunMinSpeed, kFirstRunMaxSpeed);
    }
}

void NormalGroundEnemy::OnStart()
{
    if (Level().level > 1) {
        OverrideAnimator(SpawnManager::GetNewNormalGroundEnemyAnimator(Level().level));
    }
}

void NormalGroundEnemy::OverrideAnimator(std::string_view animatorOverride)
{
    myAnimator->SetSkin(animatorOverride);
}

Color NormalGroundEnemy::EnemyColorOnLevel() const
{
    // The fifth colour stands twice, so level 6 (index 5) shares it with level 5. Level 0 or 7
    // falls outside and gives white.
    const std::array colors{_FirstLevelColor, _SecondLevelColor, _ThirdLevelColor,
                            _ForthLevelColor, _FifthLevelColor,  _FifthLevelColor};
    const int index = Level().level - 1;
    return index >= 0 && index < std::ssize(colors) ? colors[index] : kWhite;
}

void NormalGroundEnemy::Die(PlayerController* playerController, TypeNPCDie typeDie, bool deactivateEnemy)
{
    // A squashed walker stays active for another 0.1 s. Without this check a second hit in that
    // time would pay and count again.
    if (isDie) {
        return;
    }
    // Kept for GeneralDie, which takes no arguments but needs the player for the coins.
    _playerController = playerController;
    ShowSplatter(Vfx().Monster_Basic_Splatter, EnemyColorOnLevel(), kSplatterOffset);
    if (typeDie == TypeNPCDie::ByPlayer) {
        GiveDropletTrail(*playerController, EnemyColorOnLevel());
    }
    if (IsKill(typeDie)) {
        GeneralDie();
    } else if (typeDie == TypeNPCDie::OnPortal) {
        CommonEnemy::Die(playerController, typeDie, deactivateEnemy);
    }
    PlayKillSound("Purple", playerController, typeDie);
}

void NormalGroundEnemy::GeneralDie()
{
    isDie = true;
    myCollider2D->SetEnabled(false);
    InstantiateCoinParticle(_playerController.Get());
    myMovingObject->speed /= 2;
    FinishEntrance();
    myAnimator->Play(kSquashedClip);
    tween::Scale(*feet, feet->LocalScale() * kSquash, kSquashSeconds).OnComplete(this, [this] {
        // The copy starts 0.1 s into the clip, where the body's own squash has got to, so the
        // change from one to the other does not show.
        LeaveRemains(kSquashSeconds);
        GetNode().SetActive(false);
    });
    CountKill(Level().purpleEnemiesHitCounter, &GameControl::GA_UA_Hit_Purple, "morado");
}

void NormalGroundEnemy::Restart()
{
    // Must come before the scale is reset: a tween still running would go on squashing the feet,
    // and its completion would switch the restarted node off.
    tween::Kill(*feet);
    feet->SetLocalScale(feetInitialLocalScale);
    CommonEnemy::Restart();
}

} // namespace hk
