#pragma once

#include "engine/render/drawable.h"
#include "engine/render/particle_emitter.h"

namespace hk {

class SpriteMask;

/// A particle effect: a main emitter, whose fields content writes beside the system's own and which code tunes, and
/// any number of `layers` drawn over it. It also works under a widget, at 100 canvas units to the world unit.
///
///     snow->main.rate = 14;
///     snow->main.lifetime = 5;
///     snow->main.velocity.x = -5;
class ParticleSystem : public Drawable {
public:
    ParticleEmitter main;
    std::vector<ParticleEmitter> layers;

    /// Tints the particles born from now on, in every emitter that is `tinted`; `color` tints all at once.
    Color startColor = kWhite;
    /// Plays whenever it is enabled.
    bool autoPlay = true;
    /// Starts as if it had already run for this many seconds.
    float prewarm = 0;
    float simulationSpeed = 1;
    bool unscaledTime = false;
    /// Destroys the node once it has played and it, and every system below it, is stopped or spent and empty.
    bool destroyWhenDone = false;
    /// Off, time passes but nothing is born.
    bool emissionEnabled = true;
    /// Whether `row` and `startFrame` count.
    bool sheetEnabled = true;
    /// Which of an emitter's `rows` it shows.
    int row = 0;
    /// The picture that the main emitter's particles start on, in place of a random one.
    std::optional<float> startFrame;
    Ref<SpriteMask> mask;

    ParticleSystem() { sortingLayer = SortingLayer::Effects; }

    /// Starts from the beginning unless it is still emitting. These three also reach the systems below the node.
    void Play();
    /// Ends the emission. The particles live on.
    void Stop();
    void Clear();

    /// Emitting, or with particles left.
    bool IsPlaying() const { return IsEmitting() || ParticleCount() > 0; }
    bool IsEmitting() const;
    int ParticleCount() const;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnAnimate() override;
    void OnDisable() override;
    void Draw(Painter& painter) override;

private:
    void Start();
    void Advance(float seconds);
    ParticleEmitter::Context ContextFor(const Affine& nodeToWorld) const;
    void ForEachEmitter(auto&& visit);
    void ForEachEmitterBelow(auto&& visit);

    bool hasPlayed = false;
    bool needsPrewarm = false;
};

} // namespace hk
