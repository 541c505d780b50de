// The three ways out of the spaceship, and the tidying up that they share.
#include "engine/physics/body.h"
#include "engine/prelude.h"
#include "game/data/tuning_records.h"
#include "game/player/minigames/spaceship_enemy.h"
#include "game/player/minigames/spaceship_minigame_state.h"
#include "game/player/player_controller.h"
#include "game/run/camera_control.h"
#include "game/run/game.h"
#include "game/run/level_manager.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {
namespace {

using Anim = PlayerController::AnimationState;
using FinishType = BasePlayerState::PlayerStateFinishType;

/// Nearer to the start than this, he needs no flight back.
constexpr float kNearStart = 0.5F;
constexpr Vec3 kPrizeOffset{0, -2.5F, 0};
constexpr Vec3 kHastyPrizeOffset{0, -3, 0};
constexpr int kBatteriesForFanfare = 3;

/// The burst, with every battery collected.
constexpr float kBurstSpeed = 50;
// The burst speed and this drain are both multiplied by the share, so the burst lasts 50 / 20 =
// 2.5 seconds whatever the share.
constexpr float kBurstDrain = 20;
constexpr float kBurstAdvance = 9;
constexpr float kBob = 0.2F;
constexpr float kBobSeconds = 0.2F;

constexpr float kCheerSeconds = 1.1F;
constexpr float kParachuteDelay = 0.2F;
constexpr float kDriftRise = 2;
constexpr float kDriftSeconds = 0.5F;
constexpr float kSlideDelay = 0.1F;
constexpr Vec2 kSlideVelocity{-9, 0};

// Takes gravity and leftover motion off the body, so that tweens alone decide where he goes.
void Suspend(Body& body)
{
    body.gravityScale = 0;
    body.velocity = {};
}

} // namespace

// A different ending may replace one that is under way. The old routine and the hero's tweens must
// stop first, or both endings would go on moving him and tidying up.
void SpaceshipMinigameState::OnFinishState(FinishType finishType)
{
    if (currentFinishType == finishType || currentFinishType == FinishType::Incomplete_Fast) {
        return;
    }
    StopAllRoutines();
    tween::Kill(GetNode());
    StartRoutine(Finish(finishType));
}

// Each ending first settles how he leaves the ship, then all share TearDown and the hand-over to
// the normal state. The type is a local copy, so changing it below leaves currentFinishType as
// requested.
Routine SpaceshipMinigameState::Finish(FinishType finishType)
{
    currentFinishType = finishType;
    if (finishType == FinishType::Incomplete_Fast) {
        CutShort();
    } else if (finishType == FinishType::Incomplete_Ground) {
        co_await CrashLand();
    } else {
        // Worked out here because TearDown sets collectedItems back to 0.
        const float share = Share(collectedItems, amountFullCollectedItems);
        co_await CashIn(share);
        if (share <= 0) {
            // Without a single battery there is nothing to cheer about: from here he is treated as
            // having hit the ground, with the parachute in TearDown and the slide home instead of
            // Celebrate.
            finishType = FinishType::Incomplete_Ground;
        }
    }
    Sfx().PlayExplosion(GetNode());
    Sfx().stopAlienSound.Post(GetNode());
    TearDown(finishType);

    if (finishType == FinishType::Complete) {
        co_await Celebrate();
    } else if (finishType == FinishType::Incomplete_Ground) {
        co_await Seconds(kSlideDelay);
        StartResetRigidbody2DToInitialPostion();
        // OnPhysicsStep clears the flag when he reaches the start.
        co_await Until([this] { return !moveRigidbody2D; });
    }

    if (spaceshipEnemy) {
        spaceshipEnemy->GetNode().Destroy();
    }
    RestoreCamera();
    mainCharacter->ChangeState(PlayerController::CharacterState::NormalState);
    SetEnabled(false);
}

// Waits for nothing: he is put back at once, with physics on, and a rush that was interrupted is
// ended here. The prize has to drop before TearDown clears minigameCompleted.
void SpaceshipMinigameState::CutShort()
{
    BasePlayerState::ResetPosition(/*useTransition=*/false);
    mainCharacter->EnablePhysics(/*smooth=*/false);
    StopRotation();
    EndSpeedRush();
    if (minigameCompleted) {
        DropPrize(kHastyPrizeOffset);
    }
}

Routine SpaceshipMinigameState::CrashLand()
{
    StopRotation();
    // Once the ship has blown up there is no pivot to fly back to, and he slides home instead.
    if (pivotCharacterRotation && std::abs(GetNode().Position().x - initialPosition.x) >= kNearStart) {
        ResetPosition();
        co_await Until([this] { return !resetPositon; });
        // ResetPosition sets the ship swinging again on arrival, so the swing has to be stopped a
        // second time.
        StopRotation();
    }
    BounceOffGround();
    EndSpeedRush();
}

// Flies the ship home, spends the batteries on the burst, then throws him out of it. The share
// scales the bounce and the speed that he keeps: at 0.5 he gets half of each.
Routine SpaceshipMinigameState::CashIn(float share)
{
    // A win needs all three packs, whereas the burst needs only some batteries.
    if (amountBatteriesPackagesCollected == kPhases) {
        CountWin();
    }
    const float finalBounce = spaceshipEnemy->finalBounce * share;
    const float finalSpeed = Rewards().final_ExtraSpeed * share;
    ResetPosition();
    co_await Until([this] { return !resetPositon; });
    DestroyBatteries();
    spaceshipEnemy->HideLaser();
    StopRotation();

    // FinishGameCoolDown divides by a value scaled with the share, so it must not run with a share
    // of 0.
    if (share > 0) {
        co_await FinishGameCoolDown();
        Impulse(GetNode().Position().y + finalBounce, /*usePhysics=*/false);
        Level().AddSpeed(finalSpeed);
    } else {
        BounceOffGround();
    }
    if (collectedItems >= kBatteriesForFanfare) {
        Sfx().exitSpaceshipEvent.Post(GetNode());
    }
    if (minigameCompleted) {
        DropPrize(kPrizeOffset);
    }
}

// Moves the hero forward while the level's speed bursts. A share of 0.5 gives a boost of 25 with a
// drain of 10, and an advance of 4.5 over 2.5 seconds.
Routine SpaceshipMinigameState::FinishGameCoolDown()
{
    Node& hero = GetNode();
    SlowDownForAMoment();
    const float share = Share(collectedItems, amountFullCollectedItems);
    const float extraBoost = share * kBurstSpeed;
    const float speedTransition = share * kBurstDrain;
    Suspend(mainCharacter->GetBody());
    // Bobs without end, until the kill at the bottom of this method.
    tween::MoveY(hero, hero.Position().y + kBob, kBobSeconds)
        .SetEase(Ease::InOutQuad)
        .SetLoops(Tween::kForever, LoopKind::Yoyo);
    tween::MoveX(hero, hero.Position().x + share * kBurstAdvance, extraBoost / speedTransition);
    spaceshipEnemy->EnableThrusters();
    co_await SpeedBurst(extraBoost, speedTransition, speedTransition);
    // Ends the bobbing before CashIn reads his height for the bounce, which would otherwise
    // compete with this tween.
    tween::Kill(hero);
}

// Puts the counters and flags back for the next game and removes the ship. It can run twice, when
// one ending replaces another, so the ship and the minigame system are checked before use.
void SpaceshipMinigameState::TearDown(FinishType finishType)
{
    minigameCompleted = false;
    amountBatteriesPackagesCollected = 0;
    moveMinigameSystem = false;
    isFallingSpaceship = false;
    numMinigamePhases = kPhases;
    collectedItems = 0;
    speedRotation = initialSpeedRotation;
    // Stops a slide left by an earlier ending. Finish starts a new one only after this method, or
    // it would be cancelled here.
    moveRigidbody2D = false;
    StopRotation();

    // After a complete ending, Celebrate plays its own animations and opens the parachute later.
    if (finishType != FinishType::Complete) {
        mainCharacter->SetAnimationState(Anim::InGame_Falling);
        mainCharacter->OpenPlusParachuteAnimation();
    }
    mainCharacter->ChangeSortingLayer(SortingLayer::Player);
    mainCharacter->SetTrailMonsterParticle(Vfx().Player_Trails_Smoke_Black.Instantiate(GetNode().Position()));
    DestroyBatteries();
    // It is inactive when an earlier ending has already blown it up.
    if (spaceshipEnemy && spaceshipEnemy->GetNode().IsActiveSelf()) {
        spaceshipEnemy->HideLaser();
        spaceshipEnemy->Die_2(&Hero(), TypeNPCDie::ByPlayer, /*deactivateEnemy=*/true);
    }

    // The camera may be following the pivot.
    GameCamera().SetTargetToFollow(GetNode());
    // Goes last, once the camera has let go of the pivot that this node carries.
    if (minigameSystem) {
        minigameSystem->Destroy();
    }
}

// Cheers for 1.1 seconds, falls for 0.2, then drifts for 0.5 back to the start's x and 2 units
// higher than he was.
Routine SpaceshipMinigameState::Celebrate()
{
    Node& hero = GetNode();
    mainCharacter->SetAnimationState(Anim::Acro_Success_NoDovrikVoice);
    co_await Seconds(kCheerSeconds);
    mainCharacter->SetAnimationState(Anim::InGame_Falling, /*queuesAnimation=*/true);
    mainCharacter->EnableParuchute(false);
    co_await Seconds(kParachuteDelay);
    mainCharacter->OpenPlusParachuteAnimation();

    // With gravity on, the body would pull against the drift. Physics comes back when the drift is
    // over.
    Suspend(mainCharacter->GetBody());
    const Vec3 home{initialPosition.x, hero.Position().y + kDriftRise, hero.Position().z};
    const Tween drift = tween::Move(hero, home, kDriftSeconds).SetEase(Ease::OutSine);
    co_await Until([drift] { return !drift.IsActive(); });
    mainCharacter->EnablePhysics(/*smooth=*/false);
}

// Only sets up the slide; OnPhysicsStep carries it out and ends the speed rush begun here.
void SpaceshipMinigameState::StartResetRigidbody2DToInitialPostion()
{
    moveRigidbody2D = true;
    velocityRigidbody2D = kSlideVelocity;
    BeginSpeedRush();
}

void SpaceshipMinigameState::OnPhysicsStep()
{
    if (!moveRigidbody2D) {
        return;
    }
    Node& hero = GetNode();
    // Already at the start or left of it, the slide ends on its first step.
    if (hero.Position().x > initialPosition.x) {
        hero.Translate({velocityRigidbody2D * Time::Delta(), 0});
    } else {
        // The last step may carry him past the start. At 9 units a second, a step of 0.02 seconds
        // moves 0.18, so from 0.1 ahead he lands 0.08 behind, and is set exactly on the start in
        // the next step.
        hero.SetX(initialPosition.x);
        EndSpeedRush();
        moveRigidbody2D = false;
    }
}

} // namespace hk
