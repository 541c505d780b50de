#pragma once

#include "engine/render/drawable.h"
#include "engine/scene/component.h"

namespace hk {

/// Sets the draw order of what its node draws.
class SortingLayerExposer : public Component {
public:
    void SortObject();

    void Describe(Fields& fields) override;
    void OnCreate() override { SortObject(); }

private:
    SortingLayer _SortingLayerName = SortingLayer::Default;
    int _SortingOrder = 0;
};

} // namespace hk
