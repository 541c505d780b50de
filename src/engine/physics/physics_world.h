#pragma once

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

#include <functional>

namespace hk {

bool Overlap(const Shape& a, const Shape& b);
/// How far along the ray, which has a unit direction, the shape is first met.
std::optional<float> CastRay(const Shape& shape, Vec2 origin, Vec2 direction, float length);

/// Moves the bodies, and tells components when the colliders of their nodes begin and cease to overlap others.
///
/// Only pairs in which one side has somebody listening are tested, and only when one side has moved or its node has
/// begun or ceased to listen. The colliders are sorted along one axis each step and swept, so that a step's cost grows
/// with the colliders and with the pairs that lie side by side on that axis, not with the square of the colliders.
class PhysicsWorld {
public:
    void Add(Body& body);
    void Remove(Body& body);
    /// A collider stays until a step finds it switched off, so that off and on within one step changes nothing.
    void Add(Collider& collider);

    void Step(float seconds);
    void Interpolate(float progress);

    bool AreTouching(const Collider& a, const Collider& b) const;
    /// The colliders that are on, in the order in which they were switched on.
    std::vector<Collider*> OnLayer(std::string_view layer) const;

private:
    struct Entry {
        Ref<Collider> collider;
        /// Rises along the list of entries.
        std::uint64_t id = 0;
        Shape shape;
        Rect box;
        bool isNew = true;
        bool moved = false;
        bool listens = false;
    };

    /// Where an entry's box lies on the axis of the sweep.
    struct Span {
        float low = 0;
        float high = 0;
        std::size_t index = 0;
    };

    struct Contact {
        std::pair<std::uint64_t, std::uint64_t> ids;
        Ref<Collider> a;
        Ref<Collider> b;

        bool operator<(const Contact& other) const { return ids < other.ids; }
    };

    void RefreshEntries();
    void SortSweep();
    std::vector<Contact> FindContacts() const;
    const Entry* FindEntry(std::uint64_t id) const;
    static void Notify(const Contact& contact, void (Component::*hook)(Collider&));

    std::vector<Body*> bodies;
    std::vector<Entry> entries;
    /// The boxes of the entries, by their low end.
    std::vector<Span> sweep;
    /// That of the sweep: 0 for x, 1 for y.
    int axis = 0;
    /// Sorted.
    std::vector<Contact> contacts;
    std::uint64_t lastId = 0;
};

} // namespace hk
