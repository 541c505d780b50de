/*
 * Enables the sprite mask while the world portal is closed and disables it while open. OnEnable
 * reads the current state before it subscribes, so a change that happened while the component was
 * disabled is still picked up.
 */
#include "game/run/scenery/interactive_cloud_mask.h"

#include "engine/prelude.h"
#include "engine/render/sprite_mask.h"
#include "game/run/level_manager.h"
#include "game/run/portals/world_portal.h"

namespace hk {

HK_COMPONENT(InteractiveCloudMask);

void InteractiveCloudMask::OnCreate()
{
    _SpriteMask = GetNode().Get<SpriteMask>();
}

void InteractiveCloudMask::OnEnable()
{
    SetIsInteractable(Level().worldPortal->IsWorldPortalOpen);
    WorldPortal::WorldPortalState.Subscribe(this, &InteractiveCloudMask::SetIsInteractable);
}

void InteractiveCloudMask::OnDisable()
{
    WorldPortal::WorldPortalState.Unsubscribe(this);
}

void InteractiveCloudMask::SetIsInteractable(bool isWorldPortalOpen)
{
    _SpriteMask->SetEnabled(!isWorldPortalOpen);
}

} // namespace hk
