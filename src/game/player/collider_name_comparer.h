#pragma once

#include <cstddef>
#include <vector>

namespace hk {

class Collider;

/// Takes two colliders for the same when their nodes have the same name, so that a blast counts each victim once.
/// It serves as both the hash and the equality of an unordered container.
struct ColliderNameComparer {
    bool operator()(const Collider* a, const Collider* b) const;
    std::size_t operator()(const Collider* collider) const;

    /// The first collider of each name, in their order.
    static std::vector<Collider*> Distinct(std::vector<Collider*> colliders);
};

} // namespace hk
