/*
 * Sets up a pool at creation and leaves the copies themselves to the derived Fill. The holder is
 * made first because Fill may parent its copies to it.
 */
#include "game/run/scrolling/object_pooler.h"

#include "engine/prelude.h"

namespace hk {
namespace {

Node& FindOrCreate(const std::string& name)
{
    Node* found = Node::Find(name);
    return found != nullptr ? *found : Node::Create(name);
}

} // namespace

void ObjectPooler::Describe(Fields& fields)
{
    HK_FIELDS(fields, parentObjectPooler, MutualizeWaitingPools, NestWaitingPool);
}

void ObjectPooler::OnCreate()
{
    if (NestWaitingPool) {
        CreateHolder();
    }
    Fill();
}

void ObjectPooler::CreateHolder()
{
    const std::string name = "[SimplePooler] " + GetNode().name;
    // When shared, pools on two nodes named "Coins" both use "[SimplePooler] Coins"; otherwise
    // each creates its own.
    holder = MutualizeWaitingPools ? FindOrCreate(name) : Node::Create(name);
    if (!parentObjectPooler.empty()) {
        holder->SetParent(&FindOrCreate(parentObjectPooler));
    }
}

} // namespace hk
