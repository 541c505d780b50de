/*
 * Drives the boss at the portals and in the duel, told apart by isInsidePortal. At a portal, the
 * Run state starts his flight, OnContact remembers the light he touches and OnFrame hides him once
 * he has reached its x. In the duel, Move waits, MoveCoolDown sends him charging at the hero's
 * height and Stop ends the charge; Damage or Defetead then records a result. His movements are
 * tweens on his own node, which is why one call in Stop can end them.
 */
#include "game/run/boss/boss_controller.h"

#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/render/sprite_mask.h"
#include "engine/ui/canvas.h"
#include "game/data/database.h"
#include "game/player/player_controller.h"
#include "game/run/level_manager.h"
#include "game/run/tags.h"
#include "game/screens/effects/vfx_manager.h"
#include "game/screens/game_view.h"
#include "game/screens/ui_controller.h"
#include "platform/platform.h"

namespace hk {
namespace {

struct BossClip {
    const char* name;
    bool loops;
};

/// In the order of `AnimationState`.
constexpr std::array<BossClip, 8> kClips{{
    {"Idle", true},
    {"Laugh", false},
    {"Laugh_idle", true},
    {"Run", false},
    {"Punch", false},
    {"Punch_Laugh", true},
    {"Punch_Lose", false},
    {"Punch_Win", false},
}};

constexpr float kFlightDistance = 15;
constexpr float kFlightDuration = 1.3F;
/// Behind the hero, so that the charge always meets him.
constexpr float kChargeEndX = -10;
constexpr float kChargeDuration = 2;
constexpr float kTobbinDropDelay = 0.35F;

/// Throws a node up and sideways, and lets it fall to `landingY`.
void Toss(Node& node, float sideways, float landingY, float fallDuration)
{
    constexpr float kPeakY = 7;
    constexpr float kRiseDuration = 1;
    tween::MoveY(node, kPeakY, kRiseDuration);
    // Delayed until the rise is over, and gathering speed as a fall does. A fall of 0.8 seconds
    // makes the whole toss last 1.8, with the sideways move done at the peak.
    tween::MoveY(node, landingY, fallDuration).SetEase(Ease::InQuad).SetDelay(kRiseDuration);
    tween::MoveX(node, node.Position().x + sideways, kRiseDuration);
}

} // namespace

HK_COMPONENT(BossController);

void BossController::Describe(Fields& fields)
{
    HK_FIELDS(fields, skeletonAnimation, particles, BossResistanceMin, BossResistanceMax, tobbinStatic, isInsidePortal,
              barHealth, myCanvas, yOffset);
}

void BossController::OnStart()
{
    // The copy in the duel keeps no portal. OnContact then ignores the light, so that copy never
    // hides.
    if (isInsidePortal) {
        portal = GetNode().Parent();
    }
    health = DataBase::GetBossHealth();
    SetBossState(BossState::Idle);
    // Kept relative to the parent, so that HideInPortal can put him back wherever the portal
    // stands.
    initPosition = GetNode().LocalPosition();
}

void BossController::OnFrame()
{
    // Touching the light is not enough: he must be in flight and level with it. HideInPortal
    // clears the light, so this runs once for a contact.
    if (active && portalLight && GetNode().Position().x >= portalLight->Position().x) {
        HideInPortal();
    }
    if (!isInsidePortal) {
        barHealth->SetPosition(worldToUISpace(*myCanvas, GetNode().Position()));
    }
}

void BossController::OnContact(Collider& other)
{
    if (portal && other.HasTag(tags::kLightPortal)) {
        portalLight = other.GetNode();
    }
}

void BossController::HideInPortal()
{
    portalLight = nullptr;
    // The flight's tween must end before he is put back, or it would go on moving him away from
    // there.
    Stop();
    GetNode().SetLocalPosition({initPosition, 0});
    SetBossState(BossState::Laugh);
    GetNode().SetActive(false);
}

void BossController::VanishBehind(SpriteMask& mask)
{
    skeletonAnimation->mask = mask;
}

Vec3 BossController::worldToUISpace(const Canvas& parentCanvas, Vec3 worldPos) const
{
    const Node& canvas = parentCanvas.GetNode();
    // The offset is in the canvas's units, so the point is taken into its local space, shifted
    // there and turned back.
    const Vec3 onCanvas = canvas.InverseTransformPoint(Vfx().WorldToUISpace(parentCanvas, worldPos));
    // The offset is measured on a canvas as tall as at 16:9. On a narrower screen the canvas grows taller and its
    // units shrink beside the boss, whom the camera draws by the screen's height; the offset grows as much, so that
    // the bar clears his crown at every shape.
    const float stretch = canvas.LocalRect().Size().y / Canvas::kDesignSize.y;
    // On a canvas 1.5 times as tall as the design, an offset of 100 becomes 150.
    return canvas.TransformPoint(onCanvas + Vec3(0, yOffset * stretch, 0));
}

void BossController::SetBossState(BossState state)
{
    switch (state) {
    case BossState::Idle:
        SetAnimationState(AnimationState::Idle);
        break;
    case BossState::Laugh:
        SetAnimationState(AnimationState::Laugh);
        SetAnimationState(AnimationState::Laugh_Idle, true);
        break;
    case BossState::Run:
        SetAnimationState(AnimationState::Run);
        tween::MoveX(GetNode(), GetNode().Position().x + kFlightDistance, kFlightDuration).SetEase(Ease::Linear);
        active = true;
        break;
    case BossState::Hit_player:
        // Only this clip replaces the current one. The other two are queued behind it, and the
        // last loops until another state is set.
        SetAnimationState(AnimationState::Punch);
        SetAnimationState(AnimationState::Punch_Lose, true);
        SetAnimationState(AnimationState::Punch_Laugh, true);
        break;
    case BossState::Defeat:
        log::Note("Defeated");
        // Queued, so that it follows the clip in progress and does not cut it off.
        SetAnimationState(AnimationState::Punch_Win, true);
        break;
    }
}

TrackEntry* BossController::SetAnimationState(AnimationState animationState, bool queuesAnimation)
{
    const auto index = static_cast<std::size_t>(animationState);
    // The value is used as an index into kClips, so a new animation needs its entry at the same
    // place there. A value beyond the table gives null.
    if (index >= kClips.size()) {
        return nullptr;
    }
    const auto [name, loops] = kClips[index];
    return queuesAnimation ? &skeletonAnimation->Queue(name, loops) : &skeletonAnimation->Play(name, loops);
}

void BossController::Move(float delay)
{
    log::Note("MOVE {}", delay);
    CallLater("MoveCoolDown", delay, [this] { MoveCoolDown(); });
}

void BossController::MoveCoolDown()
{
    Node& node = GetNode();
    node.SetActive(true);
    SetBossState(BossState::Idle);
    // The hero's height is taken once, as the charge begins; the tween that follows moves only
    // along x.
    node.SetLocalPosition({node.Position().x, Hero().GetNode().LocalPosition().y, 0});
    tween::MoveX(node, kChargeEndX, kChargeDuration).SetEase(Ease::Linear);
}

void BossController::Stop()
{
    tween::Kill(GetNode());
}

int BossController::Damage()
{
    --health;
    // Stored at every hit, so that the loss outlasts the run.
    Prefs().SetInt("BossHealth", health);
    Ui().gameView->UpdateBossBar(/*defeated=*/false);
    DataBase::FirstHitToBoss();
    return health;
}

void BossController::Defetead()
{
    DataBase::SetBossDefeated();
    Level().SetMaxLevel();
    SetBossState(BossState::Defeat);
    // The boss rises for a full second, so Tobbin comes loose at 0.35 while he is still on his way
    // up.
    CallLater("DropTobbin", kTobbinDropDelay, [this] { DropTobbin(); });
    Toss(GetNode(), /*sideways=*/2, /*landingY=*/-1, /*fallDuration=*/0.8F);
    for (const Ref<Node>& effect : particles) {
        effect->SetActive(false);
    }
    Ui().gameView->UpdateBossBar(/*defeated=*/true);
}

void BossController::DropTobbin()
{
    tobbinStatic->SetActive(true);
    // Freed from his parent before the toss, so that his arc is not added to the parent's
    // movement.
    tobbinStatic->SetParent(nullptr);
    Toss(*tobbinStatic, /*sideways=*/-3, /*landingY=*/-4, /*fallDuration=*/0.7F);
    // Two full turns in 1.5 seconds, a little less than the 1.7 that his toss lasts.
    tween::RotateBy(*tobbinStatic, {0, 0, -720}, 1.5F);
}

} // namespace hk
