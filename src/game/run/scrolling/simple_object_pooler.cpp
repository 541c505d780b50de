/*
 * Keeps copies of one template, hands out the first inactive one, and adds another when all are
 * busy and it may expand. The caller has to activate what it takes, or the next call returns the
 * same copy.
 */
#include "game/run/scrolling/simple_object_pooler.h"

#include "engine/prelude.h"

namespace hk {

HK_COMPONENT(SimpleObjectPooler);

void SimpleObjectPooler::Describe(Fields& fields)
{
    ObjectPooler::Describe(fields);
    HK_FIELDS(fields, objectToPool, PoolSize, PoolCanExpand);
}

void SimpleObjectPooler::Fill()
{
    for (int made = 0; made < PoolSize; ++made) {
        AddCopy();
    }
}

Node* SimpleObjectPooler::TakeFreeCopy()
{
    for (const Ref<Node>& copy : copies) {
        // Entries whose copy has been destroyed are skipped, not refilled.
        if (copy && !copy->IsActive()) {
            return copy.Get();
        }
    }
    return PoolCanExpand ? AddCopy() : nullptr;
}

Node* SimpleObjectPooler::AddCopy()
{
    if (!objectToPool) {
        log::Warning("The pool {} has no template to copy", GetNode().name);
        return nullptr;
    }
    Node& copy = objectToPool.Instantiate();
    copy.SetActive(false);
    copy.SetParent(holder.Get());
    // Read before the copy is added, so the size is its index and the first name ends in "-0".
    copy.name += "-" + std::to_string(copies.size());
    copies.emplace_back(copy);
    return &copy;
}

} // namespace hk
