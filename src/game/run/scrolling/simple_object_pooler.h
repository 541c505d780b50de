#pragma once

#include "engine/content/template.h"
#include "game/run/scrolling/object_pooler.h"

#include <vector>

namespace hk {

/// A pool of copies of one template. Each is named after it with its index, so no two share a name.
class SimpleObjectPooler : public ObjectPooler {
public:
    Template objectToPool;
    int PoolSize = 4;
    bool PoolCanExpand = true;

    Node* TakeFreeCopy() override;
    /// Active or not, in order of creation. A copy that has been destroyed is an empty entry.
    const std::vector<Ref<Node>>& Copies() const { return copies; }

    void Describe(Fields& fields) override;

private:
    void Fill() override;
    Node* AddCopy();

    std::vector<Ref<Node>> copies;
};

} // namespace hk
