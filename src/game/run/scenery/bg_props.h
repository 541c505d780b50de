#pragma once

#include "engine/scene/component.h"

#include <array>

namespace hk {

/// Shows one of four props, drawn anew whenever its piece of the background comes round. An entry may be empty.
class BGProps : public Component {
public:
    /// The prop for a draw from 0 to 1. The middle two are the more common.
    static int IndexFor(float draw);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::array<Ref<Node>, 4> props;
    Ref<Node> currentProp;
};

} // namespace hk
