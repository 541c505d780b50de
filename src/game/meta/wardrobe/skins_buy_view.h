#pragma once

#include "game/meta/wardrobe/wardrobe_view.h"

namespace hk {

/// The window of Dovrik's skins. When it closes, he changes on the home screen.
class SkinsBuyView : public WardrobeView {
public:
    const Cosmetics& Stock() const override;
    void ChangeSkin(bool changed) { updateSkin = changed; }

private:
    void resetWindow() override;

    bool updateSkin = false;
};

} // namespace hk
