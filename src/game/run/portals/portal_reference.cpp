#include "game/run/portals/portal_reference.h"

#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "game/player/player_controller.h"
#include "game/run/camera_control.h"
#include "game/run/level_manager.h"
#include "game/run/portals/portal_contacts.h"
#include "game/run/portals/world_portal.h"
#include "game/run/spawning/spawn_manager.h"
#include "game/run/tags.h"

namespace hk {
namespace {

constexpr float kCloseUpSize = 4.6F;
constexpr float kCloseUpRate = 2;

} // namespace

HK_COMPONENT(PortalReference);

void PortalReference::OnContact(Collider& other)
{
    if (other.HasTag(tags::kPlayer)) {
        PlayerCollision(CharacterOf(other));
    }
}

void PortalReference::PlayerCollision(PlayerController& character)
{
    if (!character.isBot) {
        GameCamera().Zoom(kCloseUpSize, kCloseUpRate, /*enableZoomCameraAndReset=*/false);
        Spawns().StopSpawning();
        // The inside comes on as the hero touches the light, too soon after to paint its backdrop then. It is asked
        // for now, at the size that the closed-in camera draws it at: asked for once the camera has closed in, it is
        // painted and uploaded in the frames where the shield breaks.
        if (Level().worldPortal) {
            CameraView closeUp = Camera::MainView();
            closeUp.size = kCloseUpSize;
            Level().worldPortal->PaintInsideAhead(closeUp);
        }
    }
    if (character.isRunningMinigame) {
        character.FinishCurrentState(PlayerController::PlayerStateFinishType::Incomplete_Fast);
    }
    character.SetAnimationState(PlayerController::AnimationState::InGame_Portal_Hit);
}

} // namespace hk
