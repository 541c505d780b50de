/*
 * Keeps an aircraft bobbing until Hide hands its movement over to MovingObject, so that the two do
 * not move the node at once.
 */
#include "game/player/aircraft.h"

#include "engine/prelude.h"
#include "game/player/player_controller.h"
#include "game/run/game_control.h"
#include "game/run/scrolling/moving_object.h"
#include "game/services/audio/sfx_manager.h"

namespace hk {
namespace {

using Platforms = ProfileNames::Platforms;

constexpr float kBobHeight = 1;
constexpr float kBobSeconds = 0.8F;

// Added to the hero's position; a type without a case gets no offset.
Vec3 OffsetFromHero(Platforms platform)
{
    switch (platform) {
    case Platforms::LightAircraft:
        return {2.7036F, -0.243F, 0};
    case Platforms::HotAirBalloon:
        return {-0.46F, 4.31F, 0};
    case Platforms::Helicopter:
        return {-1.52F, 0, 0};
    default:
        return {};
    }
}

} // namespace

HK_COMPONENT(Aircraft);

void Aircraft::Describe(Fields& fields)
{
    HK_FIELDS(fields, typePlatform);
}

void Aircraft::OnCreate()
{
    GetNode().Get<MovingObject>().SetEnabled(false);
}

void Aircraft::OnStart()
{
    Node& node = GetNode();
    if (typePlatform != Platforms::HotAirBalloon) {
        Sfx().aircraft_start.Post(node);
    }
    // Rises one unit in 0.8 s and sinks back in the next 0.8 s, measured from the height at the
    // start.
    tween::MoveY(node, node.Position().y + kBobHeight, kBobSeconds)
        .SetEase(Ease::InOutQuad)
        .SetLoops(Tween::kForever, LoopKind::Yoyo);
}

void Aircraft::OnDestroy()
{
    // During teardown the game or its sound manager may already be gone.
    if (GameControl::instance && Game().sfxManager) {
        Sfx().aircraft_stop.Post(GetNode());
    }
}

void Aircraft::Reposition()
{
    GetNode().SetPosition(Hero().GetNode().Position() + OffsetFromHero(typePlatform));
}

void Aircraft::Hide()
{
    // The bob loops forever, so unless it is killed it would go on setting the height while the
    // node scrolls.
    tween::Kill(GetNode());
    GetNode().Get<MovingObject>().SetEnabled(true);
}

} // namespace hk
