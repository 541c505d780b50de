#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <optional>
#include <string_view>
#include <vector>

namespace hk {

/// A collider as it lies in the world: a circle, or a box with its two half axes.
struct Shape {
    Vec2 center{};
    float radius = 0;
    Vec2 halfX{};
    Vec2 halfY{};
    bool isCircle = true;

    Vec2 Extents() const { return isCircle ? Vec2(radius) : glm::abs(halfX) + glm::abs(halfY); }
    bool operator==(const Shape&) const = default;
};

/// A trigger area that follows and scales with its node. Disabling the component switches it off.
class Collider : public Component {
public:
    Vec2 offset{};

    virtual Shape WorldShape() const = 0;
    /// Follows the node even while the collider is off.
    Bounds GetBounds() const;
    bool HasTag(std::string_view tag) const;
    /// Whether a contact with `other` has begun and not yet ended.
    bool IsTouching(const Collider& other) const;

    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    friend class PhysicsWorld;

    bool registered = false;
};

class CircleCollider : public Collider {
public:
    float radius = 0.5F;

    Shape WorldShape() const override;
    void Describe(Fields& fields) override;
};

class BoxCollider : public Collider {
public:
    Vec2 size{1};

    Shape WorldShape() const override;
    void Describe(Fields& fields) override;
};

struct RayHit {
    Collider* collider = nullptr;
    Vec2 point{};
    float distance = 0;
};

/// Queries over the colliders that are switched on, at their current positions and in a stable order.
/// An empty `layer` matches every node.
namespace Physics {

std::vector<Collider*> OverlapCircle(Vec2 center, float radius, std::string_view layer = {});
std::vector<Collider*> OverlapBox(Vec2 center, Vec2 size, std::string_view layer = {});
/// The nearest hit. A ray that starts inside a collider hits it at distance 0.
std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance, std::string_view layer = {});

} // namespace Physics
} // namespace hk
