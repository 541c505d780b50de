#pragma once

#include "engine/render/drawable.h"

namespace hk {

/// A drawable that fills its node's rectangle, and can stop the finger there whatever its alpha.
class Graphic : public Drawable {
public:
    /// A graphic on the same node as a control takes input without this.
    bool takesInput = false;

    void Describe(Fields& fields) override;
};

} // namespace hk
