#pragma once

#include <cstdint>

/// Game time. All of it is fixed at the start of a frame.
namespace hk::Time {

constexpr float kDefaultPhysicsStep = 0.02F;

/// Scaled seconds that this frame lasts; inside a physics step, the step.
float Delta();
float UnscaledDelta();
/// Scaled seconds since the start.
float Now();
float UnscaledNow();
std::int64_t FrameCount();

float Scale();
/// Takes effect on `Delta` from the next frame. Never below 0.
void SetScale(float scale);

float PhysicsStep();
void SetPhysicsStep(float seconds);

} // namespace hk::Time
