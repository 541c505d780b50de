#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace hk {

class VFXBaseModuleModifier;
class VFXSpriteSheetModifier;

/// The marker that pops up beside the hero when his smash is ready, in the picture and colour of his hold mechanic.
class SmashIndicatorBehaviour : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void SelectIcon();

private:
    Vec3 _SmashPosition{};
    Vec3 _StayInAirPosition{};
    Vec3 _SkySurfPosition{};
    Color _SmashColor;
    Color _StayInAirColor;
    Color SkySurfColor;

    Ref<VFXSpriteSheetModifier> icon;
    Ref<VFXBaseModuleModifier> stars;
};

} // namespace hk
