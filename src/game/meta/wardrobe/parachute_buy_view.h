#pragma once

#include "game/meta/wardrobe/wardrobe_view.h"

namespace hk {

/// The window of the parachutes.
class ParachuteBuyView : public WardrobeView {
public:
    const Cosmetics& Stock() const override;
};

} // namespace hk
