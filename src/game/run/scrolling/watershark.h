#pragma once

#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace hk {

class Rig;

/// Names an explosion for its node. It has no behaviour.
class Watershark : public Component {
public:
    Template Explosion;
    Ref<Rig> _explosionAnimator;

    void Describe(Fields& fields) override;
};

} // namespace hk
