/*
 * Lets a meerkat drift until it hits a portal or is caught, and then seats it in the hero's
 * backpack. A catch runs from Die through FollowCharacter into the Catch routine, which waits out
 * the hit pose before ClimbIntoBackpack. The flag dunekindTaken ends the drifting and guards the
 * pose. GameOver expects a seated meerkat and takes it out again.
 */
#include "game/run/enemies/suricata_controller.h"

#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "game/player/player_controller.h"
#include "game/run/enemies/suricata_animation_controller.h"
#include "game/run/game.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/run/scrolling/drift.h"
#include "game/screens/effects/vfx_manager.h"

namespace hk {
namespace {

using State = SuricataAnimationController::AnimationState;

constexpr float kCatchOffset = 0.25F;
constexpr float kCatchRecoveryRate = 6;
constexpr float kCatchSlowdown = 0.05F;
constexpr float kCatchSeconds = 0.3F;

// Its seat, in the backpack's own space.
constexpr Vec2 kSeatPosition{0.513F, 0.678F};
constexpr Vec3 kSeatAngles{0, 0, -72.68F};
constexpr float kSeatScale = 0.7F;
constexpr float kClimbSeconds = 0.3F;
constexpr float kJumpOutSeconds = 0.33F;

constexpr int kBehindHero = -2;
constexpr int kBeforeHero = 1;

} // namespace

HK_COMPONENT(SuricataController);

void SuricataController::Initialization()
{
    BaseEnemy::Initialization();
    suricataAnimControl = GetNode().Get<SuricataAnimationController>();
}

void SuricataController::OnStart()
{
    // A meerkat caught before its first frame keeps the pose that the catch gave it.
    if (!dunekindTaken) {
        suricataAnimControl->SetAnimationState(State::Idle);
    }
}

void SuricataController::OnFrame()
{
    BaseEnemy::OnFrame();
    if (!dunekindTaken) {
        DriftToHeroHeight(GetNode());
    }
}

void SuricataController::Die(PlayerController* /*playerController*/, TypeNPCDie typeDie, bool /*deactivateEnemy*/)
{
    // Off before either outcome, so no further contact can set off a second death.
    myCollider2D->SetEnabled(false);
    if (typeDie == TypeNPCDie::OnPortal) {
        ShowDeathEffect(Vfx().Monster_Special_Bomb_Explosion);
        CrashOnPortal();
        GetNode().Destroy();
    } else if (typeDie == TypeNPCDie::ByPlayer) {
        FollowCharacter();
    }
}

void SuricataController::FollowCharacter()
{
    // Set before the routine starts, so that OnFrame stops steering the node that Catch is about
    // to place.
    dunekindTaken = true;
    StartRoutine(Catch());
}

Routine SuricataController::Catch()
{
    GetNode().SetX(Hero().GetNode().Position().x + kCatchOffset);
    Vfx().Suricata_Catch.Instantiate(GetNode().Position());
    // Time drops to 0.05 at once, with no delay or hold. Growing by 6 for each scaled second, it
    // is back at 1 after (1 - 0.05) / 6, about 0.16 scaled seconds.
    Game().SetSlowMotion(kCatchRecoveryRate, kCatchSlowdown, 0, 0);
    myCollider2D->SetEnabled(false);
    StopMovement();
    ++Level().dunekindsHitCounter;
    // Gives the level the reference to the meerkat that now rides along.
    Level().dunekindCollected = this;
    suricataAnimControl->SetAnimationState(State::InGame_Hit);
    co_await Seconds(kCatchSeconds);

    isHitAnimationCompleted = true;
    Vfx().Suricata_GiftExplosion.Instantiate(suricataAnimControl->pivot_gift->Position());
    Vfx().Suricata_BalloonExplosion.Instantiate(suricataAnimControl->pivot_balloon->Position());
    ClimbIntoBackpack();
}

void SuricataController::ClimbIntoBackpack()
{
    Node& node = GetNode();
    suricataAnimControl->SetAnimationState(State::InGame_Follow_Dovrik);
    // The parent comes first, because the tweens below work in the backpack's space. The node
    // keeps its own local depth.
    node.SetParent(Hero().backpack.Get());
    tween::LocalMove(node, Vec3(kSeatPosition, node.LocalPosition().z), kClimbSeconds);
    tween::LocalRotate(node, kSeatAngles, kClimbSeconds);
    tween::Scale(node, kSeatScale, kClimbSeconds).OnComplete(this, [this] {
        // Goes behind the hero only once the climb is over, so the climb itself keeps the earlier
        // drawing order.
        suricataAnimControl->ChangeSortingOrder(kBehindHero);
    });
}

void SuricataController::GameOver(Vec3 character_offset)
{
    Node& node = GetNode();
    // Leaves the backpack first, since the tweens below aim at world values. The hero's position
    // is read once, so the jump does not follow him if he moves.
    node.SetParent(nullptr);
    suricataAnimControl->ChangeSortingOrder(kBeforeHero);
    suricataAnimControl->SetAnimationState(State::InGame_Gameover);
    tween::Move(node, Hero().GetNode().Position() + character_offset, kJumpOutSeconds);
    // Undoes the tilt of the seat.
    tween::Rotate(node, Vec3(0), kJumpOutSeconds);
}

} // namespace hk
