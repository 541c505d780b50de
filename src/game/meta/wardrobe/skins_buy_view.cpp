/*
 * Supplies the paged window with the skin stock and reports a changed skin to the home screen.
 */
#include "game/meta/wardrobe/skins_buy_view.h"

#include "engine/prelude.h"
#include "game/meta/default_view.h"
#include "game/meta/menu.h"
#include "game/meta/wardrobe/cosmetics.h"

namespace hk {

HK_COMPONENT(SkinsBuyView);

const Cosmetics& SkinsBuyView::Stock() const
{
    return Cosmetics::Skins();
}

void SkinsBuyView::resetWindow()
{
    // Reading clears the flag, before the base reset refills the cards and can raise it again.
    Home().UpdateSkin(std::exchange(updateSkin, false));
    WardrobeView::resetWindow();
}

} // namespace hk
