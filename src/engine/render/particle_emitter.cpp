/*
 * Loads emitters from content and handles the birth, ageing and death of their particles. Advance
 * ages the living, drops those past their lifetime, then moves the clock on and passes the stretch
 * of time just covered to Emit. Emit works out how many births fall into it, and Spawn rolls what
 * each particle keeps for life. An emitter without a clock bears nothing, but its particles still
 * age.
 */
#include "engine/render/particle_emitter.h"

#include "engine/content/assets.h"
#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/engine.h"

namespace hk {
namespace {

constexpr std::size_t kMostParticles = 500;

/// Particles have a generator of their own, so that looks never change outcomes.
struct Generator {
    Random random{1};
};

} // namespace

void Read(const Data& data, Range& value, Node& owner)
{
    Vec2 ends{};
    Read(data, ends, owner);
    value = {ends.x, ends.y};
}

void Read(const Data& data, ParticleEmitter& emitter, Node& owner)
{
    // The named file is read first, so that the emitter's own fields then override what it sets.
    // That file may itself name another.
    if (const Data* from = data.Find("from")) {
        const std::string file = "particles/" + from->AsString() + ".yaml";
        if (!GetAssets().Has(file)) {
            from->Fail("there is no " + file);
        }
        Read(GetAssets().ReadYaml(file), emitter, owner);
    }
    std::string from;
    Fields::Load(data, owner, [&](Fields& fields) {
        HK_FIELDS(fields, from);
        emitter.Describe(fields);
    });
}

void ParticleEmitter::Describe(Fields& fields)
{
    HK_FIELDS(fields, delay, duration, loop, burst, rate, lifetime);
    HK_FIELDS(fields, space, offset, box, radius, direction, even);
    HK_FIELDS(fields, speed, drag, gravity, velocity, sway, angle, spin, tumble, align, stretch);
    HK_FIELDS(fields, pictures, rows, fps, ribbon, size, scale, pivot, colors, tinted, additive);
    HK_FIELDS(fields, sizeOverLife, heightOverLife, alphaOverLife, colorOverLife);
}

/// An emitter that only bursts is spent once it has.
bool ParticleEmitter::IsEmitting() const
{
    return clock && (loop || *clock <= delay + (rate > 0 ? duration : 0));
}

void ParticleEmitter::Advance(float seconds, const Context& context)
{
    for (Particle& particle : particles) {
        particle.age += seconds;
        // Summed step by step, so that a change of `velocity` bends the path from now on and does
        // not move what has already been travelled.
        particle.drift += Vec2(velocity) * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (!IsEmitting() || seconds <= 0) {
        return;
    }
    const float from = *clock - delay;
    *clock += seconds;
    // The clock has moved on even when nothing may be born, so births missed meanwhile are not
    // made up for later.
    if (context.emits && *clock > delay) {
        Emit(from, *clock - delay, context);
    }
    // Only the part after the delay wraps, so the delay is not repeated: with a delay of 0.5 and a
    // duration of 1, a clock of 1.7 becomes 0.7.
    if (loop && *clock > delay + duration && duration > 0) {
        *clock = delay + std::fmod(*clock - delay, duration);
    }
}

void ParticleEmitter::Emit(float from, float to, const Context& context)
{
    // A pass begins in the step that gets past the delay, where `from` is not yet above 0, and in
    // the step that takes a loop past its end.
    const bool beginsAPass = from <= 0 || (loop && to > duration);
    for (int index = 0; beginsAPass && index < burst; ++index) {
        // Each takes the middle of its share: a burst of 4 gets 0.125, 0.375, 0.625 and 0.875, so
        // that on a full circle the first and last do not coincide.
        Spawn(0, (static_cast<float>(index) + 0.5F) / static_cast<float>(burst), context);
    }
    if (rate > 0) {
        // Fractions carry over between steps: a rate of 30 over 0.05 s owes 1.5, which gives one
        // particle now and leaves 0.5.
        owed += rate * ((loop ? to : std::min(to, duration)) - std::max(from, 0.0F));
        owed = std::min(owed, static_cast<float>(kMostParticles));
        while (owed >= 1) {
            owed -= 1;
            // What is still owed tells how long ago this one was due: at a rate of 10, owing 2.5
            // gives ages of 0.15 and 0.05 s. Without this, a long step would bear them in clumps.
            Spawn(owed / rate, -1, context);
        }
    }
}

/// `spread` is the particle's place in its burst, from 0 to 1, and negative outside a burst.
void ParticleEmitter::Spawn(float age, float spread, const Context& context)
{
    // When full, the newcomer is dropped and the older particles stay.
    if (particles.size() >= kMostParticles) {
        return;
    }
    Random& random = Engine::Current().Shared<Generator>().random;
    const Color color = colors.empty() ? kWhite : colors[random.Int(0, static_cast<int>(colors.size()))];
    particles.push_back(
        {.age = age,
         .lifetime = random.Float(lifetime.min, lifetime.max),
         .size = random.Float(size.min, size.max),
         .direction = Lerp(direction.min, direction.max, even && spread >= 0 ? spread : random.Float(0, 1)),
         .color = tinted ? color * context.startColor : color,
         .drift = Vec2(velocity) * age,
         .birthPlace = context.toWorld,
         .seed = static_cast<std::uint32_t>(random.Int(0, std::numeric_limits<int>::max()))});
}

} // namespace hk
