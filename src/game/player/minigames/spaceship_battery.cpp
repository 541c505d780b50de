/*
 * Slides a pack in from where it was made, lets it pulse, and takes it away when collected or
 * swept off. Its collider doubles as the flag that Hide has not run yet.
 */
#include "game/player/minigames/spaceship_battery.h"

#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "game/run/game.h"
#include "game/screens/effects/vfx_manager.h"

namespace hk {
namespace {

constexpr Vec3 kEffectOffset{0, 0, -0.05F};
constexpr float kSlideSeconds = 1;
constexpr float kPulseScale = 0.8F;
constexpr float kPulseSeconds = 0.5F;
constexpr float kShrinkSeconds = 0.3F;

} // namespace

HK_COMPONENT(SpaceshipBattery);

void SpaceshipBattery::Describe(Fields& fields)
{
    HK_FIELDS(fields, battery_One, battery_Two);
}

void SpaceshipBattery::SettingUpBattery(int amountBatteries, float target_x)
{
    Node& node = GetNode();
    numBatteries = amountBatteries;
    // Any count other than 2 shows the single battery, 0 included.
    battery_One->SetActive(numBatteries != 2);
    battery_Two->SetActive(numBatteries == 2);
    Vfx().Spaceship_Battery.Instantiate(node.Position() + kEffectOffset, &node);
    // Pulsing waits for the slide to end; if Hide kills the slide, it never begins.
    tween::MoveX(node, target_x, kSlideSeconds).SetEase(Ease::OutSine).OnComplete(this, [this] { Pulse(); });
}

void SpaceshipBattery::Pulse()
{
    Node& node = GetNode();
    tween::Scale(node, node.LocalScale() * kPulseScale, kPulseSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, LoopKind::Yoyo);
}

void SpaceshipBattery::Hide()
{
    Node& node = GetNode();
    auto& collider = node.Get<CircleCollider>();
    if (!collider.IsEnabled()) {
        return;
    }
    Vfx().Spaceship_BatteryCollect.Instantiate(node.Position() + kEffectOffset);
    collider.SetEnabled(false);
    // The pulse loops forever and would fight the shrinking; a slide still under way is ended too.
    tween::Kill(node);
    tween::Scale(node, 0, kShrinkSeconds).OnComplete(this, [this] { GetNode().Destroy(); });
}

void SpaceshipBattery::OnContact(Collider& other)
{
    // A pack that meets this node goes at once, without Hide's shrinking.
    if (other.GetNode().name == "Portal_World_Middle") {
        Vfx().Monster_Special_Bomb_Explosion.Instantiate(GetNode().Position() + kEffectOffset);
        GetNode().Destroy();
    }
}

} // namespace hk
