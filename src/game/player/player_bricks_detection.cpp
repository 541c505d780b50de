/*
 * Slows the hero in each frame in which he touches the portal's bubbles, and decides what happens
 * when his speed runs out. Init must run first, as it finds the portal and the controller that
 * OnFrame uses.
 */
#include "game/player/player_bricks_detection.h"

#include "engine/physics/body.h"
#include "engine/prelude.h"
#include "game/data/data_manager.h"
#include "game/player/player_controller.h"
#include "game/run/level_manager.h"
#include "game/run/portals/portal_generator.h"

namespace hk {
namespace {

constexpr float kGelDamping = 0.9F;
/// Keeps a hero who has stalled in the clear moving on.
constexpr float kStallSpeed = 5;

} // namespace

HK_COMPONENT(PlayerBricksDetection);

void PlayerBricksDetection::Init()
{
    portal = Node::FindOfType<PortalGenerator>();
    mainCharacter = GetNode().Get<PlayerController>();
}

bool PlayerBricksDetection::IsGelAround() const
{
    return portal && portal->CheckAroundBubbles(GetNode().Position());
}

void PlayerBricksDetection::OnFrame()
{
    if (!portal || !portal->CharacterTouchingBubbles(GetNode().Position())) {
        return;
    }
    LevelManager& level = Level();
    if (!mainCharacter->hitSecondPortal) {
        // The minimum speed is left out of account, so that the gel can bring him to a standstill.
        level.ReduceSpeed(Tuning().bubbleSpeedCharReduction, /*evaluateMinSpeed=*/false);
        // Applied per touching frame, so ten frames leave about 35% of the velocity.
        mainCharacter->GetBody().velocity *= kGelDamping;
    }
    if (level.currentSpeed <= 0) {
        if (IsGelAround()) {
            mainCharacter->Die(TypeNPCDie::IntoWorldPortal);
        }
        level.AddSpeed(kStallSpeed);
    }
}

} // namespace hk
