#pragma once

#include "engine/scene/component.h"

namespace hk {

/// Shows the "no ads" pack and its button.
class NoAdsUIController : public Component {
public:
    /// Despite its name, activates both.
    void turnOffNoAdsPackage();

    void Describe(Fields& fields) override;
    void OnStart() override { turnOffNoAdsPackage(); }

private:
    Ref<Node> noAdsPack;
    Ref<Node> noAdsButon;
};

} // namespace hk
