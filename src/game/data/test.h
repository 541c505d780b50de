#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace hk {

/// A scaffold for trying out a strip of words: steps a bar along its siblings, hiding the word that it stands in for.
class Test : public Component {
public:
    void Describe(Fields& fields) override;
    void OnAfterFrame() override;

    void changeOrder() { ++count; }

    std::vector<Ref<Node>> words;
    Ref<Node> bar;
    int count = 0;
};

} // namespace hk
