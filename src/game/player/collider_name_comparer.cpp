/*
 * Compares and hashes colliders by node name alone, and uses both to drop repeats from a list.
 */
#include "game/player/collider_name_comparer.h"

#include "engine/physics/collider.h"
#include "engine/scene/node.h"

#include <unordered_set>

namespace hk {

bool ColliderNameComparer::operator()(const Collider* a, const Collider* b) const
{
    return a->GetNode().name == b->GetNode().name;
}

// Must hash the same string that the equality compares, or equal names could land in different
// buckets.
std::size_t ColliderNameComparer::operator()(const Collider* collider) const
{
    return std::hash<std::string>()(collider->GetNode().name);
}

std::vector<Collider*> ColliderNameComparer::Distinct(std::vector<Collider*> colliders)
{
    std::unordered_set<const Collider*, ColliderNameComparer, ColliderNameComparer> seen;
    // Inserting a name already seen fails, which marks that collider for removal.
    std::erase_if(colliders, [&seen](const Collider* collider) { return !seen.insert(collider).second; });
    return colliders;
}

} // namespace hk
