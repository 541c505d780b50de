/*
 * Scrolls the portal past the hero and switches its inside on at the entry and off at the exit,
 * each time under a short flash. Every frame until the game is over moves it, has the next world
 * loaded once it crosses x = 0, and parks it when the exit shield is out of bounds.
 * ShowWorldPortal and HideWorldPortal change the hero's and the level's state at once and leave
 * the visible change to the routines Open and Close. Those routines slow the portal through the
 * speed limits that Move reads by way of GetBaseSpeed.
 */
#include "game/run/portals/world_portal.h"

#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "game/player/player_controller.h"
#include "game/run/boss/boss_controller.h"
#include "game/run/camera_control.h"
#include "game/run/enemies/suricata_animation_controller.h"
#include "game/run/enemies/suricata_flag.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/run/portals/light_portal.h"
#include "game/run/portals/portal_generator.h"
#include "game/run/spawning/spawn_manager.h"
#include "game/screens/ui_controller.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {
namespace {

constexpr Vec3 kParkingPlace{50, 8.5F, 2};
/// Of the exit; the entry is as far to the left.
constexpr Vec3 kLightPortalPlace{14.47F, -12.75F, 0.4F};
constexpr Vec3 kLightPortalScale{0.88F, 0.88F, 1};
constexpr float kSweepWidth = 50;

constexpr float kFlashDuration = 0.1F;
constexpr float kTopSpeedInFlash = 1;
constexpr float kTopSpeedWhileOpen = 40;
constexpr float kNormalCameraSize = 5.4F;

// The flag is not checked here, so callers must first make sure that there is one.
void SortRecordFlag(SortingLayer layer, int order)
{
    SuricataAnimationController& look = *Spawns().suricataFlag->suricataAnimControl;
    look.ChangeLayer(layer);
    look.ChangeSortingOrder(order);
}

} // namespace

HK_COMPONENT(WorldPortal);

void WorldPortal::Describe(Fields& fields)
{
    HK_FIELDS(fields, background, enemy_Recycle, lightPortalPrefab, portalReference_1, portalReference_2,
              portalController, boss, direction);
}

void WorldPortal::OnEnable()
{
    // Both lights are made in OnStart, so an enabling before that skips this part.
    if (firstLightPortal) {
        if (!Level().isChallengeModeEnable) {
            boss->GetNode().SetActive(true);
            boss->SetBossState(BossController::BossState::Laugh);
        }
        for (const Ref<LightPortal>& light : {firstLightPortal, secondLightPortal}) {
            light->GetNode().SetLocalScale(kLightPortalScale);
            light->GetNode().SetActive(true);
        }
    }
    portalReference_1->SetActive(true);
    portalReference_2->SetActive(true);
}

void WorldPortal::OnStart()
{
    savedPortal = false;
    useClampLevelSpeed = true;
    UseLevelSpeedRange();
    speed = Level().GetForegroundEnvironmetLayerSpeed();

    firstLightPortal = CreateLightPortal(-kLightPortalPlace.x);
    firstLightPortal->SetFirstLightPortal(*boss);
    secondLightPortal = CreateLightPortal(kLightPortalPlace.x);
    secondPortalShield = secondLightPortal->portalShieldDetector;
    secondLightPortal->isFirstLightPortal = false;
    secondLightPortal->GetNode().SetActive(false);

    background->SetActive(false);
    // Taken before IncreaseEnemyReycleObject can detach and stretch the area;
    // ResetEnemyRecycleObject puts these values back.
    enemy_RecycleInitialLocalPosition = enemy_Recycle->LocalPosition();
    enemy_RecycleInitialLocalScale = enemy_Recycle->LocalScale();
    IsWorldPortalOpen = false;
}

LightPortal& WorldPortal::CreateLightPortal(float x)
{
    Node& light = lightPortalPrefab.Instantiate(&GetNode());
    light.SetLocalPosition({x, kLightPortalPlace.y, kLightPortalPlace.z});
    return light.Get<LightPortal>();
}

void WorldPortal::OnDisable()
{
    // A scene that unloads takes the whole portal with it.
    if (!GetNode().IsActive()) {
        return;
    }
    for (const Ref<LightPortal>& light : {firstLightPortal, secondLightPortal}) {
        if (light) {
            light->ResetLightPortal();
        }
    }
    portalReference_1->SetActive(false);
    portalReference_2->SetActive(false);
}

void WorldPortal::OnFrame()
{
    // Once set, this ends all work per frame, so the gel is stored once at the end of a run.
    // Between GameOver and isFullyGameOver the portal stands still and nothing is stored.
    if (savedPortal) {
        return;
    }
    if (Game().Status() != GameControl::GameStatus::GameOver) {
        Move();
        OutBounds();
        LoadNewLevel();
    } else if (Level().isFullyGameOver) {
        savedPortal = true;
        portalController->SavePortal(false);
    }
}

void WorldPortal::Move()
{
    // At speed 20, a base speed of 5 and a frame of 0.02 seconds, the step is 20 / 10 * 5 * 0.02 =
    // 0.2 to the left.
    movement = direction * (speed / 10 * GetBaseSpeed() * Time::Delta());
    GetNode().Translate(movement);
}

float WorldPortal::GetBaseSpeed() const
{
    if (!Game().levelManager) {
        return 1;
    }
    const float levelSpeed = Level().currentSpeed;
    // With the flash's limits of 0 and 1, a level speed of 12 counts as 1; with the open portal's
    // 0 and 40 it is 12 again.
    return useClampLevelSpeed ? Clamp(levelSpeed, minClampLevelSpeed, maxClampLevelSpeed) : levelSpeed;
}

void WorldPortal::UseLevelSpeedRange()
{
    minClampLevelSpeed = Level().minClampLevelSpeed;
    maxClampLevelSpeed = Level().maxClampLevelSpeed;
}

Bounds WorldPortal::GetBounds() const
{
    // Before OnStart there is no exit shield, and the bounds are empty.
    return secondPortalShield ? secondPortalShield->GetBounds() : Bounds{};
}

void WorldPortal::OutBounds()
{
    if (!Level().CheckRecycleCondition(GetBounds(), 0, direction)) {
        return;
    }
    log::Note("Out of bounds {}", Level().level);
    // Parking at x = 50 also keeps LoadNewLevel, which runs next in this frame, from loading a
    // world although newLevelLoaded has just been cleared.
    GetNode().SetPosition(kParkingPlace);
    log::Note("LEVEL {}", Level().level);
    // Must come before LoadPortal, which resets the bubbles and changes the layout number that
    // SavePortal writes to.
    portalController->SavePortal(false);
    portalController->LoadPortal(Level().level, true, false);
    newLevelLoaded = false;
    SetEnabled(false);
}

void WorldPortal::LoadNewLevel()
{
    // The origin lies midway between the two lights, so the world changes when the middle of the
    // portal crosses x = 0. The flag limits this to once per pass.
    if (!newLevelLoaded && GetNode().Position().x < 0) {
        Level().LoadNextWorld();
        newLevelLoaded = true;
    }
}

void WorldPortal::ShowWorldPortal()
{
    WorldPortalState.Fire(true);
    IsWorldPortalOpen = true;
    Level().Bots_WorldPortalOpen();
    Hero().EnablePlayerBricksDetection();
    Level().PaintNextWorldAhead();
    // Asked for before Open starts, since Open shows the backdrop only half a flash later.
    PaintInsideAhead(Camera::MainView());
    StartRoutine(Open());
}

void WorldPortal::PaintInsideAhead(const CameraView& world) const
{
    PaintAheadAsIfOn(*background, world);
    // PortalReference can also call this, and the exit light is null until OnStart has run.
    if (secondLightPortal) {
        PaintAheadAsIfOn(secondLightPortal->GetNode(), world);
    }
}

void WorldPortal::HideWorldPortal()
{
    Hero().hitSecondPortal = false;
    WorldPortalState.Fire(false);
    IsWorldPortalOpen = false;
    Hero().DisablePlayerBricksDetection();
    Hero().ChangeState(PlayerController::CharacterState::NormalState);
    StartRoutine(Close());
}

/// Whites the screen out and all but stops the portal. The backdrop comes or goes at the height of the flash.
void WorldPortal::BeginFlash()
{
    Ui().ShowSnapshotEffect(kFlashDuration);
    minClampLevelSpeed = 0;
    maxClampLevelSpeed = kTopSpeedInFlash;
}

Routine WorldPortal::Open()
{
    BeginFlash();
    co_await RealSeconds(kFlashDuration / 2);

    background->SetActive(true);
    secondLightPortal->GetNode().SetActive(true);
    IncreaseEnemyReycleObject();
    firstLightPortal->FlipPortal();
    Sfx().portalEnterEvent.Post(GetNode());
    if (Spawns().suricataFlag && Spawns().suricataFlag->GetNode().IsActiveSelf()) {
        SortRecordFlag(SortingLayer::Default, -1);
    }
    // Only the upper limit rises here. The lower one stays at 0 until Close restores the level's
    // own range.
    maxClampLevelSpeed = kTopSpeedWhileOpen;
}

Routine WorldPortal::Close()
{
    GameCamera().Zoom(kNormalCameraSize, 1, true);
    Level().IncreaseLevel();
    BeginFlash();
    // A rolling hero keeps his animation.
    if (!Hero().rolling) {
        Hero().SetAnimationState(PlayerController::AnimationState::InGame_Portal_Hit);
        Hero().Parachute_SetAnimationState(PlayerController::ParachuteAnimationState::Open_Full);
    }
    co_await RealSeconds(kFlashDuration / 2);

    background->SetActive(false);
    secondLightPortal->FlipPortal();
    Sfx().portalExitEvent.Post(GetNode());
    Hero().SetHitPortal(false);
    // Unlike in Open, a flag that is switched off counts too, so one hidden in the meantime still
    // gets its usual layer back.
    if (Spawns().suricataFlag) {
        SortRecordFlag(SortingLayer::Player, 1);
    }
    UseLevelSpeedRange();
}

void WorldPortal::IncreaseEnemyReycleObject()
{
    // Detached, the area no longer scrolls with the portal, and its local scale is its world
    // scale, so the width really is 50.
    enemy_Recycle->SetParent(nullptr);
    const Vec3 scale = enemy_Recycle->LocalScale();
    enemy_Recycle->SetLocalScale({kSweepWidth, scale.y, scale.z});
}

void WorldPortal::ResetEnemyRecycleObject()
{
    // The parent comes first, because the saved position and scale are relative to it.
    enemy_Recycle->SetParent(background.Get());
    enemy_Recycle->SetLocalPosition(enemy_RecycleInitialLocalPosition);
    enemy_Recycle->SetLocalScale(enemy_RecycleInitialLocalScale);
}

} // namespace hk
