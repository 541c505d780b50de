#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace hk {

class Image;

/// Shows the hero's hold mechanic on the display's smash button.
class SmashIconBehaviour : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { SelectIcon(); }

    void SelectIcon();

private:
    Picture _Smash;
    Picture _StayInAir;
    Picture _SkySurf;
    Ref<Image> _Icon;
};

} // namespace hk
