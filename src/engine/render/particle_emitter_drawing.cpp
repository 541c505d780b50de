/*
 * Works out where each particle is and how it looks from its age and its birth record, and paints
 * it as a picture or as a point of a ribbon. Draw restarts a generator from the particle's seed
 * every time, and PoseOf and then PictureOf take their rolls from it. The rolls must therefore
 * come in the same order and number in each frame; one added, skipped or moved changes the values
 * of those after it.
 */
#include "engine/core/random.h"
#include "engine/render/painter.h"
#include "engine/render/particle_emitter.h"

namespace hk {
namespace {

/// Swings to and fro in a second, at most.
constexpr float kSwayRate = 0.8F;
/// A tumbling picture never gets thinner than this.
constexpr float kThinnest = 0.18F;

float Evaluate(const LifeCurve& curve, float life)
{
    if (curve.empty()) {
        return 1;
    }
    std::size_t next = 0;
    while (next + 1 < curve.size() && curve[next].x < life) {
        ++next;
    }
    const Vec2 from = curve[next > 0 ? next - 1 : 0];
    return Lerp(from.y, curve[next].y, InverseLerp(from.x, curve[next].x, life));
}

/// The colours are spread evenly over the life.
Color Evaluate(const std::vector<Color>& colors, float life)
{
    if (colors.empty()) {
        return kWhite;
    }
    // With three colours, a life of 0.25 gives place 0.5, halfway between the first two. At a life
    // of 1 the index is already the last, hence the limit on the next one.
    const float place = Clamp01(life) * static_cast<float>(colors.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)], place - std::floor(place));
}

float Pick(Range range, Random& random)
{
    return random.Float(range.min, range.max);
}

} // namespace

/// A particle now, in the space of `toWorld`.
struct ParticleEmitter::Pose {
    Affine toWorld;
    Vec2 position;
    float angle;
    Vec2 size;
    Color color;
};

void ParticleEmitter::Draw(Painter& painter, const Context& context, Color tint) const
{
    painter.SetAdditive(additive);
    std::vector<StripPoint> strip;
    for (const Particle& particle : particles) {
        Random random(particle.seed);
        const Pose pose = PoseOf(particle, context, random);
        if (ribbon) {
            // Points go to the strip already in world space, since with Space::World each may have
            // a different matrix; the width is scaled to match.
            strip.push_back(
                {pose.toWorld.Apply(pose.position), pose.size.y * glm::length(pose.toWorld.y), pose.color * tint});
        } else if (const Picture picture = PictureOf(particle, context, random)) {
            const Rect box = picture.Box();
            // The longer side of the picture becomes the particle's size: 200 by 100 px at size 1
            // covers 1 by 0.5 units. The pivot is moved to the origin first, so that the picture
            // turns and scales about it.
            const Affine local =
                Affine::From(pose.position, pose.angle, pose.size / std::max(box.Size().x, box.Size().y));
            painter.Draw(picture, pose.toWorld * local * Affine{.origin = -box.At(pivot)}, pose.color * tint);
        }
    }
    if (!strip.empty()) {
        painter.DrawStrip(pictures.empty() ? Picture() : pictures.front(), strip, {});
    }
    // Put back so that the drawables after this one are not painted additively.
    painter.SetAdditive(false);
}

ParticleEmitter::Pose ParticleEmitter::PoseOf(const Particle& particle, const Context& context, Random& random) const
{
    const float age = particle.age;
    const float life = age / particle.lifetime;

    // Drag slows the throw and the fall alike: `travel` is how far a speed of 1 has carried by now.
    const float slowing = std::exp(-drag * age);
    // With a drag of 2 at age 1, `slowing` is about 0.135, `travel` 0.43 and `fall` 0.28, against
    // 1, 1 and 0.5 without drag, which needs its own formula to avoid dividing by zero.
    const float travel = drag > 0 ? (1 - slowing) / drag : age;
    const float fall = drag > 0 ? (age - travel) / drag : age * age / 2;
    const Vec2 heading(std::cos(Radians(particle.direction)), std::sin(Radians(particle.direction)));
    const Vec2 thrown = heading * Pick(speed, random);
    // The speed at this moment, for `align` and `stretch`. Sway is left out of it.
    const Vec2 motion = thrown * slowing + Vec2(velocity) - Vec2(0, gravity * travel);

    Vec2 position = offset + heading * Pick(radius, random) + thrown * travel + particle.drift;
    position.x += box.x * random.Float(-0.5F, 0.5F);
    position.y += box.y * random.Float(-0.5F, 0.5F) - gravity * fall;
    const float phase = random.Float(0, 2 * kPi);
    // Taking off the sine of the phase makes the sway 0 at birth, so that the particle starts in
    // its place.
    position.x += sway * (std::sin(phase + 2 * kPi * age * random.Float(kSwayRate / 2, kSwayRate)) - std::sin(phase));

    float turn = Pick(angle, random);
    turn += Pick(spin, random) * age;
    if (align) {
        // A particle at rest has no heading of its own, so it faces the way it was to be thrown.
        turn += motion == Vec2(0) ? particle.direction : Degrees(std::atan2(motion.y, motion.x));
    }

    Vec2 extent = scale * particle.size * Evaluate(sizeOverLife, life);
    extent.x *= 1 + stretch * glm::length(motion);
    extent.y *= Evaluate(heightOverLife, life);
    // The roll is made even when it comes to 0. Otherwise the width follows a cosine whose sign
    // mirrors the picture, as if its back came round.
    if (const float turns = Pick(tumble, random); turns != 0) {
        const float face = std::cos(phase + 2 * kPi * turns * age);
        extent.x *= Sign(face) * std::max(std::abs(face), kThinnest);
    }

    Color color = particle.color * Evaluate(colorOverLife, life);
    color.a *= Evaluate(alphaOverLife, life);
    // In world space a particle stays with the matrix of its birth while the node moves on; in
    // local space it follows the node.
    return {space == Space::World ? particle.birthPlace : context.toWorld, position, turn, extent, color};
}

Picture ParticleEmitter::PictureOf(const Particle& particle, const Context& context, Random& random) const
{
    const std::vector<Picture>& frames =
        rows.empty() ? pictures : rows[Clamp(context.row, 0, static_cast<int>(rows.size()) - 1)];
    if (frames.empty()) {
        return {};
    }
    const int count = static_cast<int>(frames.size());
    // This is the particle's last roll, so it shifts no other whether or not it is made.
    const float first = context.startFrame.value_or(fps > 0 ? 0 : static_cast<float>(random.Int(0, count)));
    // Frames repeat: at 12 fps and age 0.5, a start on 0 reaches frame 6, which is 2 in a row of
    // 4. Without fps the first frame stays.
    return frames[std::max(0, ToInt(first + fps * particle.age)) % count];
}

} // namespace hk
