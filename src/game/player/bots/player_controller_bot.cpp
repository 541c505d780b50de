/*
 * Lets a PlayerController run as a rival, with a race distance that is kept apart from its
 * physics. Bot_CalculateDistance advances that distance by the bot's own speed and derives the
 * bot's x and progress bar from it. Body and collider work only on screen: Bot_CheckOutLevelBounds
 * parks a bot that leaves and drops it in again from above when it returns. Bot_Init has to come
 * before Bot_SetUp, which uses up the stored country and name.
 */
#include "engine/animation/rig.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "game/player/bots/user_card.h"
#include "game/player/player_controller.h"
#include "game/player/states/first_launch_state.h"
#include "game/run/camera_control.h"
#include "game/run/level_manager.h"
#include "game/screens/game_view.h"
#include "game/screens/ui_controller.h"

namespace hk {
namespace {

constexpr Color kGhostly{1, 1, 1, 0.75F};
constexpr Vec3 kCardOffset{-0.7F, 2.55F, -0.3F};
/// Run distance for each unit of speed and second.
constexpr float kDistancePerSpeed = 0.1F;
constexpr float kReentryHeight = 10;
/// How far inside the screen's edge the arrow stands.
constexpr float kFlagMargin = 1;

/// The angle at which the arrow, drawn pointing down, points at something out of view; nothing for one in view.
std::optional<float> AngleTowards(const Bounds& target, const Bounds& view)
{
    // Only a target wholly past an edge counts as out of view. The sides are tested before bottom
    // and top, so one that is both left of and above the view gets -90.
    if (target.Max().x < view.Min().x) {
        return -90;
    }
    if (target.Min().x > view.Max().x) {
        return 90;
    }
    if (target.Max().y < view.Min().y) {
        return 0;
    }
    if (target.Min().y > view.Max().y) {
        return -180;
    }
    return std::nullopt;
}

} // namespace

void PlayerController::Bot_Init(int id, std::string country, std::string name, TypeBot typeBot, float offset_x)
{
    isBot = true;
    bot_id = id;
    bot_country = std::move(country);
    bot_name = std::move(name);
    currentTypeBot = typeBot;
    bot_initialOffset_x = offset_x;
}

void PlayerController::Bot_SetUp()
{
    LevelManager& level = Level();
    Node& node = GetNode();
    node.name = fmt::format("Bot_{}", bot_id);
    // Each call marks the drawn skin as used, so it is made once for each bot.
    skeletonAnimation->SetSkin(level.Bots_GetSkin());
    skeletonAnimation->color = kGhostly;
    parachuteSkeletonAnimation->SetSkin(level.Bots_GetParachute());
    parachuteSkeletonAnimation->color = kGhostly;
    colliderToHidePortal->SetActive(false);

    // Hangs from the common parent and not from the bot, so that moving the bot does not change
    // its distance.
    bot_distanceReference = Node::Create("DistanceReference_" + node.name, level.bots_parent.Get());
    bot_distanceReference->SetPosition({bot_initialOffset_x, 0, 0});

    bot_flag = flag.Instantiate(level.bots_parent.Get());
    bot_flag->name = "Flag_" + node.name;
    bot_pivotFlag = bot_flag->Child(0);
    Bot_DeactivateFlag();

    bot_userCard = userCard.Instantiate(&node).Get<UserCard>();
    // The strings are handed to the card, which later supplies the name and flag for the results;
    // the bot's own fields are left empty.
    bot_userCard->SetData(std::exchange(bot_country, {}), std::exchange(bot_name, {}));
    bot_userCard->GetNode().SetLocalPosition(kCardOffset);
    SetAnimationState(AnimationState::Acro_Idle);
}

Bounds PlayerController::GetBounds() const
{
    return myHitCircle->GetBounds();
}

void PlayerController::Bot_LeaveTheAircraft()
{
    GetNode().SetParent(Level().bots_parent.Get());
}

void PlayerController::Bot_ReachMainCharacterAnimation()
{
    // The random duration lets the bots draw level with the hero at different moments.
    tween::MoveY(GetNode(), Hero().GetNode().Position().y, Rng().Float(1, 1.4F)).SetEase(Ease::OutSine);
}

void PlayerController::Bot_OpenParachuetAnimation()
{
    FirstLaunchState::SwingUnderParachute(GetNode(), Level().startingCharPosition.x + bot_initialOffset_x);
}

void PlayerController::Bot_CalculateDistance()
{
    if (!bot_enableDistanceReference) {
        return;
    }
    const LevelManager& level = Level();
    // A speed of 50 makes 5 units a second, or 0.1 in a frame of 0.02 s.
    bot_distanceReference->Translate({kDistancePerSpeed * bot_currentSpeed * Time::Delta(), 0, 0});
    bot_distance = glm::length(bot_distanceReference->Position());
    // The hero's place on screen is the yardstick: a bot at distance 120 stands 20 to the right of
    // a hero at 100.
    GetNode().SetX(Hero().GetNode().Position().x + bot_distance - level.GetCharacterDistance());
    Ui().gameView->UpdateDistanceBarBot(bot_id, (bot_distance - level.currentWorldInitialDistance) /
                                                    level.currentWorldTotalDistance);
    if (bot_distance > level.portalDistance) {
        // False means that the distance alone says so. Bot_GoalReached ignores this for a bot on
        // screen, which finishes by touching the portal.
        Bot_GoalReached(false);
    }
}

void PlayerController::Bot_CheckOutLevelBounds()
{
    if (isWorldPortalOpen || bot_isGoalReached || !IsAlive()) {
        return;
    }
    const LevelManager& level = Level();
    // Points to the side of the level's centre on which the bot is, so that this side's edge is
    // tested.
    bot_directionOutScene = {Sign(GetNode().Position().x - level.GetNode().Position().x), 0};
    const bool isOut = level.CheckRecycleCondition(GetBounds(), 0, {bot_directionOutScene, 0});
    // bot_isOutScene remembers the last answer, so parking and re-entry each run once for a
    // crossing and not at every check.
    if (isOut && !bot_isOutScene) {
        Bot_ExitLevelBound();
    } else if (!isOut && bot_isOutScene) {
        Bot_EnterLevelBound();
    }
}

void PlayerController::Bot_Park()
{
    Bot_StopAutomaticPowerSmash();
    myHitCircle->SetEnabled(false);
    // Without velocity or gravity the body does not fall out of sight while the distance goes on
    // moving the bot sideways.
    myBody->kind = Body::Kind::Kinematic;
    myBody->velocity = {};
    myBody->gravityScale = 0;
    bot_isOutScene = true;
}

void PlayerController::Bot_ExitLevelBound()
{
    Bot_Park();
    bot_isFirstBounce = true;
    // The hero's band may stay the same for a long time, so it is applied here without waiting for
    // the next change.
    Bot_UpdateSpeedByPlayerPerformance(Level().currentMainCharPerformance);
}

void PlayerController::Bot_EnterLevelBound()
{
    // The height is set while the collider is still off, so that the bot does not collide where it
    // was parked.
    GetNode().SetY(kReentryHeight);
    myHitCircle->SetEnabled(true);
    myBody->kind = Body::Kind::Dynamic;
    ResetGravity();
    Bot_SetReentrySpeed();
    Bot_StartAutomaticPowerSmash();
    bot_isOutScene = false;
}

void PlayerController::Bot_ActivateFlag()
{
    if (!bot_enableDistanceReference) {
        return;
    }
    const Bounds view = GameCamera().GetCameraBounds();
    const std::optional<float> angle = AngleTowards(GetBounds(), view);
    bot_flag->SetActive(angle.has_value());
    if (angle) {
        // The arrow stays one unit inside the view: if that reaches from -8 to 8 and the bot is at
        // x 12, the arrow stands at 7.
        const Vec2 spot =
            glm::clamp(Vec2(GetNode().DrawnPosition()), Vec2(view.Min()) + kFlagMargin, Vec2(view.Max()) - kFlagMargin);
        bot_flag->SetPosition({spot, GetNode().Position().z});
        bot_pivotFlag->SetAngles({0, 0, *angle});
    }
}

void PlayerController::Bot_DeactivateFlag()
{
    bot_flag->SetActive(false);
}

void PlayerController::Bot_StartAutomaticPowerSmash()
{
    // A second routine beside a running one would double the smashes.
    if (!bot_AutomaticSmashCoroutine.IsRunning()) {
        bot_AutomaticSmashCoroutine = StartRoutine(Bot_AutomaticPowerSmash());
    }
}

void PlayerController::Bot_StopAutomaticPowerSmash()
{
    bot_AutomaticSmashCoroutine.Stop();
}

Routine PlayerController::Bot_AutomaticPowerSmash()
{
    while (true) {
        // The pause is drawn anew each time, so the bot keeps no steady rhythm.
        co_await Bot_SmashAfter(Rng().Float(1.5F, 3));
    }
}

Routine PlayerController::Bot_FirstPowerSmash()
{
    // Half of the bots, on average, make no early smash.
    if (Rng().Int(0, 2) == 0) {
        co_await Bot_SmashAfter(Rng().Float(0.7F, 1.7F));
    }
}

Routine PlayerController::Bot_SmashAfter(float seconds)
{
    co_await Seconds(seconds);
    // Checked after the wait, since the bot may have left the screen in the meantime.
    if (!bot_isOutScene && CanDoPowerSmash()) {
        PowerSmash();
    }
}

void PlayerController::Bot_WorldPortalOpen()
{
    // An unfinished minigame is closed before the physics and the child nodes are switched off.
    if (isRunningMinigame) {
        FinishCurrentState(PlayerStateFinishType::Incomplete_Fast);
    }
    DisablePhysics();
    Bot_Park();
    for (Node* child : GetNode().Children()) {
        child->SetActive(false);
    }
    isWorldPortalOpen = true;
    // The race is over: a bot still on its way never finishes, nor is it pointed at.
    bot_currentSpeed = 0;
    bot_enableDistanceReference = false;
    Bot_DeactivateFlag();
}

void PlayerController::Bot_GoalReached(bool isRealLightPortalCollision)
{
    // A bot finishes once only: off screen by its distance, or on screen by really touching the
    // portal.
    if (bot_isGoalReached || (!bot_isOutScene && !isRealLightPortalCollision)) {
        return;
    }
    bot_currentSpeed = 0;
    bot_enableDistanceReference = false;
    // The bot is hidden and not destroyed, because ReportGoalReached still reads its user card.
    GetNode().SetActive(false);
    Bot_DeactivateFlag();
    Bot_StopAutomaticPowerSmash();
    Level().ReportGoalReached(bot_id);
    bot_isGoalReached = true;
}

} // namespace hk
