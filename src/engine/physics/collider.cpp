/*
 * Works out where colliders lie in the world and answers queries about them. The area and ray
 * queries take the physics world's live colliders on a layer and compute each shape anew from its
 * node, so they notice a node that has moved since the last step. IsTouching instead asks for the
 * contacts that the steps have recorded.
 */
#include "engine/physics/collider.h"

#include "engine/content/fields.h"
#include "engine/systems.h"

namespace hk {
namespace {

std::vector<Collider*> Overlapping(const Shape& area, std::string_view layer)
{
    std::vector<Collider*> found = Sys().physics.OnLayer(layer);
    std::erase_if(found, [&](const Collider* collider) { return !Overlap(area, collider->WorldShape()); });
    return found;
}

} // namespace

HK_COMPONENT(CircleCollider);
HK_COMPONENT(BoxCollider);

void Collider::Describe(Fields& fields)
{
    HK_FIELDS(fields, offset);
}

void Collider::OnEnable()
{
    // There is no matching removal on disabling: the next step drops the entry if the collider is
    // still off, and `registered` prevents a second entry if it comes back sooner.
    Sys().physics.Add(*this);
}

Bounds Collider::GetBounds() const
{
    const Shape shape = WorldShape();
    return {Vec3(shape.center, GetNode().Position().z), Vec3(shape.Extents(), 0)};
}

bool Collider::HasTag(std::string_view tag) const
{
    return GetNode().tag == tag;
}

bool Collider::IsTouching(const Collider& other) const
{
    return Sys().physics.AreTouching(*this, other);
}

void CircleCollider::Describe(Fields& fields)
{
    Collider::Describe(fields);
    HK_FIELDS(fields, radius);
}

Shape CircleCollider::WorldShape() const
{
    const Affine matrix = GetNode().WorldMatrix();
    // A circle stays a circle under uneven scaling, and the longer axis decides: a radius of 0.5
    // on a node scaled by (2, 3) becomes 1.5.
    return {matrix.Apply(offset),
            radius * std::sqrt(std::max(glm::dot(matrix.x, matrix.x), glm::dot(matrix.y, matrix.y)))};
}

void BoxCollider::Describe(Fields& fields)
{
    Collider::Describe(fields);
    HK_FIELDS(fields, size);
}

Shape BoxCollider::WorldShape() const
{
    const Affine matrix = GetNode().WorldMatrix();
    // The half axes carry the node's rotation and scale. A size of (2, 1) on a node scaled by 3
    // gives half axes 3 and 1.5 long.
    return {.center = matrix.Apply(offset),
            .halfX = matrix.x * (size.x / 2),
            .halfY = matrix.y * (size.y / 2),
            .isCircle = false};
}

std::vector<Collider*> Physics::OverlapCircle(Vec2 center, float radius, std::string_view layer)
{
    return Overlapping({center, radius}, layer);
}

std::vector<Collider*> Physics::OverlapBox(Vec2 center, Vec2 size, std::string_view layer)
{
    return Overlapping({.center = center, .halfX = {size.x / 2, 0}, .halfY = {0, size.y / 2}, .isCircle = false},
                       layer);
}

std::optional<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance, std::string_view layer)
{
    // CastRay needs a unit direction; with it, `distance` and the reach are in world units however
    // long the caller's vector was.
    direction = Normalized(Vec3(direction, 0));
    std::optional<RayHit> nearest;
    for (Collider* collider : Sys().physics.OnLayer(layer)) {
        const std::optional<float> reach = CastRay(collider->WorldShape(), origin, direction, distance);
        // On a tie the collider that was switched on earlier stays, which keeps the result stable.
        if (reach && (!nearest || *reach < nearest->distance)) {
            nearest = RayHit{collider, origin + direction * *reach, *reach};
        }
    }
    return nearest;
}

} // namespace hk
