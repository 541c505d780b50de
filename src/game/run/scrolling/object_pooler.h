#pragma once

#include "engine/scene/component.h"

#include <string>

namespace hk {

/// A store of reusable objects, which fills itself at creation. A copy is free while it is inactive.
class ObjectPooler : public Component {
public:
    /// The name of the node under which the holder is placed; it is created when missing.
    std::string parentObjectPooler;
    /// Pools of the same name share one holder.
    bool MutualizeWaitingPools = false;
    /// The copies are kept under a holder node.
    bool NestWaitingPool = true;

    /// An inactive copy for the caller to activate, or null.
    virtual Node* TakeFreeCopy() = 0;

    void Describe(Fields& fields) override;
    void OnCreate() override;

protected:
    virtual void Fill() = 0;

    /// Empty for a pool that does not nest.
    Ref<Node> holder;

private:
    void CreateHolder();
};

} // namespace hk
