/*
 * Decides whether shapes overlap and where a ray meets one, using Box2D's collision routines
 * without a Box2D world. Each query wraps its shapes in short-lived Solids, which pair the
 * geometry with a placement; two circles need only their distance.
 */
#include "engine/physics/physics_world.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <cmath>
#include <variant>

namespace hk {
namespace {

b2Vec2 ToB2(Vec2 vector)
{
    return {vector.x, vector.y};
}

/// A `Shape` as Box2D sees it.
class Solid {
public:
    explicit Solid(const Shape& shape)
    {
        constexpr float kThinnest = 1e-4F;
        if (shape.isCircle) {
            storage.emplace<b2CircleShape>().m_radius = shape.radius;
        } else {
            auto& box = storage.emplace<b2PolygonShape>();
            // Keeps a box that is scaled to nothing from collapsing into a degenerate polygon: a
            // half width of 0 becomes 0.0001.
            box.SetAsBox(std::max(glm::length(shape.halfX), kThinnest), std::max(glm::length(shape.halfY), kThinnest));
            // Box2D gives polygons a thin skin, which the overlap test would count as part of the
            // box, so that boxes would touch before their edges meet.
            box.m_radius = 0;
        }
        placement.Set(ToB2(shape.center), shape.isCircle ? 0 : std::atan2(shape.halfX.y, shape.halfX.x));
    }

    const b2Shape* Get() const
    {
        // The pointer leads into this Solid's own storage, so it must not outlive the Solid.
        return std::visit([](const b2Shape& shape) { return &shape; }, storage);
    }

    b2Transform placement;

private:
    std::variant<b2CircleShape, b2PolygonShape> storage;
};

} // namespace

bool Overlap(const Shape& a, const Shape& b)
{
    if (a.isCircle && b.isCircle) {
        return glm::distance(a.center, b.center) <= a.radius + b.radius;
    }
    const Solid first(a);
    const Solid second(b);
    return b2TestOverlap(first.Get(), 0, second.Get(), 0, first.placement, second.placement);
}

std::optional<float> CastRay(const Shape& shape, Vec2 origin, Vec2 direction, float length)
{
    const Solid solid(shape);
    // Box2D's ray casts miss a shape that the ray starts inside, so that case is settled first.
    if (solid.Get()->TestPoint(solid.placement, ToB2(origin))) {
        return 0;
    }
    b2RayCastOutput hit{};
    const b2RayCastInput ray{ToB2(origin), ToB2(origin + direction * length), 1};
    // Box2D answers with a fraction of the ray: 0.25 of a length of 8 is a distance of 2.
    return solid.Get()->RayCast(&hit, ray, solid.placement, 0) ? std::optional(hit.fraction * length) : std::nullopt;
}

} // namespace hk
