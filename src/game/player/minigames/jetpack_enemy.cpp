/*
 * Runs the ace's side of the duel, from losing his jetpack to his death. Being hit starts his
 * movement, fills a pool of bolts and begins a throw that reschedules itself until the hero is
 * close. The duel's end destroys the pool and sends him off, either straight to his death if he
 * was touched or after a climb.
 */
#include "game/player/minigames/jetpack_enemy.h"

#include "engine/animation/rig.h"
#include "engine/prelude.h"
#include "game/player/minigames/jetpack_bullet.h"
#include "game/player/player_controller.h"
#include "game/run/game.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/services/audio/sfx_manager.h"

#include <algorithm>

namespace hk {
namespace {

constexpr float kSignHeight = 1;

constexpr float kRushX = 4;
constexpr float kRushSeconds = 2;
constexpr float kDriftX = -22;
constexpr float kDriftSeconds = 6.5F;
constexpr float kLeaveHeight = 20;
constexpr float kLeaveSeconds = 5;

constexpr int kBoltCount = 15;
constexpr float kBoltLifeTime = 5;
constexpr float kFirstThrowDelay = 0.4F;
/// Once the hero has been this near, he throws no more.
constexpr float kLeastThrowDistance = 7;

} // namespace

HK_COMPONENT(JetpackEnemy);

JetpackEnemy::JetpackEnemy() : MinigamePickup(ProfileNames::encounters::jetpack, kSignHeight) {}

void JetpackEnemy::Describe(Fields& fields)
{
    MinigamePickup::Describe(fields);
    HK_FIELDS(fields, timeToAttack, bulletPrefab, bulletSpawner);
}

void JetpackEnemy::Hit()
{
    Node& hero = Hero().GetNode();
    Vfx().Player_Hit_Jetpack.Instantiate(hero.Position(), &hero);
    tween::MoveX(GetNode(), kRushX, kRushSeconds).SetEase(Ease::OutBack);
    Rotate();
    CreateBulletPool();
    CallLater("Attack", kFirstThrowDelay, [this] { Attack(); });
    // The delay equals the length of the rush, so the drift takes over as the rush ends, and he
    // reaches his last x 8.5 seconds after the hit.
    tween::MoveX(GetNode(), kDriftX, kDriftSeconds).SetDelay(kRushSeconds).SetEase(Ease::InQuart);
    StopMovement();
    SetFirstEncounter();
}

void JetpackEnemy::Rotate()
{
    myAnimator->SetTrigger("Rotate");
}

void JetpackEnemy::CreateBulletPool()
{
    for (int index = 0; index < kBoltCount; ++index) {
        bulletPool.emplace_back(bulletPrefab.Instantiate(bulletSpawner.Get()).Get<JetpackBullet>())
            ->SetLifeTime(kBoltLifeTime);
    }
}

void JetpackEnemy::Attack()
{
    const float distance = GetNode().Position().x - Hero().GetNode().Position().x;
    log::Note("Distance {}", distance);
    // The distance is signed, ace minus hero. Returning here schedules no further throw, which
    // ends the chain.
    if (distance <= kLeastThrowDistance) {
        return;
    }
    // An inactive bolt is free for reuse. With none free this throw is skipped, but the next is
    // still scheduled. At a throw each 1.1 seconds and a life of 5, about five are out at once,
    // well within the pool of 15.
    const auto spare = std::find_if(bulletPool.begin(), bulletPool.end(),
                                    [](const auto& bolt) { return !bolt->GetNode().IsActiveSelf(); });
    if (spare != bulletPool.end()) {
        JetpackBullet& bolt = **spare;
        Sfx().throwBoltEvent.Post(GetNode());
        // The bolt starts at the ace's own position and eases to the spawner while it charges.
        // Activating it last starts its particles and lifetime with all this in place.
        bolt.GetNode().SetPosition(GetNode().Position());
        bolt.SetBullePosition(*bulletSpawner);
        bolt.GetNode().SetActive(true);
    }
    CallLater("Attack", timeToAttack, [this] { Attack(); });
}

void JetpackEnemy::DeleteBullets()
{
    // The pool is emptied before the loop, so a second call, as when a caught ace is dismissed,
    // finds nothing to destroy twice.
    for (const Ref<JetpackBullet>& bolt : std::exchange(bulletPool, {})) {
        Node& node = bolt->GetNode();
        if (node.IsActive()) {
            Vfx().Jetpack_BulletExplosion.Instantiate(node.Position());
        }
        node.Destroy();
    }
}

void JetpackEnemy::Touched()
{
    DeleteBullets();
    Vfx().Jetpack_EnemyExplosion.Instantiate(GetNode().Position());
    // Read later by the departure, which then skips the climb.
    touched = true;
    GetNode().SetActive(false);
    tween::Kill(GetNode());
}

void JetpackEnemy::Dissapear()
{
    if (touched) {
        DieCoolDown();
        return;
    }
    tween::MoveY(GetNode(), GetNode().Position().y + kLeaveHeight, kLeaveSeconds);
    // Matches the length of the climb, so he dies as it ends.
    CallLater("DieCoolDown", kLeaveSeconds, [this] { DieCoolDown(); });
}

void JetpackEnemy::DieCoolDown()
{
    Die(&Hero(), TypeNPCDie::ByPlayer, /*deactivateEnemy=*/true);
}

// The base class handles the death first, while the node has not yet been told to go.
void JetpackEnemy::Die(PlayerController* playerController, TypeNPCDie typeDie, bool deactivateEnemy)
{
    MinigamePickup::Die(playerController, typeDie, deactivateEnemy);
    GetNode().Destroy();
}

} // namespace hk
