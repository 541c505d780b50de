/*
 * Runs a main emitter and its layers as one component. Start sets their clocks to 0, OnAnimate
 * prewarms and then advances them, and Draw paints them, each time with a context made afresh from
 * the node and the system's settings. Play, Stop and Clear work on a whole branch of systems,
 * while enabling, disabling and drawing concern this one alone.
 */
#include "engine/render/particle_system.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_mask.h"

namespace hk {
namespace {

constexpr float kPrewarmStep = 0.1F;

} // namespace

HK_COMPONENT(ParticleSystem);

// The main emitter comes first. Draw relies on that, both to paint the layers over it and to give
// the start frame to it alone.
void ParticleSystem::ForEachEmitter(auto&& visit)
{
    visit(main);
    std::ranges::for_each(layers, visit);
}

void ParticleSystem::ForEachEmitterBelow(auto&& visit)
{
    for (ParticleSystem* system : GetNode().AllInChildren<ParticleSystem>()) {
        system->ForEachEmitter(visit);
    }
}

void ParticleSystem::Describe(Fields& fields)
{
    Drawable::Describe(fields);
    main.Describe(fields);
    HK_FIELDS(fields, layers, startColor, autoPlay, prewarm, simulationSpeed, unscaledTime, destroyWhenDone);
    HK_FIELDS(fields, emissionEnabled, sheetEnabled, row, mask);
    HK_ACTIONS(fields, Play, Stop, Clear);
}

void ParticleSystem::Play()
{
    for (ParticleSystem* system : GetNode().AllInChildren<ParticleSystem>()) {
        system->Start();
    }
}

void ParticleSystem::Stop()
{
    // Without a clock an emitter no longer emits, but IsPlaying holds while particles are left, so
    // OnAnimate goes on ageing them.
    ForEachEmitterBelow([](ParticleEmitter& emitter) { emitter.clock.reset(); });
}

void ParticleSystem::Clear()
{
    ForEachEmitterBelow([](ParticleEmitter& emitter) { emitter.particles.clear(); });
}

bool ParticleSystem::IsEmitting() const
{
    return main.IsEmitting() || std::ranges::any_of(layers, &ParticleEmitter::IsEmitting);
}

int ParticleSystem::ParticleCount() const
{
    std::size_t count = main.particles.size();
    for (const ParticleEmitter& layer : layers) {
        count += layer.particles.size();
    }
    return static_cast<int>(count);
}

void ParticleSystem::OnEnable()
{
    if (autoPlay) {
        Start();
    }
}

void ParticleSystem::OnAnimate()
{
    // Cleared as it is read, so that it runs once for each start. A prewarm of 0.25 takes 3 steps,
    // or 0.3 s. Short steps let a loop burst pass after pass, where a single long one would burst
    // only once.
    if (std::exchange(needsPrewarm, false)) {
        for (int step = 0; step < CeilToInt(prewarm / kPrewarmStep); ++step) {
            Advance(kPrewarmStep);
        }
    }
    // A system that has never played is not destroyed, so one without `autoPlay` can wait for its
    // Play.
    if (IsPlaying()) {
        Advance((unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * simulationSpeed);
    } else if (destroyWhenDone && hasPlayed &&
               std::ranges::none_of(GetNode().AllInChildren<ParticleSystem>(), &ParticleSystem::IsPlaying)) {
        GetNode().Destroy();
    }
}

void ParticleSystem::OnDisable()
{
    ForEachEmitter([](ParticleEmitter& emitter) {
        emitter.clock.reset();
        emitter.particles.clear();
    });
}

void ParticleSystem::Draw(Painter& painter)
{
    if (ParticleCount() == 0) {
        return;
    }
    // Kept for the whole draw, so that the clip is popped exactly when the mask was pushed.
    const bool masked = mask && mask->IsLive();
    if (masked) {
        mask->PushOnto(painter);
    }
    ParticleEmitter::Context context = ContextFor(GetNode().DrawnMatrix());
    ForEachEmitter([&](const ParticleEmitter& emitter) {
        emitter.Draw(painter, context, color);
        // Gone after the first visit, which is the main emitter's; the layers pick their own first
        // frame.
        context.startFrame.reset();
    });
    if (masked) {
        painter.PopClip();
    }
}

void ParticleSystem::Start()
{
    // Playing again while any emitter still emits changes nothing. After Stop it starts anew, and
    // particles still alive stay.
    if (IsEmitting()) {
        return;
    }
    hasPlayed = true;
    needsPrewarm = prewarm > 0;
    ForEachEmitter([](ParticleEmitter& emitter) {
        emitter.clock = 0;
        emitter.owed = 0;
    });
}

void ParticleSystem::Advance(float seconds)
{
    // All emitters step with the same matrix, which newborn particles keep as their birthplace.
    const ParticleEmitter::Context context = ContextFor(GetNode().DrawnMatrix());
    ForEachEmitter([&](ParticleEmitter& emitter) { emitter.Advance(seconds, context); });
}

ParticleEmitter::Context ParticleSystem::ContextFor(const Affine& nodeToWorld) const
{
    // Under a canvas this scales by 100 / 1, so that one world unit of the effect spans 100 canvas
    // units; elsewhere it is 100 / 100 and changes nothing.
    return {.toWorld = nodeToWorld.Scaled(kPixelsPerUnit / PixelsPerLocalUnit(GetNode())),
            .startColor = startColor,
            .row = sheetEnabled ? row : 0,
            .startFrame = sheetEnabled ? startFrame : std::nullopt,
            .emits = emissionEnabled};
}

} // namespace hk
