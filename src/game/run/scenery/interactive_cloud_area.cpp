/*
 * Puffs clouds where the player enters and leaves the area, and reports each entry to the
 * achievements service. Both contact callbacks go through ReactsTo, which requires the
 * interactable flag and a PlayerController on the other node. That flag has several writers: the
 * portal's state, read at creation and then followed by event, and the two spawner switches, so
 * the latest of them wins. The event subscriptions last from OnEnable to OnDisable.
 */
#include "game/run/scenery/interactive_cloud_area.h"

#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "game/player/player_controller.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"
#include "game/run/portals/world_portal.h"
#include "game/run/spawning/distance_spawner.h"
#include "game/run/tags.h"
#include "game/screens/effects/vfx_modifiers.h"
#include "game/services/social/achieves_manager.h"

namespace hk {
namespace {

/// The streak of flyers that earns an achievement on the way up.
constexpr int kFullStreak = 3;

void ReportArrival()
{
    LevelManager& level = Level();
    if (const auto& achievements = Game()._achievesManager) {
        // The streak is capped, so 5 hits in a row are reported as 3.
        achievements->portal(0, level.isGeneralMinigameFinished, 0, tags::kClouds,
                             std::min(level.orangeEnemiesConsecutivelyHit, kFullStreak), level.isRainbowEnemyHit);
    }
    // Reset only after the report has read them, and even when there is no achievements service,
    // so each arrival covers just what happened since the one before.
    level.isGeneralMinigameFinished = false;
    level.isRainbowEnemyHit = false;
    level.orangeEnemiesConsecutivelyHit = 0;
}

} // namespace

HK_COMPONENT(InteractiveCloudArea);

void InteractiveCloudArea::Describe(Fields& fields)
{
    HK_FIELDS(fields, _IsFirstLevelClouds, _CloudRow, _PuffInParticle, _PuffOutParticle);
}

void InteractiveCloudArea::OnCreate()
{
    _Spawner = GetNode().Get<DistanceSpawner>();
    SetIsInteractable(Level().worldPortal->IsWorldPortalOpen);
}

void InteractiveCloudArea::OnEnable()
{
    if (_IsFirstLevelClouds) {
        // Uses the spawner reference that OnCreate fetched, so creation has to come first.
        DisableSpawner();
        LevelManager::SpawnCeilingClouds.Subscribe(this, &InteractiveCloudArea::EnableSpawner);
    }
    WorldPortal::WorldPortalState.Subscribe(this, &InteractiveCloudArea::SetIsInteractable);
}

void InteractiveCloudArea::OnDisable()
{
    LevelManager::SpawnCeilingClouds.Unsubscribe(this);
    WorldPortal::WorldPortalState.Unsubscribe(this);
}

void InteractiveCloudArea::EnableSpawner()
{
    _Spawner->SetEnabled(true);
    _IsInteractable = true;
}

void InteractiveCloudArea::DisableSpawner()
{
    _Spawner->SetEnabled(false);
    _IsInteractable = false;
}

void InteractiveCloudArea::SetIsInteractable(bool isWorldPortalOpen)
{
    _IsInteractable = !isWorldPortalOpen;
}

void InteractiveCloudArea::OnContact(Collider& other)
{
    if (ReactsTo(other)) {
        Puff(_PuffInParticle, other);
        ReportArrival();
    }
}

void InteractiveCloudArea::OnContactEnd(Collider& other)
{
    if (ReactsTo(other)) {
        Puff(_PuffOutParticle, other);
    }
}

bool InteractiveCloudArea::ReactsTo(const Collider& other) const
{
    return _IsInteractable && other.GetNode().TryGet<PlayerController>() != nullptr;
}

void InteractiveCloudArea::Puff(const Template& effect, const Collider& at) const
{
    // Only x follows the player; y and z stay the bank's own. With the bank at y 12 and the player
    // at (3, 11), the puff appears at (3, 12).
    Vec3 position = GetNode().Position();
    position.x = at.GetNode().Position().x;
    // An effect without the modifier still plays, with its row left alone.
    if (auto* sheet = effect.Instantiate(position, nullptr, Vec3()).TryGet<VFXSpriteSheetModifier>()) {
        sheet->SetRowIndex(_CloudRow, /*hasChildren=*/true);
    }
}

} // namespace hk
