/*
 * Plays out a death from the fatal moment to the results, and brings the hero back afterwards with
 * a racquet. Die stops rides, input and physics, and PlayEnding then chooses the crash, drop or
 * pose from currentTypeDie. The endings run, some through timed routines, to FinishDying, which
 * raises isPlayerDieAnimationFinished. RestartCoroutine waits for that flag, so a revive cannot
 * begin before the ending is over. RaquetBoosterBehaviour then undoes what Die switched off.
 */
#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "game/data/data_manager.h"
#include "game/data/database.h"
#include "game/player/player_bricks_detection.h"
#include "game/player/player_controller.h"
#include "game/player/states/bomb_enemy_state.h"
#include "game/player/states/rocket_enemy_state.h"
#include "game/player/states/suricata_state.h"
#include "game/run/enemies/suricata_controller.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/run/portals/world_portal.h"
#include "game/run/scenery/bg_element.h"
#include "game/run/spawning/spawn_manager.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/screens/game_view.h"
#include "game/screens/ui_controller.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {
namespace {

constexpr float kTumbleSeconds = 1.6F;
/// The tumble stands in for the first part of the crash's clip.
constexpr float kCrashClipStart = 0.4F;
constexpr Vec3 kFloorCrashOffset{0, 0, -1.7F};
constexpr Vec3 kPortalCrashOffset{0.7F, 0, 0.1F};

/// After a crash in the air he drops onto the ground at one of these speeds, and keels over at the end.
constexpr float kPortalDropSpeed = 5;
constexpr float kBossDropSpeed = 9;
constexpr float kKeelOverSeconds = 0.5F;

/// The seconds from the game over to the results.
constexpr float kShortPause = 0.5F;
constexpr float kPause = 2;
constexpr float kLongPause = 4;

/// Where a collected meerkat ends up beside him.
constexpr Vec3 kMeerkatAfterTumble{-0.8F, -0.1F, 0};
/// After a drop he lies where a tumble leaves him, so the meerkat lands level with his middle, on the grass.
constexpr Vec3 kMeerkatAfterDrop{-0.93F, 0, 0};
constexpr Vec3 kMeerkatInGel{-0.52F, 0.13F, 0};
constexpr Vec3 kMeerkatAfterVictory{-0.8F, -0.43F, 0};

constexpr float kRegainPlaceSeconds = 1;
constexpr float kReviveDelay = 2;
constexpr float kRacquetSwingSeconds = 0.4F;
constexpr Vec3 kRacquetOffset{-1.8F, 0, 0};
constexpr float kRacquetBounce = 15;
/// A revive this close to the portal is sure to break its shield.
constexpr float kForcedCrossingDistance = 8;

} // namespace

void PlayerController::Die(TypeNPCDie typeDie)
{
    // While he is dead a further call changes nothing, so the first cause stays in currentTypeDie,
    // which the ending and the revive both read.
    if (!IsAlive()) {
        return;
    }
    currentTypeDie = typeDie;
    hitPortal = false;
    if (isBot) {
        bot_currentSpeed = 0;
        bot_enableDistanceReference = false;
        Ui().gameView->SetDeadIcon(bot_id);
        Bot_DeactivateFlag();
    } else {
        ShowStandstill();
        if (Level().isChallengeModeEnable) {
            Level().Bots_UpdateSpeedByPlayerPerformance(CharacterPerformance::VeryLow, true);
        }
    }

    FinishCurrentState(PlayerStateFinishType::Incomplete_Fast);
    // A ride that a portal's `ResetState` left running would carry the dead off, and then drop him for ever.
    const Ref<BasePlayerState> rides[] = {rocketEnemyBehaviourState, bombEnemyBehaviourState, suricataState};
    for (const Ref<BasePlayerState>& ride : rides) {
        if (ride->IsEnabled()) {
            ride->OnFinishState(PlayerStateFinishType::Incomplete_Fast);
        }
    }
    ChangeState(CharacterState::None);
    CancelThePressAndHoldEvent();
    StopFireFeet();
    // The hit circle and physics stay off through the ending, which moves him by tweens;
    // RaquetBoosterBehaviour turns both on again.
    myHitCircle->SetEnabled(false);
    DisablePhysics();
    Level().isRaquetUsedToCrossAPortal = false;
    // Once the game is over the hero plays no second ending, and isPlayerDieAnimationFinished
    // keeps its value. A bot still plays its own.
    if (!isBot && Game().Status() == GameControl::GameStatus::GameOver) {
        return;
    }
    // Cleared before PlayEnding because some endings call FinishDying at once. Clearing it
    // afterwards would wipe that out and leave RestartCoroutine waiting for ever.
    isPlayerDieAnimationFinished = false;
    PlayEnding();
}

void PlayerController::PlayEnding()
{
    switch (currentTypeDie) {
    case TypeNPCDie::OnGround:
        CrashOnGround();
        break;
    case TypeNPCDie::OnPortal:
        CrashOnPortal();
        break;
    case TypeNPCDie::IntoWorldPortal:
        SetAnimationState(AnimationState::InGame_Die_Gel);
        Sfx().player_die.Post(GetNode());
        ReportGameOver(kShortPause);
        FinishDying(kMeerkatInGel);
        break;
    case TypeNPCDie::Defeat:
        Sfx().playerWinEvent.Post(GetNode());
        Level().isRaquetBoosterUsed = false;
        Level().isReviveRacquetUsed = false;
        ReportGameOver(kPause);
        FinishDying(kMeerkatAfterVictory);
        break;
    case TypeNPCDie::ByBoss:
        Sfx().player_die.Post(GetNode());
        ReportGameOver(kPause);
        StartRoutine(DieByBossCoolDown());
        break;
    default:
        break;
    }
}

void PlayerController::CrashOnGround()
{
    Node& node = GetNode();
    // Stays set after the tumble, until a revive clears it.
    rolling = true;
    if (isBot) {
        // A fallen bot moves on like a piece of scenery, at half the foreground layer's speed
        // before the clamp: a layer at 8 gives 4.
        auto& mover = node.Add<BGElement>();
        mover.speed = Level().GetForegroundEnvironmetLayerSpeed() / 2;
        mover.ClampToLevelSpeedRange();
        mover.destroyDistanceBehindBounds = 0;
    } else {
        Sfx().player_die_rolling.Post(node);
        if (Level().isChallengeModeEnable) {
            Spawns().InvertSpawnersPosition();
        }
    }
    Vfx().InstantiateParticle(Vfx().Player_CrashOnFloor, node.TransformPoint(kFloorCrashOffset), &node);
    SetAnimationState(AnimationState::Enemy_Teeth);
    ShowSurfboard(false);
    // The crash clip, the game over and FinishDying all come from this routine, so an inactive
    // node gets none of them.
    if (node.IsActive()) {
        StartRoutine(DieOnGroundCoroutine(kTumbleSeconds));
    }
}

void PlayerController::CrashOnPortal()
{
    Node& node = GetNode();
    SetAnimationState(AnimationState::InGame_Portal_Die);
    Vfx().InstantiateParticle(Vfx().Player_CrashOnPortal, node.TransformPoint(kPortalCrashOffset));
    if (isBot) {
        // As a child of the portal the bot's body moves along with it.
        node.SetParent(&Level().worldPortal->GetNode());
    } else {
        Sfx().player_die_inPortal.Post(node);
        // Counts only the hero's crashes, and only those with no racquet booster in use.
        if (!Level().isRaquetBoosterUsed) {
            DataBase::IncreaseCrashOnPortalCounter();
        }
    }

    // Outside the portal the results wait 4 seconds instead of 2, which leaves time for the second
    // he hangs there and the drop that follows.
    const bool isInside = IsInsideWorldPortal();
    ReportGameOver(isInside ? kPause : kLongPause);
    // With gel around him he stays where he hit and the ending is over at once; otherwise he hangs
    // and then drops to the ground.
    if (isInside && playerBricksDetection->IsGelAround()) {
        FinishDying(kMeerkatInGel);
    } else {
        StartRoutine(DiePortalCoolDown());
    }
}

// Changes the display only; the level's speed is left as it is.
void PlayerController::ShowStandstill()
{
    Ui().gameView->ShowVelocity(0, ToInt(Level().maximumSpeed));
}

// A bot's death does not end the game, so endings can call this for either.
void PlayerController::ReportGameOver(float gameOverViewDelay)
{
    if (!isBot) {
        Game().GameOver(gameOverViewDelay);
    }
}

// Marks the ending as over for bots too, but only the hero has a meerkat to place.
void PlayerController::FinishDying(Vec3 meerkatOffset)
{
    isPlayerDieAnimationFinished = true;
    if (!isBot) {
        DunekindEndGame(meerkatOffset);
    }
}

Routine PlayerController::DieOnGroundCoroutine(float time)
{
    co_await Seconds(time);
    // The animation call may return no track, and then there is no time to skip. Starting at 0.4
    // of the length, a clip of 2 seconds begins at 0.8.
    if (TrackEntry* crash = SetAnimationState(AnimationState::InGame_Die)) {
        crash->time = crash->clip->length * kCrashClipStart;
    }
    // Reported only after the tumble, unlike the other endings, which report as they begin.
    ReportGameOver(kShortPause);
    FinishDying(kMeerkatAfterTumble);
}

Routine PlayerController::DiePortalCoolDown()
{
    co_await Seconds(1);
    co_await DropToTheGround(kPortalDropSpeed);
}

Routine PlayerController::DieByBossCoolDown()
{
    tween::Rotate(*dovrik_skeletonAnimation_pivot, {0, 0, 30}, 0.1F);
    co_await Seconds(0.5F);
    co_await DropToTheGround(kBossDropSpeed);
}

Routine PlayerController::DropToTheGround(float speed)
{
    // He comes to rest as a tumble on the ground leaves him, his middle his own radius above it. Turned over, his
    // head and limbs reach about that far down; any lower and he lies in the soil, at the bottom edge of the screen.
    const float restingY = Level().ground->Position().y + myHitCircle->radius;
    // The speed is an average, as the easing starts slowly and ends fast. From 10 units up at
    // speed 5 the drop takes 2 seconds.
    const float seconds = std::abs(GetNode().Position().y - restingY) / speed;
    tween::MoveY(GetNode(), restingY, seconds).SetEase(Ease::InExpo);
    // The delay makes the turn end with the drop: in a drop of 2 seconds it starts at 1.5. A drop
    // shorter than the turn gets no delay, so the turn outlasts it.
    tween::Rotate(*dovrik_skeletonAnimation_pivot, {0, 0, -90}, kKeelOverSeconds)
        .SetEase(Ease::InExpo)
        .SetDelay(std::max(seconds - kKeelOverSeconds, 0.0F));
    co_await Seconds(seconds);
    FinishDying(kMeerkatAfterDrop);
}

void PlayerController::DunekindEndGame(Vec3 character_offset)
{
    StartRoutine(DunekindEndGameCoroutine(character_offset));
}

Routine PlayerController::DunekindEndGameCoroutine(Vec3 character_offset)
{
    // FinishDying can come well before the results, so the meerkat waits for the game to be fully
    // over. If none was collected, nothing happens.
    co_await Until([] { return Level().isFullyGameOver; });
    if (const Ref<SuricataController> meerkat = Level().dunekindCollected) {
        meerkat->GameOver(character_offset);
    }
}

void PlayerController::Restart()
{
    StartRoutine(RestartCoroutine());
}

Routine PlayerController::RestartCoroutine()
{
    // The ending's tweens and timers must be over before the revive moves him and changes his
    // animation.
    co_await Until([this] { return isPlayerDieAnimationFinished; });
    co_await Seconds(kReviveDelay);

    LevelManager& level = Level();
    if (currentTypeDie == TypeNPCDie::OnGround) {
        secondOpportunityActive = true;
        // With a portal at 100, a ground death past 92 forces the crossing.
        if (!IsInsideWorldPortal() && level.GetCharacterDistance() > level.portalDistance - kForcedCrossingDistance) {
            level.forceCrossingPortalShield = true;
        }
        co_await RaquetBoosterBehaviour(AnimationState::InGame_Falling);
        if (!IsInsideWorldPortal()) {
            Spawns().StartSpawning(true, false);
            level.characterDistanceReference->SetActive(true);
        }
    } else if (currentTypeDie == TypeNPCDie::OnPortal) {
        // A landing clears this flag in GroundCollision. secondOpportunityActive makes that method
        // return early while he is not falling, which keeps the flag through his start from the
        // ground.
        level.forceCrossingPortalShield = true;
        // Lying at the foot of a shield, he would lose the forced crossing to the ground.
        secondOpportunityActive = !IsInsideWorldPortal() || GetNode().Position().y < 0;
        co_await RaquetBoosterBehaviour(AnimationState::InGame_Portal_Hit);
    } else if (currentTypeDie == TypeNPCDie::IntoWorldPortal) {
        co_await RaquetBoosterBehaviour(AnimationState::InGame_Portal_OnStay);
    }
}

Routine PlayerController::RaquetBoosterBehaviour(AnimationState typeAnimation)
{
    LevelManager& level = Level();
    Node& node = GetNode();
    PlayFireFeet();
    // A revive racquet leaves the one in playerRacquet alone.
    if (!level.isReviveRacquetUsed) {
        DestroyPlayerRacquet();
    }
    Vfx().InstantiateParticle(level.isReviveRacquetUsed ? Vfx().Racquet_Revive : Vfx().Racquet_Launch,
                              node.Position() + kRacquetOffset);
    Game().SetSlowMotion(6, 0.05F, 0.25F, 0.15F);
    Sfx().pffEvent.Post(node);
    co_await Seconds(kRacquetSwingSeconds);

    ChangeState(CharacterState::NormalState);
    myHitCircle->SetEnabled(true);
    EnablePhysics(false);
    if (!level.isFinalStageBossFight) {
        // A shield can stop him while a minigame has him far from his place.
        tween::MoveX(node, level.startingCharPosition.x, kRegainPlaceSeconds);
    }
    hitPortal = false;
    SetAnimationState(typeAnimation);
    npcDiedBySharpTeethEnemy = false;
    rolling = false;
    // Has to read the cause of death before ResetTypeDie below clears it. Die resets this flag, so
    // it speaks only of the latest revive.
    if (currentTypeDie != TypeNPCDie::OnGround || IsInsideWorldPortal()) {
        level.isRaquetUsedToCrossAPortal = true;
    }
    ResetTypeDie();

    challengeAttackedBySharpTeethEnemyCounter = 0;
    level.isGeneralMinigameFinished = false;
    level.isRainbowEnemyHit = false;
    level.orangeEnemiesConsecutivelyHit = 0;
    level.notMinigamesEnemiesConsecutivelyHit = 0;
    // Zeroed so that the racquet's extra speed is added to nothing, not to the speed he died with.
    level.currentSpeed = 0;
    const float y = node.Position().y;
    // Below zero the bounce height is his y plus 15, so from -2 he gets 13. From 0 upwards he gets
    // no bounce, only the speed.
    ExecuteEnemyAbility(y < 0 ? y + kRacquetBounce : 0, 0, DataManager::RaquetBoosterExtraSpeed());

    Game().SetGameStatusToInProgress();
    level.OnRaquetUsed.Fire();
    Sfx().RewindMusic();
    Sfx().finalBoss_punch.Post(node);
    Sfx().powerupRacketEvent.Post(node);
    level.isRaquetBoosterUsed = false;
    // The exchange clears the used flag, which the choice of effect above still needed. The |=
    // keeps an earlier consumption on record when this racquet was not a revive one.
    level.isReviveRacquetConsumed |= std::exchange(level.isReviveRacquetUsed, false);
}

void PlayerController::DestroyPlayerRacquet()
{
    if (const Ref<Node> racquet = Hero().playerRacquet) {
        racquet->Destroy();
    }
}

} // namespace hk
