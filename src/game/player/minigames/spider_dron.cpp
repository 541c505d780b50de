/*
 * Moves a drone through its life, from entrance to crash. OnStart either leaves the movement to
 * the base class, for the drone that brings the spider, or flies in by tween and then lays out the
 * pickups. StartSwing hangs the hero from the anchor, and OnFrame turns that anchor until Swing
 * finds that he has risen ahead of the drone and reports it to the minigame state. Fall hands the
 * movement back to the base class, and OnContact destroys the drone. InitialSpiderSwing has to
 * come before OnStart, which looks for the spider to decide whether the drone moves.
 */
#include "game/player/minigames/spider_dron.h"

#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "game/player/minigames/spider_minigame_state.h"
#include "game/player/player_controller.h"
#include "game/run/camera_control.h"
#include "game/run/collectables/coin.h"
#include "game/run/enemies/spider_enemy.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/run/tags.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/services/audio/sfx_manager.h"

#include <cmath>

namespace hk {
namespace {

constexpr float kRockAngle = 15;
constexpr float kRockSeconds = 1;
constexpr float kHoverX = -2.5F;
constexpr float kFlyInSeconds = 1;
constexpr float kDip = 0.3F;
constexpr float kDipSeconds = 0.5F;

/// Depths below the drone: a swing counts once it has been under the first, and ends on rising above the second.
constexpr float kSwingBeginsDepth = 1.6F;
// Smaller than the depth that arms the swing, so the frame that arms it cannot also end it by
// height.
constexpr float kSwingEndsDepth = 1.5F;
/// How far he reaches right of where he hangs.
constexpr float kHeroReach = 1.5F;

constexpr int kLastPhase = 4;
constexpr Vec3 kCoinSize{2.25F};
constexpr float kCircleMargin = 1.7F;
constexpr float kLeastCircleDepth = 1.6F;
/// From this drone on, the half circle hangs as low as there is room for.
constexpr float kDeepestPhase = 3;

constexpr float kFallSpeed = 15;
constexpr float kTumbleSeconds = 0.7F;
constexpr float kCrashDepth = 0.6F;

} // namespace

HK_COMPONENT(SpiderDron);

void SpiderDron::Describe(Fields& fields)
{
    MovingObject::Describe(fields);
    HK_FIELDS(fields, swingAnchor, dronControl, amountItemsReward, radiusCircleCoins);
}

void SpiderDron::OnStart()
{
    Node& node = GetNode();
    Sfx().dron_enter.Post(node);
    // A drone that was told to fall before it started must not get a fly-in, which would pull it
    // sideways.
    if (isFalling) {
        return;
    }
    if (isUsedToTransportSpiderEnemy) {
        useBaseClassMovement = static_cast<bool>(spiderEnemy);
    } else {
        // The pickups wait for the end of the flight because CreateRewards places them around the
        // drone's position at that moment.
        tween::MoveX(node, kHoverX, kFlyInSeconds).SetEase(Ease::OutSine).OnComplete(this, [this] { CreateRewards(); });
    }
}

void SpiderDron::OnFrame()
{
    // At game over a drone stands still, unless it carries a living spider or is already falling;
    // those two go on moving below.
    if (Game().Status() == GameControl::GameStatus::GameOver) {
        if (spiderEnemy && !spiderEnemy->IsDie()) {
            LeaveAtGameOver();
        } else if (!isFalling) {
            return;
        }
    }
    if (useBaseClassMovement) {
        MovingObject::OnFrame();
    }
    if (isSwinging && !isFalling) {
        Swing();
    }
}

// Rocks the anchor from -15 to 15 degrees and back, one second each way, slowing at both ends. The
// spider turns with it as its child.
void SpiderDron::InitialSpiderSwing(SpiderEnemy& spider)
{
    spiderEnemy = spider;
    spider.GetNode().SetParent(swingAnchor.Get());
    swingAnchor->SetLocalAngles({0, 0, -kRockAngle});
    tween::LocalRotate(*swingAnchor, {0, 0, kRockAngle}, kRockSeconds)
        .SetEase(Ease::InOutQuad)
        .SetLoops(Tween::kForever, LoopKind::Yoyo);
}

// Frees the drone for the hero: it stops travelling, the endless rocking no longer turns the
// anchor, and OnFrame no longer counts it as carrying the spider.
void SpiderDron::StopInitialSpiderSwing()
{
    useBaseClassMovement = false;
    tween::Kill(*swingAnchor);
    spiderEnemy = nullptr;
}

void SpiderDron::StartSwing(SpiderMinigameState& state, float swingSpeed)
{
    Node& node = GetNode();
    player_spiderMinigameState = state;
    Hero().DisablePhysics();
    Hero().GetNode().SetParent(swingAnchor.Get());
    speedSwing = swingSpeed;
    canEvaluateSwingCompleted = false;
    isSwinging = true;
    Sfx().dron_anchor_start.Post(node);
    tween::MoveY(node, node.Position().y - kDip, kDipSeconds).SetEase(Ease::OutElastic);
}

// Turns the anchor by one frame, or ends the swing. With the drone at height 4, a hero at 1 is 3
// below and arms the check; when he rises to 2.6 on the right he is 1.4 below, and the swing is
// over.
void SpiderDron::Swing()
{
    Node& hero = Hero().GetNode();
    const Vec3 hook = GetNode().Position();
    const float depth = hook.y - hero.Position().y;
    if (depth > kSwingBeginsDepth) {
        canEvaluateSwingCompleted = true;
    }
    // A long web would swing him out of sight on a narrow screen: there the swing ends as if he had let go.
    const bool isAtTheEdge = hero.Position().x > GameCamera().GetCameraBounds().Max().x - kHeroReach;
    // Being right of the drone is required, so rising on the left side does not end the swing.
    if (canEvaluateSwingCompleted && hero.Position().x > hook.x && (depth < kSwingEndsDepth || isAtTheEdge)) {
        // Cleared before the state is told, and the return skips the turning below, since the hero
        // no longer hangs from this anchor.
        isSwinging = false;
        player_spiderMinigameState->PhaseCompleted();
        Sfx().dron_anchor_stop.Post(GetNode());
        return;
    }

    swingAnchor->Rotate({0, 0, speedSwing * Time::Delta()});
    Sfx().PlaySoundDronAngle(swingAnchor->LocalAngles().z);
    // As a child of the anchor he would tilt with it. He is set upright first, and then only his
    // pivot is turned, to point along the web.
    hero.SetAngles({});
    Node& pivot = *Hero().dovrik_skeletonAnimation_pivot;
    const Vec3 web = hook - pivot.Position();
    // Taking off 90 makes a drone straight above give 0: its web points at 90 degrees. A drone up
    // and to the left, at 135, tilts him by 45.
    pivot.SetAngles({0, 0, Degrees(std::atan2(web.y, web.x)) - 90});
}

// Widens the half circle and hangs it lower from drone to drone. With the drone at 3, the lowest
// view at -4 and a radius of 3, room is 7 - 1.7 - 1.5 = 3.8; the second drone uses 3.8 / 3 * 2,
// about 2.53, so the centre lies at about 0.47.
void SpiderDron::CreateRewards()
{
    const Vec3 position = GetNode().Position();
    phaseCounter = Hero().spiderMinigameState->phaseCounter + 1;
    const auto phase = static_cast<float>(phaseCounter);
    // A radius of 3 stays 3 on the second drone and becomes 4.5 on the third and 6 on the fourth.
    if (phaseCounter > 1) {
        radiusCircleCoins *= phase / 2;
    }
    const float room =
        position.y - GameCamera().GetCameraPositionIntoLevel_MinY() - kCircleMargin - radiusCircleCoins / 2;
    distanceCoins_Y = position.y - Clamp(room / kDeepestPhase * phase, kLeastCircleDepth, room);
    InstantiateInCircle(Vfx().Coin_Gold, kCoinSize, {position.x, distanceCoins_Y, position.z}, amountItemsReward);
    rewardsCreated = true;
}

void SpiderDron::InstantiateInCircle(const Template& obj, Vec3 size, Vec3 location, int numberItems)
{
    for (int index = 0; index < numberItems; ++index) {
        // Whole degrees: 12 items give steps of 15, starting at 15 / 2 = 7 and ending at 172. With
        // no items the loop never runs, so there is no division by 0.
        const int step = 180 / numberItems;
        const int angle = step / 2 + index * step;
        const Vec3 place = OrbitPosition(location, radiusCircleCoins, static_cast<float>(angle));
        Node* item = index == numberItems - 1 ? InstantiateLastItem(place) : nullptr;
        if (item == nullptr) {
            item = &obj.Instantiate(place);
            item->SetLocalScale(size);
        }
        // Makes the pickups travel with the drone.
        item->SetParent(&GetNode());
        if (auto* coin = item->TryGet<Coin>()) {
            coin->followCharacter = false;
        }
        coinsCollection.emplace_back(item);
    }
}

/// Null when it is only one more coin.
Node* SpiderDron::InstantiateLastItem(Vec3 place) const
{
    if (phaseCounter < kLastPhase) {
        return &dronControl.Instantiate(place);
    }
    const int prize = Hero().spiderMinigameState->Prize();
    return prize > 0
               ? &BasePlayerState::InstantiateAlienCoin(place, nullptr, prize, /*followCharacter=*/false).GetNode()
               : nullptr;
}

Vec3 SpiderDron::OrbitPosition(Vec3 centerPoint, float radius, float angle)
{
    // Subtracting puts growing angles from left through the bottom to the right: with a radius of
    // 3, angle 180 is 3 right of the centre.
    return centerPoint - Vec3(std::cos(Radians(angle)), std::sin(Radians(angle)), 0) * radius;
}

// Lets the base class drop the drone straight down at its own speed, not the level's.
void SpiderDron::Fall()
{
    Node& node = GetNode();
    // Ends a fly-in or dip that would work against the fall. It has to come before the tumble
    // starts, or it would end that too.
    tween::Kill(node);
    // OnContact needs the collider to notice the ground.
    node.Get<Collider>().SetEnabled(true);
    useBaseClassMovement = true;
    useLevelSpeed = false;
    direction = {0, -1, 0};
    speed = kFallSpeed;
    isSwinging = false;
    HideCoins();
    node.Get<Rig>().Play("Fall");
    tween::RotateBy(node, {0, 0, 360}, kTumbleSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, LoopKind::Incremental);
    isFalling = true;
}

void SpiderDron::HideCoins()
{
    for (const Ref<Node>& item : coinsCollection) {
        // An item may have been destroyed since it was laid out, which leaves its reference empty.
        if (item) {
            item->SetActive(false);
        }
    }
}

// A portal removes the drone without a crash; the ground adds the effect, placed by the level's
// ground height and not by the drone's own. Other contacts are ignored.
void SpiderDron::OnContact(Collider& other)
{
    Node& node = GetNode();
    if (other.GetNode().name == "Portal_World_Middle") {
        node.Destroy();
    } else if (other.HasTag(tags::kGround)) {
        Vfx().Swing_Drone_Crash.Instantiate(
            {node.Position().x, Level().groundPosition_Y - kCrashDepth, node.Position().z});
        Sfx().PlayExplosion(node);
        node.Destroy();
    }
}

void SpiderDron::OnDestroy()
{
    // When everything is torn down together, the game control or its sound manager may already be
    // gone.
    if (GameControl::instance && Game().sfxManager) {
        Sfx().dron_exit.Post(GetNode());
    }
}

} // namespace hk
