/*
 * Sets the speed lines each frame from the level's speed and the hero's state. One part decides
 * whether they play, the other how fast and how dense they are.
 */
#include "game/player/player_speed_lines_detection.h"

#include "engine/prelude.h"
#include "engine/render/particle_system.h"
#include "game/player/player_controller.h"
#include "game/run/level_manager.h"

namespace hk {
namespace {

constexpr float kSlowestSimulation = 0.5F;

} // namespace

HK_COMPONENT(PlayerSpeedLinesDetection);

void PlayerSpeedLinesDetection::Describe(Fields& fields)
{
    HK_FIELDS(fields, _SpeedLines, _SimulationSpeedMultiplier, _MinLevelSpeed, _MaxLevelSpeed, _MinEmissionRate,
              _MaxEmissionRate);
}

void PlayerSpeedLinesDetection::OnCreate()
{
    _PlayerController = GetNode().Get<PlayerController>();
}

void PlayerSpeedLinesDetection::OnFrame()
{
    using State = PlayerController::CharacterState;
    ParticleSystem& lines = *_SpeedLines;
    const float speed = Level().currentSpeed;
    const State state = _PlayerController->CurrentState();
    const bool flies =
        state == State::NormalState || state == State::RocketEnemyState || state == State::BombEnemyState;
    const bool isBusy = state == State::None || PlayerController::IsMinigame(state);
    // At exactly _MinLevelSpeed, or above it in a state that belongs to neither group, nothing is
    // called and the lines stay as they were.
    if (speed > _MinLevelSpeed && flies) {
        lines.Play();
    } else if (speed < _MinLevelSpeed || (speed > _MinLevelSpeed && isBusy)) {
        lines.Stop();
    }

    // With 25 and 80 as limits, a speed of 52.5 gives 0.5; the defaults then make the simulation
    // speed 1 and the rate 7.5.
    const float haste = InverseLerp(_MinLevelSpeed, _MaxLevelSpeed, speed);
    lines.simulationSpeed = kSlowestSimulation + _SimulationSpeedMultiplier * haste;
    lines.main.rate = Lerp(_MinEmissionRate, _MaxEmissionRate, haste);
}

} // namespace hk
