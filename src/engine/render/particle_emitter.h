#pragma once

#include "engine/core/color.h"
#include "engine/render/picture.h"

#include <optional>
#include <vector>

namespace hk {

class Fields;
class Painter;
class Random;

/// A number, or `[min, max]` between which each particle draws its own.
struct Range {
    float min = 0;
    float max = 0;

    Range(float value = 0) : min(value), max(value) {}
    Range(float min, float max) : min(min), max(max) {}
};

void Read(const Data& data, Range& value, Node& owner);

/// A factor over a particle's life: straight lines between `[fraction of life, factor]` keys. Without keys it is 1.
using LifeCurve = std::vector<Vec2>;

/// One stream of particles that look and move alike. Lengths are world units, angles degrees counter-clockwise from
/// the right, and times seconds; docs/content.md explains the fields.
///
/// A particle stores only how it was born. Where it is and how it looks are worked out from its age when it is
/// drawn, so that an effect which nobody sees costs next to nothing.
class ParticleEmitter {
public:
    enum class Space : std::uint8_t { Local, World };

    // When particles are born.
    float delay = 0;
    float duration = 1;
    bool loop = false;
    int burst = 0;
    float rate = 0;
    Range lifetime = 1;

    // Where.
    Space space = Space::Local;
    Vec2 offset{};
    Vec2 box{};
    Range radius = 0;
    Range direction{0, 360};
    bool even = false;

    // How they move.
    Range speed = 0;
    float drag = 0;
    float gravity = 0;
    Vec3 velocity{};
    float sway = 0;
    Range angle = 0;
    Range spin = 0;
    Range tumble = 0;
    bool align = false;
    float stretch = 0;

    // How they look.
    std::vector<Picture> pictures;
    std::vector<std::vector<Picture>> rows;
    float fps = 0;
    bool ribbon = false;
    Range size = 1;
    Vec2 scale{1};
    Vec2 pivot{0.5F};
    std::vector<Color> colors;
    bool tinted = true;
    bool additive = false;
    LifeCurve sizeOverLife;
    LifeCurve heightOverLife;
    LifeCurve alphaOverLife;
    std::vector<Color> colorOverLife;

    void Describe(Fields& fields);

private:
    friend class ParticleSystem;

    /// What the system hands to each of its emitters.
    struct Context {
        Affine toWorld;
        Color startColor;
        int row = 0;
        std::optional<float> startFrame;
        bool emits = true;
    };

    struct Particle {
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float direction = 0;
        Color color;
        Vec2 drift{};
        Affine birthPlace;
        std::uint32_t seed = 0;
    };

    struct Pose;

    bool IsEmitting() const;
    void Advance(float seconds, const Context& context);
    void Emit(float from, float to, const Context& context);
    void Spawn(float age, float spread, const Context& context);

    void Draw(Painter& painter, const Context& context, Color tint) const;
    Pose PoseOf(const Particle& particle, const Context& context, Random& random) const;
    Picture PictureOf(const Particle& particle, const Context& context, Random& random) const;

    /// Seconds since it was told to play; none while it is stopped.
    std::optional<float> clock;
    float owed = 0;
    std::vector<Particle> particles;
};

/// An emitter's fields, on top of those in the file under assets/particles that its `from` names.
void Read(const Data& data, ParticleEmitter& emitter, Node& owner);

} // namespace hk
