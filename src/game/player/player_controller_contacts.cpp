/*
 * Turns contacts with the ground, enemies and bosses into their results for the hero or a bot.
 * EnemyCollision first drops contacts that do not count, then either passes on the one enemy he
 * touched or, for a smash, gathers the enemies in a box around him and lets one decide.
 * CheckEnemyType hits that enemy at once or keeps it in currentEnemy as the start of a ride, and
 * while that is set later contacts go to HitWhileRiding. Coins, speed and bounce are all applied
 * in ExecuteEnemyAbility.
 */
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "game/data/data_manager.h"
#include "game/player/collider_name_comparer.h"
#include "game/player/player_bricks_detection.h"
#include "game/player/player_controller.h"
#include "game/run/enemies/bomb_enemy.h"
#include "game/run/enemies/money_enemy.h"
#include "game/run/enemies/normal_air_enemy.h"
#include "game/run/enemies/normal_ground_enemy.h"
#include "game/run/enemies/rocket_enemy.h"
#include "game/run/enemies/sharp_teeth_enemy.h"
#include "game/run/enemies/sick_enemy.h"
#include "game/run/enemies/suricata_controller.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/run/tags.h"
#include "game/screens/game_view.h"
#include "game/screens/ui_controller.h"
#include "game/services/social/achieves_manager.h"

#include <algorithm>

namespace hk {
namespace {

constexpr Vec2 kSmashArea{4.5F, 3};
/// With this many shapes under a smash, a harmful enemy that he does not touch gives way to a walker.
constexpr std::size_t kCrowd = 3;

/// Whether the enemy is of exactly one of these classes.
template <class... Kinds>
bool Is(const BaseEnemy& enemy)
{
    // typeid compares the object's own class, so an enemy derived from a listed kind does not
    // match, while the dynamic_casts in this file would accept it.
    return ((typeid(enemy) == typeid(Kinds)) || ...);
}

// A SharpTeethEnemy counts in whatever state it is, a SickEnemy only during its Attack state. The
// answer decides both how a sick enemy is hit and whether a loss of speed flashes the screen.
bool IsAttacking(const BaseEnemy& enemy)
{
    const auto* sick = dynamic_cast<const SickEnemy*>(&enemy);
    return Is<SharpTeethEnemy>(enemy) ||
           (sick != nullptr && sick->GetCurrentState() == SickEnemy::SickEnemyState::Attack);
}

/// The enemies under a smash: the one that decides what happens to the hero, and the rest.
struct SmashVictims {
    explicit SmashVictims(const Collider& hitCircle)
    {
        const std::vector<Collider*> shapes = ColliderNameComparer::Distinct(
            Physics::OverlapBox(hitCircle.GetBounds().center, kSmashArea, layers::kEnemy));
        const Collider* primaryShape = nullptr;
        for (const Collider* shape : shapes) {
            auto* enemy = shape->GetNode().TryGet<BaseEnemy>();
            if (enemy != nullptr && (primary == nullptr || enemy->rank > primary->rank)) {
                // After the swap `enemy` holds the former primary, or null the first time, and the
                // next test moves it to the others. With ranks 1, 3, 2 the 1 leads first, the 3
                // pushes it out to the others, and the 2 goes straight there. On equal ranks the
                // earlier one stays.
                std::swap(enemy, primary);
                primaryShape = shape;
            }
            if (enemy != nullptr) {
                others.push_back(enemy);
            }
        }

        // The count is of shapes, including any whose node has no enemy. primaryShape is set
        // together with primary, so the null test covers both.
        if (shapes.size() >= kCrowd && primary != nullptr && Is<SharpTeethEnemy, SickEnemy>(*primary) &&
            !hitCircle.IsTouching(*primaryShape)) {
            const auto walker = std::find_if(others.begin(), others.end(),
                                             [](const BaseEnemy* enemy) { return Is<NormalGroundEnemy>(*enemy); });
            if (walker != others.end()) {
                // The harmful enemy takes the walker's place among the others, so SmashEnemies
                // still kills it, but its bite is never played out on the hero.
                std::swap(*walker, primary);
            }
        }
    }

    BaseEnemy* primary = nullptr;
    std::vector<BaseEnemy*> others;
};

} // namespace

void PlayerController::OnContact(Collider& other)
{
    if (other.HasTag(tags::kGround)) {
        GroundCollision();
    } else if (other.HasTag(tags::kEnemy)) {
        EnemyCollision(other.GetNode().Get<BaseEnemy>());
    } else if (other.HasTag(tags::kBoss)) {
        CheckDamage(Level().currentSpeed);
    }
}

void PlayerController::EnemyCollision(BaseEnemy& enemy)
{
    // A bite at minimum speed sets npcDiedBySharpTeethEnemy, and from then on he passes through
    // enemies until a landing he survives or a racquet clears it.
    if (!IsAlive() || npcDiedBySharpTeethEnemy || Level().isFinalStageBossFight || IsInsideWorldPortal()) {
        return;
    }
    // Walkers are limited by time, through the stamp they share with landings. Other kinds use
    // hasCollide as a latch: the first contact sets it and further ones are dropped while it stays
    // set.
    const bool counts = Is<NormalGroundEnemy>(enemy) ? StampGroundContact() : !std::exchange(hasCollide, true);
    if (!counts) {
        return;
    }

    // On the board only the touched enemy is hit and the surf goes on, so this comes before the
    // area smash.
    if (isPowerSmashActive && IsSurfing()) {
        PlayIdleSkySurfMechanic(enemy);
    } else if (isPowerSmashActive && !isBot) {
        // SmashEnemies sends its own primary to CheckEnemyType, so falling through would hit an
        // enemy twice. A smashing bot skips this and hits only the enemy it touched.
        SmashEnemies();
        return;
    }
    CheckEnemyType(enemy);
}

void PlayerController::SmashEnemies()
{
    const SmashVictims victims(*myHitCircle);
    if (victims.primary == nullptr) {
        return;
    }
    // When one of these three decides the smash, the others stay alive and pay nothing.
    if (!Is<SharpTeethEnemy, SickEnemy, BombEnemy>(*victims.primary)) {
        for (BaseEnemy* enemy : victims.others) {
            // The height of 0 leaves the bounce to the primary. Victims that would cost speed are
            // killed without touching his coins or speed.
            if (enemy->Velocity() >= 0) {
                ExecuteEnemyAbility(0, enemy->Coins(), enemy->Velocity());
            }
            enemy->Die(this, TypeNPCDie::ByPlayer_Smash, true);
            if (Level().isSmashBoosterUsed) {
                ++challengeSmashBoosterEnemiesCounter;
                if (const Ref<AchievesManager> achievements = Game()._achievesManager) {
                    achievements->boostersFunction(challengeSmashBoosterEnemiesCounter, 0, false, "infinitesmash",
                                                   false);
                }
            }
        }
    }
    CheckEnemyType(*victims.primary);
}

void PlayerController::CheckEnemyType(BaseEnemy& enemy)
{
    // On the board this is skipped, because the cancel would end the surf.
    if (!IsSurfing()) {
        if (isPowerSmashActive) {
            if (IsNearGround(enemy)) {
                CreateHit_Player_smashDust_ForAnyThingInGroundParticle(enemy.GetNode().Position().x);
            }
            SetAnimationState(AnimationState::InGame_Smash_Out);
        }
        CancelThePressAndHoldEvent();
    }
    Level().isGeneralMinigameFinished = false;
    Level().isRainbowEnemyHit = false;

    if (currentEnemy) {
        HitWhileRiding(enemy);
        return;
    }
    // Stored before the hit even for enemies that are dropped again below, since
    // ExecuteEnemyAbility reads currentEnemy to see whether the loss of speed should flash.
    currentEnemy = enemy;
    if (Is<NormalGroundEnemy, NormalAirEnemy, MoneyEnemy, SharpTeethEnemy, SickEnemy>(enemy)) {
        // A revived hero is not affected by these enemies until his first landing clears the flag.
        if (!secondOpportunityActive) {
            HitSimpleEnemy(enemy);
        }
        // The board turns the enemies that would start a ride into plain hits, so currentEnemy is
        // released and no ride state begins.
        currentEnemy = nullptr;
    } else if (IsSurfing() && Is<RocketEnemy, BombEnemy, SuricataController>(enemy)) {
        HitSimpleEnemy(enemy);
        currentEnemy = nullptr;
    } else {
        CancelThePressAndHoldEvent();
        EvaluateState();
    }
}

void PlayerController::HitWhileRiding(BaseEnemy& enemy)
{
    // A higher rank takes over the ride, and the old one is finished before currentEnemy changes.
    // Riding rank 2, a rank 3 takes over, while a rank 2 or 1 is knocked out without a bounce. An
    // enemy with the ridden one's name is ignored, which covers the ridden one itself.
    if (enemy.rank > currentEnemy->rank) {
        FinishCurrentState(PlayerStateFinishType::Incomplete_Fast);
        currentEnemy = enemy;
        EvaluateState();
    } else if (enemy.GetNode().name != currentEnemy->GetNode().name) {
        KnockOut(enemy, 0);
    }
}

void PlayerController::HitSimpleEnemy(BaseEnemy& enemy)
{
    if (auto* biter = dynamic_cast<SharpTeethEnemy*>(&enemy)) {
        HitSharpTeethEnemy(*biter);
    } else if (auto* sick = dynamic_cast<SickEnemy*>(&enemy)) {
        HitSickEnemy(*sick);
    } else {
        KnockOut(enemy, IsSurfing() ? 0 : enemy.Height());
        LevelManager& level = Level();
        // Counts air enemies in a row: hits on air, air, ground give 1, 2, 0.
        level.orangeEnemiesConsecutivelyHit = Is<NormalAirEnemy>(enemy) ? level.orangeEnemiesConsecutivelyHit + 1 : 0;
        ++level.notMinigamesEnemiesConsecutivelyHit;
        challengeAttackedBySharpTeethEnemyCounter = 0;
    }
}

void PlayerController::HitSharpTeethEnemy(SharpTeethEnemy& enemy)
{
    if (!enemy.canAttack) {
        return;
    }
    CancelThePressAndHoldEvent();
    // Must be worked out before ExecuteEnemyAbility, which changes the speed it compares.
    npcDiedBySharpTeethEnemy = static_cast<float>(ToInt(OwnSpeed())) == Level().minimumSpeed;
    ExecuteEnemyAbility(enemy.Height(), enemy.Coins(), enemy.Velocity());
    challengeAttackedBySharpTeethEnemyTime_Start = Time::Now();
    ++challengeAttackedBySharpTeethEnemyCounter;
    SetAnimationState(AnimationState::Enemy_Teeth);
    enemy.DieAfterPlayerDamage(*this);
    if (npcDiedBySharpTeethEnemy && !isBot) {
        ShowStandstill();
    }
}

void PlayerController::HitSickEnemy(SickEnemy& enemy)
{
    if (!IsAttacking(enemy)) {
        // The bounce ends the smash, and a surf cannot go on without it.
        CancelThePressAndHoldEvent();
        // Outside its attack a sick enemy lifts and speeds him like an air enemy; only the coins
        // are its own.
        ExecuteEnemyAbility(Tuning().normalAirEnemyHeight, enemy.Coins(), Tuning().normalAirEnemy_Speed);
        enemy.Die(this, TypeNPCDie::ByPlayer, true);
        challengeAttackedBySharpTeethEnemyCounter = 0;
    } else if (enemy.canAttack) {
        CancelThePressAndHoldEvent();
        ExecuteEnemyAbility(enemy.Height(), 0, enemy.Velocity());
        SetAnimationState(AnimationState::Enemy_Teeth);
        enemy.DieAfterPlayerDamage(*this);
        challengeAttackedBySharpTeethEnemyCounter = 0;
    }
}

void PlayerController::KnockOut(BaseEnemy& enemy, float bounceHeight)
{
    ExecuteEnemyAbility(bounceHeight, enemy.Coins(), enemy.Velocity());
    enemy.Die(this, TypeNPCDie::ByPlayer, true);
}

// The sign of velocity picks the effect: 3 adds 3 to the speed, -3 calls LoseSpeed with 3. Losses
// are waived during a minigame and on the first launch, and a height of 0 means no bounce.
void PlayerController::ExecuteEnemyAbility(float bounceHeight, int coins, float velocity)
{
    if (!isBot) {
        Level().AddCoins(coins);
    }
    if (velocity >= 0) {
        isBot ? Bot_AddSpeed(velocity, 0) : Level().AddSpeed(velocity);
    } else if (!isRunningMinigame && !isFirstLaunchFromAircraft) {
        LoseSpeed(-velocity, /*flashes=*/currentEnemy && IsAttacking(*currentEnemy));
    }
    if (bounceHeight > 0) {
        Bounce(bounceHeight);
    }
}

void PlayerController::LoseSpeed(float penalty, bool flashes)
{
    if (isBot) {
        Bot_ReduceSpeed(penalty, true);
        return;
    }
    Level().ReduceSpeed(penalty, true);
    if (flashes) {
        Ui().gameView->ShowDamageOverlay();
    }
}

void PlayerController::EnablePlayerBricksDetection()
{
    hitPortal = false;
    playerBricksDetection->SetEnabled(true);
    SetAnimationState(AnimationState::InGame_Portal_OnStay);
}

void PlayerController::DisablePlayerBricksDetection()
{
    playerBricksDetection->SetEnabled(false);
}

} // namespace hk
