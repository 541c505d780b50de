/*
 * Makes a pickup pulse until the player touches it, then reports the catch to the running spider
 * minigame and removes itself.
 */
#include "game/player/minigames/dron_control.h"

#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "game/player/minigames/spider_minigame_state.h"
#include "game/player/player_controller.h"
#include "game/run/game.h"
#include "game/run/tags.h"
#include "game/screens/effects/vfx_manager.h"

namespace hk {
namespace {

constexpr float kPulseScale = 0.85F;
constexpr float kPulseSeconds = 0.3F;

} // namespace

HK_COMPONENT(Dron_Control);

void Dron_Control::OnCreate()
{
    Node& node = GetNode();
    // From a scale of 1 it shrinks to 0.85 in 0.3 seconds and grows back in another 0.3, without
    // end.
    tween::Scale(node, node.LocalScale() * kPulseScale, kPulseSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, LoopKind::Yoyo);
}

void Dron_Control::OnContact(Collider& other)
{
    if (!other.HasTag(tags::kPlayer)) {
        return;
    }
    Vfx().Player_Hit_Joystick.Instantiate(GetNode().Position());
    // Outside a minigame a touch only plays the effect, and the pickup stays.
    if (Hero().isRunningMinigame) {
        Hero().spiderMinigameState->DronControlTaken();
        GetNode().Destroy();
    }
}

} // namespace hk
