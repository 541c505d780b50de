#pragma once

#include "engine/content/template.h"
#include "engine/render/drawable.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/data/profile_names.h"
#include "game/player/states/base_player_state.h"
#include "game/run/type_npc_die.h"

#include <limits>
#include <string>
#include <vector>

namespace hk {

class BaseEnemy;
class Body;
class BombEnemyState;
class CircleCollider;
class FirstLaunchState;
class JetpackMinigameState;
class NormalGroundEnemy;
class ParticleSystem;
class PlaneMinigameState;
class PlayerBricksDetection;
class Rig;
class RocketEnemyState;
class SharpTeethEnemy;
class SickEnemy;
class SpaceshipMinigameState;
class SpiderMinigameState;
class SuricataState;
class UserCard;
class WingsuitMinigameState;
struct TrackEntry;

/// Dovrik: he falls, smashes at a tap, and bounces off whatever he meets. Rides and minigames are states on the same
/// node, which take him over for a while. The rival bots of challenge mode are copies of him that read no input.
///
/// The class is split over files by concern; each group of members below names its file.
class PlayerController : public Component {
public:
    // clang-format off
    enum class CharacterState : std::uint8_t {
        None, FirstLaunchState, NormalState, RocketEnemyState, BombEnemyState,
        SpiderMinigameState, SpaceshipMinigameState, WingsuitMinigameState, JetpackMinigameState, PlaneMinigameState,
        SuricataState
    };

    enum class AnimationState : std::uint8_t {
        Plane_Idle, Plane_Jump,
        Acro_Idle, Acro_Fail, Acro_Inter, Acro_Inter_Freefall, Acro_Success, Acro_Success_NoDovrikVoice, Acro_Open,
        InGame_Falling, InGame_Ground, InGame_Smash_In, InGame_Smash_Out, InGame_Die, InGame_Die_Gel,
        InGame_Portal_Hit, InGame_Portal_OnStay, InGame_Portal_Die, InGame_Mechanic_StayInAir, InGame_Mechanic_SkySurf,
        Enemy_Rocket, Enemy_Teeth, Enemy_Spider, Enemy_Spider_Action_In, Enemy_Spider_Action_Out,
        Enemy_Airplane, Enemy_Jetpack, Enemy_SpaceShip, Enemy_Wingsuit,
        UI_Idle
    };

    enum class ParachuteAnimationState : std::uint8_t { None, Open_Idle, Open_Full, Open_Plus, Close_Full, Close_Mid };
    /// The player's speed, as the bots see it.
    enum class CharacterPerformance : std::uint8_t { VeryLow, Low, Regular, High };
    enum class TypeBot : std::uint8_t { Weak, Regular, Strong };
    // clang-format on

    using CharacterMechanic = hk::CharacterMechanic;
    using PlayerStateFinishType = BasePlayerState::PlayerStateFinishType;

    // Set-up, input and motion: player_controller.cpp

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    bool IsPointerOverWidget() const;
    /// Whether the ground is just below him.
    bool IsGrounded() const;
    /// Holds him still. This also ends the controller's routines and the node's tweens.
    void DisablePhysics();
    /// With `smooth`, gravity comes back gradually and he keeps his velocity.
    void EnablePhysics(bool smooth);
    void ResetRotation();
    void SetTrailMonsterParticle(Node& trailParticle);
    /// The launch hands him, and the speeds that it earned, over to the run.
    void ReportFirstLaunchStats(float percentageGauge, float initialSpeed, float maximumSpeed);

    Body& GetBody() const;
    CircleCollider& GetHitCircle() const;
    /// The pivot's rig, whose clips show the jetpack and the wingsuit.
    Rig& GetAnimator() const;
    CharacterMechanic GetCurrentCharacterMechanic() const { return currentCharacterMechanic; }

    Ref<Rig> skeletonAnimation;
    Ref<Rig> parachuteSkeletonAnimation;
    Ref<Node> dovrik_skeletonAnimation_pivot;
    /// Where a caught meerkat rides.
    Ref<Node> backpack;
    Ref<Node> jetpackElement;
    Ref<Node> wingsuitElement;
    /// What the racquet that he carries follows.
    Ref<Node> racquetPosition;

    float normalGravityScale = 2.5F;
    /// Degrees a second, clockwise.
    float speedRotation = 400;
    bool isRotating = false;
    /// Shows ten poses a second, which is the look of the run after the launch.
    bool updateFramesReduction = false;
    bool isFirstLaunchFromAircraft = false;
    float firstLaunchPercentageJumpForce = 0;

    // States: player_controller_states.cpp

    void ChangeState(CharacterState state);
    /// Ends the ride or minigame that is running, if any.
    void FinishCurrentState(PlayerStateFinishType finishType);
    /// Drops the current state without finishing it.
    void ResetState();
    CharacterState CurrentState() const { return currentState; }
    static bool IsMinigame(CharacterState state);

    CharacterState currentState = CharacterState::None;
    bool isRunningMinigame = false;
    /// What he is riding, or what began the minigame.
    Ref<BaseEnemy> currentEnemy;
    Ref<FirstLaunchState> firstLaunchState;
    Ref<RocketEnemyState> rocketEnemyBehaviourState;
    Ref<BombEnemyState> bombEnemyBehaviourState;
    Ref<SuricataState> suricataState;
    Ref<SpiderMinigameState> spiderMinigameState;
    Ref<SpaceshipMinigameState> spaceshipMinigameState;
    Ref<WingsuitMinigameState> wingsuitMinigameState;
    Ref<JetpackMinigameState> jetpackMinigameState;
    Ref<PlaneMinigameState> planeMinigameState;

    // The smash and the bounce: player_controller_smash.cpp

    /// The smash's cooldown, in seconds.
    float PowerSmashRate() const;
    /// The game time from which the smash is ready again.
    float NextSmashTime() const { return nextPowerSmashUse; }
    void SpawnSmashIndicator();
    /// Kicks him upwards, to rise by that height; faster out of a smash.
    void Bounce(float bounceHeight);

    // Contacts: player_controller_contacts.cpp

    void OnContact(Collider& other) override;
    void EnemyCollision(BaseEnemy& enemy);
    void CheckEnemyType(BaseEnemy& enemy);
    /// Pays what an enemy gives. A negative `velocity` is a penalty, and a height of 0 is no bounce.
    void ExecuteEnemyAbility(float bounceHeight, int coins, float velocity);
    void EnablePlayerBricksDetection();
    void DisablePlayerBricksDetection();

    /// Bitten at the minimum speed: he can do nothing but fall.
    bool npcDiedBySharpTeethEnemy = false;
    int challengeAttackedBySharpTeethEnemyCounter = 0;
    bool hitSecondPortal = false;

    // Death and revive: player_controller_death.cpp

    /// Only the first call counts.
    void Die(TypeNPCDie typeDie);
    /// Sends the dead hero off again with a racquet.
    void Restart();
    void ResetTypeDie() { currentTypeDie = TypeNPCDie::None; }
    TypeNPCDie GetCharacterTypeDie() const { return currentTypeDie; }
    void DestroyPlayerRacquet();
    /// Once the run is over for good, lets a collected meerkat climb out to that offset from him.
    void DunekindEndGame(Vec3 character_offset);

    TypeNPCDie currentTypeDie = TypeNPCDie::None;
    /// From a death on the ground until the revive.
    bool rolling = false;
    Ref<Node> playerRacquet;

    // The boss duel: player_controller_boss.cpp

    void MoveToFight();
    void MoveYUp();
    void MoveYDown();
    void ForceToResetState();
    /// Decides the duel by his speed.
    void CheckDamage(float currentSpeed);
    void BossDamage();
    void BothHit();
    void PlayerHitBoss();

    bool fightBoss = false;

    // Poses: player_controller_animation.cpp

    /// Null when no clip was started. The entry is good until the next pose.
    TrackEntry* SetAnimationState(AnimationState animationState, bool queuesAnimation = false,
                                  bool resetRotation = true);
    void Parachute_SetAnimationState(ParachuteAnimationState animationState, bool queuesAnimation = false,
                                     float delayQueuesAnimation = 0, float overrideSpeedAnimation = 0);
    /// The parachute bursts open, after a ride or a minigame.
    void OpenPlusParachuteAnimation();
    void EnableParuchute(bool enable);
    /// -1 turns him upside down about his middle, and 1 back.
    void FlipSkeletonY(int flipValue);
    void ChangeSortingLayer(SortingLayer layerName);
    void ChangeSortingLayer(SortingLayer layerName, int order);
    void ChangeParachuteSortingLayer(SortingLayer layerName, int order);
    void PlayFireFeet();
    void StopFireFeet();
    /// While this is set, he keeps his pose against every request for another.
    void SetHitPortal(bool value) { hitPortal = value; }

    // Tutorials in flight: player_controller_tutorials.cpp

    bool IsTheNewMechanicsTutorialActive() const;
    void ShowSmashPowerTutorial();
    void ContinueSmashPowerTutorial() { PowerSmash(); }
    void SmashPowerTutorialCompleted();
    void ShowTheNewMechanicsTutorial();
    void NewMechanicsTutorialCompleted();

    ProfileNames::Tutorials currentTutorial = ProfileNames::Tutorials::None;
    Ref<NormalGroundEnemy> normalGroundEnemyForTutorial;

    // Rival bots: bots/player_controller_bot.cpp and bots/player_controller_bot_speed.cpp

    /// Makes a bot of a fresh copy. It must come before the copy's first frame.
    void Bot_Init(int id, std::string country, std::string name, TypeBot typeBot, float offset_x);
    void Bot_LeaveTheAircraft();
    void Bot_ReachMainCharacterAnimation();
    void Bot_OpenParachuetAnimation();
    void Bot_ReportFirstLaunchStats();
    void Bot_UpdateSpeedByPlayerPerformance(CharacterPerformance performance);
    /// Over `timeDuration` seconds, during which no other change but a random speed applies; at once for 0.
    void Bot_AddSpeed(float speedToAdd, float timeDuration);
    void Bot_ReduceSpeed(float speedToReduce, bool evaluateMinSpeed);
    /// Between two fractions of its maximum.
    void Bot_SetRandomSpeed(float minPercentage, float maxPercentage);
    void Bot_StartAutomaticPowerSmash();
    void Bot_StopAutomaticPowerSmash();
    void Bot_WorldPortalOpen();
    /// A bot on screen finishes only by touching the light portal; one off screen, by its distance.
    void Bot_GoalReached(bool isRealLightPortalCollision);
    Bounds GetBounds() const;

    bool isBot = false;
    int bot_id = 0;
    TypeBot currentTypeBot = TypeBot::Weak;
    float bot_currentSpeed = 0;
    float bot_distance = 0;
    bool bot_enableDistanceReference = false;
    /// Parked beyond the level's bounds, where only its distance runs.
    bool bot_isOutScene = false;
    bool bot_isGoalReached = false;
    /// The race is over for this bot.
    bool isWorldPortalOpen = false;
    Ref<UserCard> bot_userCard;

private:
    static constexpr float kNever = -std::numeric_limits<float>::infinity();
    /// Added to the speed as the launch ends, which sets the brake going if that is above the maximum.
    static constexpr float kLaunchNudge = 0.2F;

    // player_controller.cpp

    void Initialization();
    void PlayerInput();
    bool TellTapFromHold();
    void FillCooldownBar();
    void Falling();
    void Rotate();
    void FramesAnimationReduction();
    void CharacterGravity();
    void ResetGravity();
    Routine ResetGravityCoroutine();
    bool IsAlive() const { return currentTypeDie == TypeNPCDie::None; }
    /// The level's speed or, for a bot, its own.
    float OwnSpeed() const;
    static bool IsInsideWorldPortal();

    Ref<Body> myBody;
    Ref<CircleCollider> myHitCircle;
    Ref<PlayerBricksDetection> playerBricksDetection;
    Ref<Rig> dovrik_skeletonAnimation_pivot_Animator;
    Ref<Node> colliderToHidePortal;
    CharacterMechanic currentCharacterMechanic = CharacterMechanic::Default;
    float initialHitRadius = 0;
    /// The falling pose has been set since the last bounce.
    bool isFalling = true;
    float accumulateTime = 0;

    // player_controller_states.cpp

    void BindStates();
    void EvaluateState();

    // player_controller_smash.cpp

    bool CanDoPowerSmash() const;
    void PowerSmash();
    void StartSmashCooldown();
    void ReportSmashAchievements();

    float fallForce = 20;
    float heightLimit = 20;
    bool isPowerSmashActive = false;
    float nextPowerSmashUse = kNever;
    bool fillCooldownInputBar = false;
    float challengePowerSmashTime_Start = kNever;
    int challengePowerSmashUsageCounter = 0;

    // The hold mechanics: player_controller_hold.cpp

    void SetUpMechanic();
    bool IsSurfing() const;
    void StartThePressAndHoldEvent();
    void FinishThePressAndHoldEvent();
    void CancelThePressAndHoldEvent();
    void ForgetPress();
    void StartStayInAirMechanic();
    void FinishStayInAirMechanic();
    void ElevationStayInAirCharacter();
    void PlayIdleSkySurfMechanic(BaseEnemy& enemy);
    void FallingSkySurfCharacter();
    void FinishSkySurfMechanic();
    void StopHoldMotion();
    void MoveSurfboard();
    void ResetSurfboardPosition();
    void ShowSurfboard(bool show);

    float timeToDetectHoldEvent = 0.25F;
    /// A press is being followed, to see whether it is a tap or a hold.
    bool canDetectUserInput = false;
    bool takeInitialInputValues = false;
    float firstTimeInputDetected = 0;
    bool isEnterOnHoldEvent = false;
    float holdEventDuration = 0;
    float initialHoldEventDuration = 0;
    bool canDecreaseTheHoldEventDuration = false;

    float stayInAirMechanicCooldown = 2;
    float stayInAirMechanicDuration = 1.5F;
    float stayInAirInitialElevationSpeed = 1;
    float stayInAirElevationAcceleration = 6;
    bool useElevationFeature = true;
    float stayInAirElevationSpeed = 0;
    bool isStayInAirIdleAnimationRunning = false;

    float skySurfMechanicCooldown = 4;
    float skySurfMechanicDuration = 1.5F;
    float skySurfFallingAcceleration = 2.5F;
    bool isSkySurfMechanicStarted = false;
    bool isSkySurfIdleAnimationRunning = false;
    float skySurfFallingSpeed = 0;
    bool isRepositionSkySufChar = false;
    Ref<Node> surfboard;
    Ref<Node> surfboardInitialParent;
    Vec3 surfboardInitialPosition{};
    Vec3 surfboardInitialRotation{};
    Vec3 surfboardInitialScale{1};

    // player_controller_contacts.cpp

    void SmashEnemies();
    void HitWhileRiding(BaseEnemy& enemy);
    void HitSimpleEnemy(BaseEnemy& enemy);
    void HitSharpTeethEnemy(SharpTeethEnemy& enemy);
    void HitSickEnemy(SickEnemy& enemy);
    /// Takes the enemy's coins and speed, bounces that high, and kills it.
    void KnockOut(BaseEnemy& enemy, float bounceHeight);
    void LoseSpeed(float penalty, bool flashes);

    /// An enemy other than a walker has been met in this frame.
    bool hasCollide = false;
    float challengeAttackedBySharpTeethEnemyTime_Start = kNever;
    int challengeSmashBoosterEnemiesCounter = 0;

    // player_controller_ground.cpp

    void GroundCollision();
    void CatchFallThroughGround();
    bool StampGroundContact();
    void ShowGroundSmash();
    void CreateHit_Player_smashDust_ForAnyThingInGroundParticle(float xPosition);
    static bool IsNearGround(const BaseEnemy& enemy);

    /// The least time between two walkers, and from a walker or the ground to the next smash.
    float fireRate = 0.05F;
    float lastGroundEnemyTypeCollision = kNever;

    // player_controller_death.cpp

    void PlayEnding();
    void CrashOnGround();
    void CrashOnPortal();
    static void ShowStandstill();
    void ReportGameOver(float gameOverViewDelay);
    void FinishDying(Vec3 meerkatOffset);
    Routine DieOnGroundCoroutine(float time);
    Routine DiePortalCoolDown();
    Routine DieByBossCoolDown();
    Routine DropToTheGround(float speed);
    Routine DunekindEndGameCoroutine(Vec3 character_offset);
    Routine RestartCoroutine();
    Routine RaquetBoosterBehaviour(AnimationState typeAnimation);

    /// The grace after a revive, in which he passes through simple enemies and rises out of the ground.
    bool secondOpportunityActive = false;
    bool isPlayerDieAnimationFinished = false;

    // player_controller_boss.cpp

    void BobTo(float y, void (PlayerController::*next)());
    void TakeRacquet();
    Routine BothHitCoolDown();
    Routine PlayerHitBossCoolDown();

    // player_controller_animation.cpp

    void ClearPose();
    std::string ChooseClip(AnimationState animationState, std::string_view stem) const;
    std::string GetRandomAnimation(std::string_view baseAnimName, int minIndex, int maxIndex) const;
    void ApplyPoseEffects(AnimationState animationState);
    void PlayPoseSound(AnimationState animationState);
    void ResetSkeletonPosition();

    std::vector<Ref<ParticleSystem>> fireFeet;
    Vec3 initialSkeletonLocalPosition{};
    std::string currentAnimationName;
    ParachuteAnimationState currentParachuteAnimState = ParachuteAnimationState::None;
    bool hitPortal = false;
    bool isDamageBySharpTeethEnemy = false;

    // player_controller_tutorials.cpp

    Routine FirstCallNewMechanicsTutorial();
    Routine ContinueTheNewMechanicsTutorial(float delay);
    Routine CallAutomaticallyThePressAndHoldEvent();
    void EndFlightTutorial();
    void MoveCharacterFrontTutorial();
    void ResetCharacterRenderPosition();
    void ChangeCharacterRender(std::string_view layerName, SortingLayer sortingLayerName, int sortingOrder,
                               Color color);

    int tutorialPhases = 1;

    // bots/player_controller_bot.cpp and bots/player_controller_bot_speed.cpp

    void Bot_SetUp();
    void Bot_Park();
    void Bot_CalculateDistance();
    void Bot_CheckOutLevelBounds();
    void Bot_ExitLevelBound();
    void Bot_EnterLevelBound();
    void Bot_ActivateFlag();
    void Bot_DeactivateFlag();
    Routine Bot_FirstPowerSmash();
    Routine Bot_AutomaticPowerSmash();
    Routine Bot_SmashAfter(float seconds);
    void Bot_SetReentrySpeed();
    Routine Bot_ReduceSpeedFaster();
    /// `max` for the first bot, down to `min` for the last.
    float CalculatePercentageSpeed(float min, float max) const;

    Template flag;
    Template userCard;
    std::string bot_country;
    std::string bot_name;
    float bot_initialOffset_x = 0;
    float bot_minimumSpeed = 0;
    float bot_maximumSpeed = 0;
    float bot_basePercentageSpeed = 0;
    Ref<Node> bot_distanceReference;
    Ref<Node> bot_flag;
    Vec2 bot_directionOutScene{};
    bool bot_isFirstBounce = false;
    bool bot_isTweenSpeedIncrementRunning = false;
    Tween bot_speedIncrementTween;
    bool bot_isRunningReduceSpeedFasterCoroutine = false;
    RoutineHandle bot_AutomaticSmashCoroutine;
    Ref<Node> bot_pivotFlag;
};

} // namespace hk
