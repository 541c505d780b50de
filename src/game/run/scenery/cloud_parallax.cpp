/*
 * Shifts a cloud texture while the game is in progress, at a fixed pace or the level's speed, and
 * can brake its vertical motion in steps.
 */
#include "game/run/scenery/cloud_parallax.h"

#include "engine/prelude.h"
#include "engine/render/sprite_renderer.h"
#include "game/run/game_control.h"
#include "game/run/level_manager.h"

namespace hk {
namespace {

constexpr float kOwnPace = 10;
constexpr Vec2 kBrakeStep{-1, 4};
constexpr float kBrakeInterval = 0.1F;
constexpr float kDriftSpeed = 2;

} // namespace

HK_COMPONENT(CloudParallax);

void CloudParallax::Describe(Fields& fields)
{
    TextureScroller::Describe(fields);
    HK_FIELDS(fields, useLevelBaseSpeed);
    HK_ACTIONS(fields, DecreaseSpeed);
}

void CloudParallax::OnFrame()
{
    if (_renderer && IsGameInProgress()) {
        _renderer->textureOffset = Advance(useLevelBaseSpeed && Game().levelManager ? Level().currentSpeed : kOwnPace);
    }
}

void CloudParallax::DecreaseSpeed()
{
    StartRoutine(Brake());
}

Routine CloudParallax::Brake()
{
    // From -10, SpeedY goes to -6, -2 and 2, which takes three steps or 0.3 seconds.
    while (SpeedY < 0) {
        Speed += kBrakeStep.x;
        SpeedY += kBrakeStep.y;
        co_await Seconds(kBrakeInterval);
    }
    // Replaces whatever the steps left behind, including an overshoot above zero.
    Speed = kDriftSpeed;
    SpeedY = 0;
    useLevelBaseSpeed = true;
}

} // namespace hk
